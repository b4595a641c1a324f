// The metadata overlay's render object on fake host objects, for what lxhost cannot give: the record of the keys
// the page named (a name never stored reads the placeholder "no_data"), and a frame whose format information is
// missing or gives no width, which the overlay leaves as it came.
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FakeParameterSet.h"
#include "FakeRenderHost.h"
#include "FakeService.h"
#include "LampResults.h"
#include "MetaDataKeys.h"
#include "MetaDataRecord.h"
#include "MetaDataSets.h"
#include "ValueChoices.h"
#include "cMetaDataRender.h"
#include "tplugin/BufferFormat.h"

using namespace lxtest;
using torvane::cPtr;
namespace md = allplugins::metadata;

namespace {
constexpr int kWidth = 64, kHeight = 36;
constexpr unsigned char kFill = 100;

// A clip that also hands its values over as shared texts, as lxhost does: the same object for a value until the
// test changes it. Its copies through getMetadata are counted.
class SharedTextSource : public FakeSource, public tplugin::iSourceSharedMetadata {
public:
    using FakeSource::FakeSource;
    std::wstring getMetadata(const torvane::cGuid& set, const std::wstring& key) override
    {
        ++copies;
        return FakeSource::getMetadata(set, key);
    }
    std::shared_ptr<const std::wstring> getSharedMetadata(const torvane::cGuid& set, const std::wstring& key) override
    {
        std::wstring text = FakeSource::getMetadata(set, key);
        std::shared_ptr<const std::wstring>& held = m_Held[key];
        if (!held || *held != text)
            held = std::make_shared<const std::wstring>(std::move(text));
        return held;
    }
    int copies = 0;

private:
    std::map<std::wstring, std::shared_ptr<const std::wstring>> m_Held;
};

// A result that may have no format information.
class ResultWithoutInfo : public FakeResult {
public:
    ResultWithoutInfo() : FakeResult(kWidth, kHeight) {}
    cPtr<tplugin::iFormatInfo> getInfo() override { return cPtr<tplugin::iFormatInfo>(); }
};

class MetaDataRenderObject : public ::testing::Test {
protected:
    MetaDataRenderObject()
    {
        input = cPtr<FakeSource>(new FakeSource([](int, int format) {
            cPtr<MemoryImage> image(new MemoryImage(kWidth, kHeight, tplugin::bytesPerPixel(format)));
            std::memset(image->storage().data(), kFill, image->storage().size());
            return image;
        }));
        input->info()->setSize(kWidth, kHeight);
        input->metadata = {{L"Camera", L"Camera A"},
                           {L"no_data", L"what the clip holds for no_data"},
                           {L"Originator", L"Studio Nord"}};
        context = cPtr<FakeContext>(new FakeContext(input));
        render->setParameters(params);
        // The user text in an opaque white, 24 pixels high, in the middle of the frame.
        params->putBool(md::rowSwitchKey(3), true);
        params->putString(md::kUserText, L"HI");
        params->putFloat(L"UT1TextSize", 80.0f);
        params->putFloat(L"UT1TextOpac", 100.0f);
        params->putFloat(L"userText1pos.x", 20.0f);
        params->putFloat(L"userText1pos.y", 30.0f);
        params->putFloat(md::kLogoSize, 0.0f);
    }

    bool outputUntouched(FakeResult& result)
    {
        const std::vector<unsigned char>& pixels = result.output()->storage();
        return std::all_of(pixels.begin(), pixels.end(), [](unsigned char v) { return v == kFill; });
    }

    void lamp(int n, int item, const std::wstring& search, int test)
    {
        params->putBool(md::lampSwitchKey(n), true);
        params->putInt(md::lampSlotKey(n), item);
        params->putString(md::lampSearchKey(n), search);
        params->putInt(md::lampTestKey(n), test);
    }

    ScopedFakeService service;
    cPtr<FakeParameterSet> params{new FakeParameterSet()};
    cPtr<FakeSource> input;
    cPtr<FakeContext> context;
    cPtr<allplugins::cMetaDataRender> render{new allplugins::cMetaDataRender()};
};
} // namespace

TEST_F(MetaDataRenderObject, TheRecordHoldsTheValuesOfTheNamedKeys)
{
    params->putString(md::keyFieldKey(1), L"Camera");
    params->putString(md::keyFieldKey(3), L"Missing");
    render->bindRenderContext(context);
    const allplugins::MetaDataRecord record = render->readRecord();
    EXPECT_EQ(record.fieldValues[0], L"Camera A");
    EXPECT_EQ(record.fieldValues[2], L""); // what the clip answers for a key it lacks
    // Fields with no stored name ask for "no_data", like any other key.
    EXPECT_EQ(record.fieldValues[1], L"what the clip holds for no_data");
    EXPECT_EQ(record.fieldValues[17], L"what the clip holds for no_data");
    EXPECT_EQ(record.originator, L"Studio Nord");
}

// A value is kept as far as a row shows it (511 characters); the lamps that search it have looked at all of it.
TEST_F(MetaDataRenderObject, TheRecordKeepsWhatARowShowsAndTheLampsSawTheWholeValue)
{
    const std::wstring head(511, L'W');
    input->metadata[L"Long"] = head + std::wstring(100, L'i') + L"TAIL";
    input->metadata[L"Originator"] = head + L"ORIGIN";
    params->putString(md::keyFieldKey(1), L"Long");
    lamp(1, 6, L"TAIL", 0);                  // contains, in the first key's value
    lamp(2, 6, input->metadata[L"Long"], 1); // equals the whole value
    lamp(3, 6, head, 1);                     // equals only the part a row shows
    lamp(4, 5, L"ORIGIN", 0);                // contains, in the originator
    lamp(5, 2, L"0", 0);                     // searches the source frame number, no value of the record
    render->bindRenderContext(context);
    const allplugins::MetaDataRecord record = render->readRecord();
    EXPECT_EQ(record.fieldValues[0], head);
    EXPECT_EQ(record.originator, head);
    EXPECT_EQ(record.lampFound[0], std::optional<bool>(true));
    EXPECT_EQ(record.lampFound[1], std::optional<bool>(true));
    EXPECT_EQ(record.lampFound[2], std::optional<bool>(false));
    EXPECT_EQ(record.lampFound[3], std::optional<bool>(true));
    EXPECT_EQ(record.lampFound[4], std::nullopt);

    // A lamp that is off searches nothing.
    params->putBool(md::lampSwitchKey(1), false);
    EXPECT_EQ(render->readRecord().lampFound[0], std::nullopt);
}

// From a host that hands values over as shared texts, the record is read without a copy of any value, and the
// lamps' answers, kept from frame to frame, follow every change of the value, the search text and the test; a lamp
// that no longer tests a value lets it go.
TEST_F(MetaDataRenderObject, LampsOnSharedValuesFollowEveryChangeFromFrameToFrame)
{
    cPtr<SharedTextSource> shared(new SharedTextSource(nullptr));
    shared->info()->setSize(kWidth, kHeight);
    const std::wstring head(511, L'W');
    const std::wstring whole = head + std::wstring(100, L'i') + L"TAIL";
    shared->metadata = {{L"Long", whole}, {L"Originator", head + L"ORIGIN"}};
    params->putString(md::keyFieldKey(1), L"Long");
    lamp(1, 6, L"TAIL", 0); // contains, past what a row shows
    lamp(2, 6, whole, 1);   // equals the whole value
    lamp(3, 6, head, 1);    // equals only the part a row shows
    lamp(4, 5, L"ORIGIN", 0);
    render->bindRenderContext(cPtr<FakeContext>(new FakeContext(shared)));

    using Found = std::array<std::optional<bool>, md::kLamps>;
    const Found before{true, true, false, true, std::nullopt};
    for (int frame = 1; frame <= 2; ++frame) {
        const allplugins::MetaDataRecord record = render->readRecord();
        EXPECT_EQ(record.lampFound, before) << "frame " << frame;
        EXPECT_EQ(record.fieldValues[0], head);
        EXPECT_EQ(record.originator, head);
    }
    EXPECT_EQ(shared->copies, 0);

    shared->metadata[L"Long"] = head; // another value
    EXPECT_EQ(render->readRecord().lampFound, (Found{false, false, true, true, std::nullopt}));
    params->putString(md::lampSearchKey(1), L"WW"); // another search text
    EXPECT_EQ(render->readRecord().lampFound[0], std::optional<bool>(true));
    params->putInt(md::lampTestKey(1), 1); // another test
    EXPECT_EQ(render->readRecord().lampFound[0], std::optional<bool>(false));
    shared->metadata[L"Long"] = L"WW";
    EXPECT_EQ(render->readRecord().lampFound[0], std::optional<bool>(true));

    // A lamp switched off, or moved to a text that is no value, holds on to no value: the host's text for "Long"
    // is held by the host alone.
    const std::shared_ptr<const std::wstring> value = shared->getSharedMetadata(md::userMetadataSet(), L"Long");
    EXPECT_GT(value.use_count(), 2);
    params->putBool(md::lampSwitchKey(2), false);
    params->putBool(md::lampSwitchKey(3), false);
    params->putInt(md::lampSlotKey(1), 2);
    render->readRecord();
    EXPECT_EQ(value.use_count(), 2); // the host's and this one
}

// Each lamp's answer stands for its own value object, search text and test: two values of the same text are two
// values, and one lamp's answer is not another's.
TEST(MetaDataLampResults, AnAnswerStandsForItsValueSearchTextAndTest)
{
    const auto text = [](const wchar_t* t) { return std::make_shared<const std::wstring>(t); };
    const auto cameraA = text(L"Camera A"), cameraB = text(L"Camera B"), alsoCameraA = text(L"Camera A");
    allplugins::LampResults results;
    const struct {
        int lamp;
        std::shared_ptr<const std::wstring> value;
        const wchar_t* search;
        int test;
        bool lit;
    } calls[] = {
        {1, cameraA, L"A", 0, true},
        {1, cameraA, L"A", 0, true},            // kept
        {1, cameraB, L"A", 0, false},           // another value
        {1, cameraA, L"A", 0, true},            // the first again
        {2, cameraB, L"B", 0, true},            // another lamp
        {1, cameraA, L"A", 0, true},            // lamp 1's answer stood meanwhile
        {1, cameraA, L"A", 1, false},           // another test
        {1, cameraA, L"Camera A", 1, true},     // another search text
        {1, alsoCameraA, L"Camera A", 1, true}, // the same text in another object
        {1, cameraB, L"Camera A", 1, false},
        {5, cameraB, L"", 0, true},
        {5, cameraB, L"", 1, false},
    };
    for (const auto& c : calls)
        EXPECT_EQ(results.lit(c.lamp, c.value, c.search, c.test), c.lit)
            << "lamp " << c.lamp << " '" << c.search << "' in '" << *c.value << "', test " << c.test;
}

// "contains" where the search text overlaps itself, as the one-pass search must still find it.
TEST(MetaDataLampTest, ContainsFindsTextsThatOverlapThemselves)
{
    const struct {
        const wchar_t* searched;
        const wchar_t* search;
        bool found;
    } cases[] = {{L"aaab", L"aab", true},
                 {L"abaabab", L"abab", true},
                 {L"abaaba", L"abab", false},
                 {L"aaaa", L"aaaaa", false},
                 {L"", L"", true},
                 {L"x", L"", true},
                 {L"", L"a", false},
                 {L"xyzxyz", L"zx", true},
                 {L"xyzxy", L"yzxyz", false}};
    for (const auto& c : cases)
        EXPECT_EQ(allplugins::lampLit(c.searched, c.search, 0), c.found) << "'" << c.search << "' in '" << c.searched;
}

TEST_F(MetaDataRenderObject, AFrameWithoutWidthOrFormatInformationStaysAsItCame)
{
    cPtr<FakeResult> result(new FakeResult(kWidth, kHeight));
    render->onSetResult(result);
    render->renderFrame(1, 10, 0, context);
    EXPECT_FALSE(outputUntouched(*result)); // the overlay draws on this frame

    input->info()->frameSize[0] = 0;
    cPtr<FakeResult> noWidth(new FakeResult(kWidth, kHeight));
    render->onSetResult(noWidth);
    render->renderFrame(1, 10, 0, context);
    EXPECT_TRUE(outputUntouched(*noWidth));

    input->info()->frameSize[0] = kWidth;
    cPtr<FakeResult> noInfo(new ResultWithoutInfo());
    render->onSetResult(noInfo);
    render->renderFrame(1, 10, 0, context);
    EXPECT_TRUE(outputUntouched(*noInfo));
}

// The deinterlace plug-in through the stand-in host: every method in every pixel layout
// on a small vertical ramp against the row rules worked out from the method table, the
// same frames for every worker count, the page default when no method is stored, bypass,
// "ResultHasKey" and the picture of the chosen layout on the monitor.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "PluginHostTest.h"
#include "DeinterlaceKeys.h"
#include "KeyAssignment.h"
#include "LxhostRunner.h"
#include "NarrowText.h"
#include "lxhost/ParameterAssignment.h"
#include "ui/HostOptions.h"

using namespace lxplugintest;
namespace deinterlace = allplugins::deinterlace;

namespace {

constexpr int kWidth = 7;
constexpr int kHeight = 10;

// Row levels of the ramp; steps of both parities, so that averages that round down show.
constexpr int kRowLevel[kHeight] = {10, 31, 57, 60, 101, 124, 150, 177, 190, 219};

// Sample c of pixel (x, y): the row's level plus small offsets by column and channel
// (alpha included), at 8 bits or, spread over 16 bits, with odd steps too.
int rampSample(int x, int y, int c, bool sixteenBit)
{
    return sixteenBit ? kRowLevel[y] * 251 + 7 * y + 3 * x + 5 * c : kRowLevel[y] + 3 * x + 5 * c;
}

Picture rampPicture(bool sixteenBit)
{
    Picture p(kWidth, kHeight, sixteenBit);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 4; ++c) {
                const int v = rampSample(x, y, c, sixteenBit);
                if (sixteenBit)
                    p.row16(y)[x * 4 + c] = static_cast<uint16_t>(v);
                else
                    p.row8(y)[x * 4 + c] = static_cast<uint8_t>(v);
            }
    return p;
}

int sampleAt(const Picture& p, int x, int y, int c)
{
    return p.isSixteenBit() ? p.row16(y)[x * 4 + c] : p.row8(y)[x * 4 + c];
}

// The methods by their keys, with each output row as a function of the input rows (a
// frame of even height): a row of the input, or the average of two rounded down.
struct RowSource {
    int a, b; // b == a: a copy of row a
};

using RowRule = std::function<RowSource(int row, int height)>;

struct Method {
    const wchar_t* key;
    const char* name;
    RowRule rule;
};

const Method kMethods[] = {
    {deinterlace::kLineDoubleField1, "line double field 1",
     [](int r, int h) -> RowSource {
         if (r % 2 == 0)
             return {r, r};
         return r + 1 < h ? RowSource{r + 1, r + 1} : RowSource{r - 1, r - 1};
     }},
    {deinterlace::kLineDoubleField2, "line double field 2",
     [](int r, int) -> RowSource {
         return r % 2 == 1 ? RowSource{r, r} : RowSource{r + 1, r + 1};
     }},
    // The last (odd) row repeats the row above in every layout, alpha ones included.
    {deinterlace::kInterpolateField1, "interpolate field 1",
     [](int r, int h) -> RowSource {
         if (r % 2 == 0)
             return {r, r};
         return r + 1 < h ? RowSource{r - 1, r + 1} : RowSource{r - 1, r - 1};
     }},
    {deinterlace::kInterpolateField2, "interpolate field 2",
     [](int r, int) -> RowSource {
         if (r % 2 == 1)
             return {r, r};
         return r == 0 ? RowSource{1, 1} : RowSource{r - 1, r + 1};
     }},
    {deinterlace::kBlendFields, "blend",
     [](int r, int h) -> RowSource {
         if (r == 0)
             return {0, 0};
         return r < h - 2 ? RowSource{r, r + 1} : RowSource{h - 2, h - 1};
     }},
};

struct Layout {
    const wchar_t* item;
    bool sixteenBit;
    int channels; // samples the method changes; the others keep the input
};

const Layout kLayouts[] = {
    {deinterlace::kFormat8, false, 3},
    {deinterlace::kFormat16, true, 3},
    {deinterlace::kFormat8Alpha, false, 4},
    {deinterlace::kFormat16Alpha, true, 4},
};

// The expected frame, sample by sample.
Picture expectedFrame(const Picture& in, const RowRule& rule, int channels)
{
    Picture out = in;
    for (int y = 0; y < in.height(); ++y) {
        const RowSource s = rule(y, in.height());
        for (int x = 0; x < in.width(); ++x)
            for (int c = 0; c < channels; ++c) {
                const int v = (sampleAt(in, x, s.a, c) + sampleAt(in, x, s.b, c)) / 2;
                if (in.isSixteenBit())
                    out.row16(y)[x * 4 + c] = static_cast<uint16_t>(v);
                else
                    out.row8(y)[x * 4 + c] = static_cast<uint8_t>(v);
            }
    }
    return out;
}

class FieldsDeinterlace : public PluginHostTest {
protected:
    explicit FieldsDeinterlace(int workers = 4) : PluginHostTest(workers) {}

    // The plug-in on a ramp, its page built (the host's defaults in place).
    void startOnRamp(bool sixteenBit)
    {
        start(LX_DEINTERLACE_PLUGIN, rampPicture(sixteenBit));
        session->buildPage();
    }
    void set(const std::wstring& key, const std::wstring& value)
    {
        session->apply(lxhost::ParameterAssignment::parse(lxtest::assign(key, lxtest::narrow(value))));
    }
    bool resultHasKey() { return session->parameters().getBool(allplugins::kResultHasKey, false); }
};

// Every worker count from 1 to 16: the column strips never change the frame.
class FieldsDeinterlaceWorkers : public FieldsDeinterlace, public ::testing::WithParamInterface<int> {
protected:
    FieldsDeinterlaceWorkers() : FieldsDeinterlace(GetParam()) {}
};

} // namespace

TEST_F(FieldsDeinterlace, EveryMethodInEveryLayoutRebuildsTheRowsOfItsTable)
{
    for (const Layout& layout : kLayouts) {
        const Picture input = rampPicture(layout.sixteenBit);
        startOnRamp(layout.sixteenBit);
        set(deinterlace::kFormatSelector, layout.item);
        for (const Method& method : kMethods) {
            set(method.key, L"true");
            const Picture& out = session->render(1);
            EXPECT_EQ(out.isSixteenBit(), layout.sixteenBit);
            EXPECT_EQ(bytesOf(out), bytesOf(expectedFrame(input, method.rule, layout.channels)))
                << method.name << " in " << lxtest::narrow(layout.item);
        }
    }
}

TEST_P(FieldsDeinterlaceWorkers, GiveTheSameFrameAsTheRowRules)
{
    for (const Layout& layout : {kLayouts[0], kLayouts[3]}) {
        const Picture input = rampPicture(layout.sixteenBit);
        startOnRamp(layout.sixteenBit);
        set(deinterlace::kFormatSelector, layout.item);
        for (const Method& method : kMethods) {
            set(method.key, L"true");
            EXPECT_EQ(bytesOf(session->render(1)), bytesOf(expectedFrame(input, method.rule, layout.channels)))
                << method.name << " with " << GetParam() << " workers";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OneToSixteen, FieldsDeinterlaceWorkers, ::testing::Range(1, 17));

TEST_F(FieldsDeinterlace, WithNoMethodStoredTheFrameIsInterpolatedKeepingField1)
{
    // No page: the host holds none of the keys.
    const Picture input = rampPicture(false);
    start(LX_DEINTERLACE_PLUGIN, input);
    EXPECT_EQ(bytesOf(session->render(1)), bytesOf(expectedFrame(input, kMethods[2].rule, 3)));
}

TEST_F(FieldsDeinterlace, BypassGivesTheInputWhateverTheMethod)
{
    const Picture input = rampPicture(true);
    startOnRamp(true);
    set(deinterlace::kFormatSelector, deinterlace::kFormat16Alpha);
    set(deinterlace::kBlendFields, L"true");
    setBool(deinterlace::kBypass, true);
    EXPECT_EQ(bytesOf(session->render(1)), bytesOf(input));
}

TEST_F(FieldsDeinterlace, ResultHasKeyFollowsTheLayoutFromTheFirstChangeOn)
{
    startOnRamp(false);
    // Freshly built: on, whatever is stored.
    set(deinterlace::kFormatSelector, deinterlace::kFormat16Alpha);
    session->ui()->onSetSettings(cPtr<tplugin::iParameterSet>(&session->parameters()));
    EXPECT_TRUE(resultHasKey());

    const struct {
        const wchar_t* item;
        bool hasKey;
    } cases[] = {{deinterlace::kFormat16Alpha, false},
                 {deinterlace::kFormat8, true},
                 {deinterlace::kFormat8Alpha, false},
                 {deinterlace::kFormat16, true}};
    for (const auto& c : cases) {
        set(deinterlace::kFormatSelector, c.item);
        EXPECT_EQ(resultHasKey(), c.hasKey) << lxtest::narrow(c.item);
        // A change of method alone sets it again from the layout.
        session->parameters().setBool(allplugins::kResultHasKey, !c.hasKey);
        set(deinterlace::kBlendFields, L"true");
        EXPECT_EQ(resultHasKey(), c.hasKey) << lxtest::narrow(c.item);
        set(deinterlace::kInterpolateField1, L"true");
    }
}

TEST_F(FieldsDeinterlace, TheMonitorShowsThePictureOfTheChosenLayout)
{
    // The overlay is the size of the picture: one larger than the format picture.
    start(LX_DEINTERLACE_PLUGIN, randomPicture(100, 30, 1));
    session->buildPage();
    const uint32_t red = 0xFFE02020u, green = 0xFF20C040u, blue = 0xFF2050E0u, white = 0xFFFFFFFFu, black = 0xFF000000u;
    const auto argbAt = [](const Picture& p, int x, int y) {
        const uint8_t* px = p.row8(y) + x * 4;
        return static_cast<uint32_t>(px[3]) << 24 | px[2] << 16 | px[1] << 8 | px[0];
    };
    const struct {
        const wchar_t* item;
        bool sixteen, alpha;
    } cases[] = {{deinterlace::kFormat8, false, false},
                 {deinterlace::kFormat16, true, false},
                 {deinterlace::kFormat8Alpha, false, true},
                 {deinterlace::kFormat16Alpha, true, true}};
    for (const auto& c : cases) {
        set(deinterlace::kFormatSelector, c.item);
        session->ui()->onRedraw();
        const Picture overlay = session->monitor().overlay()->pixels();
        ASSERT_FALSE(overlay.isSixteenBit());
        // Cells: red, green with the digits, blue, and the fourth with or without its frame.
        EXPECT_EQ(argbAt(overlay, 10, 10), red);
        EXPECT_EQ(argbAt(overlay, 21, 1), green);
        EXPECT_EQ(argbAt(overlay, 50, 10), blue);
        EXPECT_EQ(argbAt(overlay, 61, 1), white);
        EXPECT_EQ(argbAt(overlay, 70, 10), c.alpha ? white : black) << lxtest::narrow(c.item);
        // The picture ends at 80 x 20.
        EXPECT_EQ(argbAt(overlay, 80, 10) >> 24, 0u);
        EXPECT_EQ(argbAt(overlay, 10, 20) >> 24, 0u);
        // The digits, black on the green cell; only "16" has ink left of the cell's centre
        // (the stem of its "1").
        int inked = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 20; x < 40; ++x)
                inked += argbAt(overlay, x, y) == black;
        EXPECT_GT(inked, 20) << lxtest::narrow(c.item);
        EXPECT_EQ(argbAt(overlay, 23, 10) == black, c.sixteen) << lxtest::narrow(c.item); // the "1"'s stem
    }
}

TEST(FieldsDeinterlaceCommandLine, RendersThePageDefaultAndTheSameFramesOnAnyThreadCount)
{
    // Bars carry motion between the fields. The input frames come back unchanged with
    // "bypass"; interpolate keeping field 1 is the page default.
    const std::string clip = "--input bars --size 33x18 --frames 1-2";
    const lxtest::LxhostRunner host;
    const lxtest::LxhostFrames input = host.renderFrames(
        LX_DEINTERLACE_PLUGIN, clip + " --set " + lxtest::assign(deinterlace::kBypass, "true"));
    const lxtest::LxhostFrames byDefault = host.renderFrames(LX_DEINTERLACE_PLUGIN, clip + " --threads 1");
    ASSERT_EQ(input.status, 0) << input.log;
    ASSERT_EQ(byDefault.status, 0) << byDefault.log;
    const size_t frameBytes = 33u * 18 * 4;
    ASSERT_EQ(byDefault.frames.size(), 2 * frameBytes);
    for (size_t f = 0; f < 2; ++f) {
        Picture in(33, 18, false);
        std::memcpy(in.bytes(), input.frames.data() + f * frameBytes, frameBytes);
        const Picture expected = expectedFrame(in, kMethods[2].rule, 3);
        EXPECT_EQ(0, std::memcmp(expected.bytes(), byDefault.frames.data() + f * frameBytes, frameBytes)) << f;
    }
    EXPECT_NE(input.frames, byDefault.frames);

    for (const std::string& settings :
         std::vector<std::string>{"",
                                  " --set " + lxtest::assign(deinterlace::kBlendFields, "true") + " --set " +
                                      lxtest::assign(deinterlace::kFormatSelector, "3"),
                                  " --set " + lxtest::assign(deinterlace::kLineDoubleField2, "true") + " --set " +
                                      lxtest::assign(deinterlace::kFormatSelector, "1")}) {
        const lxtest::LxhostFrames few = host.renderFrames(LX_DEINTERLACE_PLUGIN, clip + " --threads 3" + settings);
        const lxtest::LxhostFrames many = host.renderFrames(LX_DEINTERLACE_PLUGIN, clip + " --threads 16" + settings);
        ASSERT_EQ(few.status, 0) << few.log;
        ASSERT_EQ(many.status, 0) << many.log;
        EXPECT_EQ(few.frames, many.frames) << settings;
        EXPECT_NE(few.frames, input.frames) << settings;
    }
}

// What each of the six plug-ins shares with the family: it loads and says who it is,
// writes its start lines, compiles and links its shaders without a log line, renders the
// same picture call after call, and builds its page as its table says.
#include <algorithm>
#include <cctype>
#include <ostream>

#include "Gpu2Fixture.h"
#include "GpuPageTable.h"
#include "lxhost/WideText.h"

namespace gpu2test {
namespace {

// Spacing is part of the expectation: no blank follows "date:" but one follows "time:". The tests
// compare whole lines for equality.
const std::string kBuildLine = "Build date:27 June 2015 Build time: 21:31";
const std::string kHostLine = "this plugin has been compiled to run KASO v3 (64-bit)";

// One row drives the identity, start line and shader tests of a plug-in, and the repeat test too
// when sameEveryCall is true.
struct PluginRow {
    const char* deliverable;
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* testName;
    const wchar_t* effect;
    // Written as guidText returns it, in upper case with hyphens and without braces; a lower-case
    // digit here would make the comparison fail.
    const char* uiGuid;
    const char* renderGuid;
    // Order and number count, since the whole vector is compared with the logged lines.
    std::vector<std::string> startLines;
    bool sameEveryCall; // false for the film grain, which draws a new grain for every frame
};

// GoogleTest finds this through the namespace of PluginRow, so it has to stay beside the type.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const PluginRow& row, std::ostream* os) { *os << row.deliverable; }

const std::vector<PluginRow>& pluginRows()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Mosaic expects two start lines, the host line before the build line; each other row
    // expects one.
    static const std::vector<PluginRow> rows = {
        {"Lumivex_LXgpuMosaic", "Mosaic", L"gpuMosaic", "F7A1C9A6-7564-425D-AD1D-FFD8636C224A",
         "A5B56310-AAAF-46D6-A6B2-9F9B8210DCCC", {"[LX - gpuMosaic] " + kHostLine, "[LX - gpuMosaic] " + kBuildLine},
         true},
        {"Lumivex_LXgpuPencil", "Pencil", L"Pencil", "06EDF0A7-5294-425A-BBD5-B02E40DFF06A",
         "AE6B8094-32F6-4975-A047-1C7C850B532B", {"[LX - Pencil] " + kBuildLine}, true},
        {"Lumivex_gpuBloom", "Bloom", L"gpuBloom", "B6A30A5A-2B63-4EE0-BDE1-65AC6A1FD9D4",
         "491081B9-C542-4489-B240-8D9CAADAB38E", {"[LX - gpuBloom] " + kHostLine}, true},
        {"Lumivex_LXgpuFilmgrain", "Filmgrain", L"Filmgrain", "0EEA4D76-5342-417A-BA96-115C9247E562",
         "90213B38-3FA0-4F59-A933-78BA5B72DA00", {"[LX - Filmgrain] " + kHostLine}, false},
        {"Lumivex_LXgpuSharpen", "Sharpen", L"gpuSharpen", "B0AE6408-D788-4B11-8DA9-64712BA45218",
         "42577FEB-C001-427F-BA5C-3FD92C2FDEF9", {"[LX - gpuSharpen] " + kBuildLine}, true},
        {"Lumivex_LXgpuDilate", "Dilate", L"Dilate", "7B4876E0-7DC1-4F29-B847-675562E6F30A",
         "7F00E6EB-3E44-466A-8A42-56FD40C798A3", {"[LX - Dilate] " + kHostLine}, true},
    };
    return rows;
}

// Ids are the same in any spelling: compared without braces, in upper case.
std::string guidText(const torvane::cGuid& id)
{
    std::string bare;
    // Only the braces are dropped and hyphens stay, so "{ab-1}" becomes "AB-1". The cast to
    // unsigned char is needed because std::toupper is undefined for negative values other than
    // EOF.
    for (char c : lxhost::toUtf8(id.toString()))
        if (c != '{' && c != '}')
            bare += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return bare;
}

// Red runs from 0 to 240 across, green from 0 to 224 down, and blue falls from 255 to 15 across.
// No two pixels are equal, so a shifted or flipped result differs from the right one.
Picture gradientPicture()
{
    Picture input(16, 8, false);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            setPixel(input, x, y, {x * 16, y * 32, 255 - x * 16, 255});
    return input;
}

// Joins the plug-in host with a table row as the parameter; GetParam() gives each test its row.
class SixPlugins : public Gpu2PluginTest, public ::testing::WithParamInterface<PluginRow> {};

TEST_P(SixPlugins, LoadsWithItsIdentityAndWritesItsStartLines)
{
    const PluginRow& row = GetParam();
    // No page is built and nothing is rendered, so the lines checked below come from loading and
    // starting alone. The picture is only there because start needs one.
    start(row.deliverable, flatPicture(8, 4, {100, 150, 200, 255}));
    const PluginIdentity& identity = library->identity();
    EXPECT_EQ(lxhost::toUtf8(identity.developerName), "LX_GPU");
    EXPECT_EQ(lxhost::toUtf8(identity.effectName), lxhost::toUtf8(row.effect));
    EXPECT_EQ(guidText(identity.uiClassId), row.uiGuid);
    EXPECT_EQ(guidText(identity.renderClassId), row.renderGuid);
    // Equality also rejects an extra Info line. The two checks after it make sure that nothing was
    // logged as a warning or an error instead.
    EXPECT_EQ(lines(LogChannel::Info), row.startLines);
    EXPECT_TRUE(lines(LogChannel::Warning).empty());
    EXPECT_TRUE(lines(LogChannel::Error).empty());
}

// The page is built first, so the shaders run with page defaults. Two different frames are
// rendered, so a line that appears only from the second frame on is caught as well.
TEST_P(SixPlugins, ShadersCompileAndLinkWithoutALogLine)
{
    const PluginRow& row = GetParam();
    startWithPage(row.deliverable, gradientPicture());
    render(1);
    render(2);
    // Only the start lines: a shader log, its source, a GL error or a failed context would
    // add lines.
    EXPECT_EQ(allLines(), row.startLines);
}

// Every plug-in but the film grain, which draws a new grain for every frame.
class DeterministicPlugins : public SixPlugins {};

// Both calls ask for frame 1, so the test says nothing about different frames. A difference can
// come only from state kept between the calls or from output that varies by itself.
TEST_P(DeterministicPlugins, RenderingTwiceGivesTheSamePicture)
{
    startWithPage(GetParam().deliverable, gradientPicture());
    const Picture first = render(1);
    const Picture second = render(1);
    // Must hold before the bytes are compared: std::equal gets no end for the second picture and
    // would read past it if it were shorter.
    ASSERT_EQ(first.byteCount(), second.byteCount());
    EXPECT_TRUE(std::equal(first.bytes(), first.bytes() + first.byteCount(), second.bytes()));
}

// Supplies the name suffix, so a test appears as Six/SixPlugins.<test>/Mosaic rather than with a
// row number.
std::string rowName(const ::testing::TestParamInfo<PluginRow>& info) { return info.param.testName; }

// Keeps the table order and leaves out rows with sameEveryCall false. With the present table the
// film grain drops out and five of the six rows remain.
std::vector<PluginRow> deterministicRows()
{
    std::vector<PluginRow> rows;
    for (const PluginRow& row : pluginRows())
        if (row.sameEveryCall)
            rows.push_back(row);
    return rows;
}

// Tests are registered under the suite name they were written for. DeterministicPlugins therefore
// inherits the fixture of SixPlugins but does not run its tests a second time.
INSTANTIATE_TEST_SUITE_P(Six, SixPlugins, ::testing::ValuesIn(pluginRows()), rowName);
INSTANTIATE_TEST_SUITE_P(Five, DeterministicPlugins, ::testing::ValuesIn(deterministicRows()), rowName);

// The page of each plug-in against its table.
struct PageRow {
    // Passed to start to choose the plug-in, and printed by PrintTo when a row fails.
    const char* deliverable;
    const char* testName;
    // Kept apart from the caption because the two can differ: Pencil has the key "AAA" under the
    // caption "Pencil", while Mosaic uses one text for both.
    const wchar_t* tabKey;
    const wchar_t* tabCaption;
    // Holds the effect's own controls only; familyPage combines them with the tab texts into the
    // full list that is compared.
    std::vector<PageControl> controls;
};

// A separate overload is needed because PageRow is unrelated to PluginRow.
void PrintTo(const PageRow& row, std::ostream* os) { *os << row.deliverable; }

// The order of controls inside a row is part of the expectation, since expectPage pairs them by
// index. Swapping two entries fails even if both controls are on the page, and so does a changed
// caption, range or step.
const std::vector<PageRow>& pageRows()
{
    static const std::vector<PageRow> rows = {
        {"Lumivex_LXgpuMosaic", "Mosaic", L"gpuMosaic", L"gpuMosaic",
         {
             slider(L"Page1W_size", L"size", {0, 1, 8, 3}, L"anim", L"mosaic size", L"", 10, 2, 500, 2, 0, 0.1f, 0.1f),
             slider(L"Page1W_lightX", L"lightX", {9, 1, 8, 1}, L"", L"light X", L"", 0, -1, 1, 1, 1, 0.01f, 0.01f),
             slider(L"Page1W_lightY", L"lightY", {9, 2, 8, 1}, L"", L"light Y", L"", 0, -1, 1, 1, 1, 0.01f, 0.01f),
             slider(L"Page1W_trim", L"trim", {9, 3, 8, 1}, L"anim", L"light boost", L"%", 200, 100, 999, 3, 0, 0.1f,
                    0.1f),
             slider(L"Page1W_lamp", L"lamp", {18, 1, 8, 1}, L"anim", L"roundness", L"", 50, 0, 500, 3, 0, 0.1f, 0.1f),
             slider(L"Page1W_soft", L"soft", {18, 2, 8, 1}, L"anim", L"edge softness", L"%", 150, 0, 500, 3, 0, 0.1f,
                    0.1f),
             slider(L"Page1W_srcMix", L"sourceMix", {18, 3, 8, 1}, L"anim", L"effect strength", L"%", 100, 0, 100, 3,
                    0, 0.1f, 0.1f),
             toggle(L"Page1W_preA", L"preAlpha", false, L"", L"", {26, 1, 1, 3}, L"*", 0),
         }},
        {"Lumivex_LXgpuPencil", "Pencil", L"AAA", L"Pencil",
         {
             slider(L"Page1W_TestBedA", L"test", {0, 1, 8, 3}, L"", L"line thickness", L"", 10, 0, 100, 3, 1, 0.01f,
                    0.01f),
             toggle(L"Page1W_colWashC", L"colorWash", false, L"", L"LX", {9, 1, 8, 1}, L"color wash", 1),
             slider(L"Page1W_colStr", L"colorStrength", {9, 2, 8, 1}, L"anim", L"colorStrength", L"%", 100, 0, 500, 3,
                    0, 0.1f, 0.1f),
             slider(L"Page1W_contrastA", L"contrast", {9, 3, 8, 1}, L"anim", L"contrast", L"%", 100, 50, 500, 3, 0,
                    0.1f, 0.1f),
             colourPicker(L"Page1W_PencilColor", L"PencilColor", {22, 1, 7, 4}, cColour(0, 0, 1)),
             toggle(L"Page1W_colEnable", L"enableColor", false, L"", L"", {22, 0, 7, 1}, L"colored pencil", 0),
         }},
        {"Lumivex_gpuBloom", "Bloom", L"Bloom", L"Bloom",
         {
             slider(L"Page1W_strngth", L"strength", {0, 1, 10, 1}, L"anim", L"strength", L"%", 50, 0, 100, 3, 2, 0.1f,
                    0.1f),
             slider(L"Page1W_mix", L"mix", {0, 2, 10, 1}, L"anim", L"mix original<->Bloom", L"%", 50, 0, 100, 3, 3,
                    0.1f, 0.1f),
             slider(L"Page1W_iter", L"iterations", {12, 1, 10, 1}, L"", L"passes", L"", 10, 0, 25, 3, 0, 0.1f, 0.1f),
             slider(L"Page1W_spread", L"spread", {12, 2, 10, 1}, L"anim", L"Bloom blur", L"%", 50, 0, 100, 3, 1, 0.1f,
                    0.1f),
             slider(L"Page1W_sat", L"sat", {12, 3, 10, 1}, L"anim", L"Chroma level of Bloom", L"%", 75, 0, 100, 3, 0,
                    0.1f, 0.1f),
         }},
        {"Lumivex_LXgpuFilmgrain", "Filmgrain", L"Filmgrain", L"Filmgrain",
         {
             slider(L"Page1W_strngth", L"strength", {0, 1, 8, 1}, L"anim", L"strength", L"", 10, 0, 50, 3, 0, 0.1f,
                    0.1f),
             toggle(L"Page1W_monoC", L"mono", false, L"", L"", {0, 2, 8, 1}, L"monochrome grain", 0),
         }},
        {"Lumivex_LXgpuSharpen", "Sharpen", L"gpuSharpen", L"gpuSharpen",
         {
             slider(L"Page1W_lines", L"offset", {0, 1, 6, 1}, L"anim", L"width", L"", 100, 0, 1000, 3, 0, 0.1f, 0.1f),
             slider(L"Page1W_strength", L"strength", {0, 2, 6, 1}, L"anim", L"strength", L"", 25, 0, 100, 2, 1, 0.1f,
                    0.1f),
         }},
        {"Lumivex_LXgpuDilate", "Dilate", L"Dilate", L"Dilate",
         {
             slider(L"Page1W_dilateA", L"dilate", {1, 1, 8, 3}, L"", L"dilate", L"", 9, 0, 100, 1, 1, 0.01f, 0.01f),
         }},
    };
    return rows;
}

// A suite of its own, because its parameter is a page table and not an identity row.
class SixPages : public Gpu2PluginTest, public ::testing::WithParamInterface<PageRow> {};

TEST_P(SixPages, ThePageIsTheFamilyPageWithTheEffectsControls)
{
    const PageRow& row = GetParam();
    EffectSession& s = start(row.deliverable, flatPicture(8, 4, {0, 0, 0, 255}));
    // Has to come before s.page() is read. The session is started without a page here, so this
    // call is what fills the builder and the parameters checked below.
    s.buildPage();
    // A fatal mismatch inside expectPage returns to this point, so the option checks still run and
    // report their own failures.
    expectPage(s.page(), familyPage(row.tabKey, row.tabCaption, row.controls));
    ParameterStore& parameters = s.parameters();
    // The fallback is false, so a key that was not stored fails in the same way as one stored as
    // false. The empty fallback for "spare1" does the same for the text.
    EXPECT_TRUE(parameters.getBool(L"ForceSingleRenderProcess", false));
    EXPECT_TRUE(parameters.getBool(L"ResultHasKey", false));
    EXPECT_EQ(lxhost::toUtf8(parameters.getString(L"spare1", L"")), "openGL GPU plugin. System requirements apply.");
}

INSTANTIATE_TEST_SUITE_P(Six, SixPages, ::testing::ValuesIn(pageRows()),
                         [](const ::testing::TestParamInfo<PageRow>& info) { return info.param.testName; });

} // namespace
} // namespace gpu2test

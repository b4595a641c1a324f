// What every GPU plug-in shares: it loads and says who it is, writes its start lines,
// compiles its shaders without a log line, renders the same picture call after call, and
// builds nothing without a monitor.
#include "GpuPluginHost.h"

#include "lxhost/ParameterStore.h"
#include "tplugin/cFactory.h"

namespace gputest {
namespace {

// What one plug-in is expected to report. The deliverable is the library's file name without its
// extension and also supplies the test name. The ids are written as guidText() returns them, in
// upper case and without braces, and startLines is compared whole, including order and count.
struct PluginRow {
    const char* deliverable;
    const wchar_t* developer;
    const wchar_t* effect;
    const char* uiGuid;
    const char* renderGuid;
    std::vector<std::string> startLines;
};

const std::string kBuildLine = "Build date:27 June 2015 Build time: 21:31";
const std::string kHostLine = "this plugin has been compiled to run KASO v3 (64-bit)";

const std::vector<PluginRow>& pluginRows()
{
    // Filled on the first call and shared by later ones. Each start line is the effect name in
    // brackets followed by one of the two texts above, so a changed text needs editing in one
    // place only.
    static const std::vector<PluginRow> rows = {
        {"Lumivex_LXgpuScanlines", L"LX_GPU", L"Scanlines", "1BA7B9FB-AAEB-4369-8D07-B68208AC5446",
         "8901DD48-91CF-4723-8117-CA93792B7A24", {"[LX - Scanlines] " + kBuildLine}},
        {"Lumivex_LXgpuMatrixRGB", L"LX_GPU", L"gpuMatrixRGB", "A3A62B57-5AB3-4F25-BEB6-00F61BDBEDCC",
         "A4C8465F-9E09-4ED5-AFA0-A5C0B27F54B5", {"[LX - gpuMatrixRGB] " + kHostLine}},
        {"Lumivex_LXgpuMonochrome", L"LX_GPU", L"Monochrome", "7E40590A-DECA-41D9-8701-E799F22FF349",
         "558E22F0-ECDA-40CF-B56D-9E6499A0690C", {"[LX - Monochrome] " + kHostLine}},
        {"Lumivex_LXgpuSoloRGB", L"LX_GPU", L"SoloRGB", "77F262CF-12F7-43F6-BE22-8FA83933F71B",
         "71C64BDC-7678-4ECD-BF28-982C4A0B192F", {"[LX - SoloRGB] " + kBuildLine}},
        {"Lumivex_LXInterlace3D", L"LX_Orbisk", L"Interlace3D", "E21F0285-E791-4C43-82C5-54B4EAF4AEA5",
         "6BC1E034-0F9A-494A-94A5-438A215CBEC8", {"[LX - Interlace3D] " + kBuildLine}},
    };
    return rows;
}

std::string guidText(const torvane::cGuid& id)
{
    std::string text = narrow(id.toString());
    // Compared without braces and in upper case, as the ids are the same in any spelling.
    std::string bare;
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char c : text)
        if (c != '{' && c != '}')
            bare += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return bare;
}

void PrintTo(const PluginRow& row, std::ostream* os) { *os << row.deliverable; }

class GpuFamilyTest : public GpuPluginTest, public ::testing::WithParamInterface<PluginRow> {};

TEST_P(GpuFamilyTest, LoadsWithItsIdentityAndWritesItsStartLines)
{
    const PluginRow& row = GetParam();
    // Neither a page nor a frame is asked for, so the lines checked below come from loading the
    // plug-in and opening the session.
    start(row.deliverable, flatPicture(8, 4, {100, 150, 200, 255}));
    const PluginIdentity& identity = library->identity();
    EXPECT_EQ(narrow(identity.developerName), narrow(row.developer));
    EXPECT_EQ(narrow(identity.effectName), narrow(row.effect));
    EXPECT_EQ(guidText(identity.uiClassId), row.uiGuid);
    EXPECT_EQ(guidText(identity.renderClassId), row.renderGuid);
    // Comparing whole vectors also catches a line that is written twice or out of order.
    EXPECT_EQ(lines(LogChannel::Info), row.startLines);
    EXPECT_TRUE(lines(LogChannel::Warning).empty());
    EXPECT_TRUE(lines(LogChannel::Error).empty());
}

TEST_P(GpuFamilyTest, ShadersCompileAndLinkWithoutALogLine)
{
    const PluginRow& row = GetParam();
    EffectSession& s = start(row.deliverable, flatPicture(8, 4, {100, 150, 200, 255}));
    s.buildPage();
    render();
    // A second, different frame shows up messages that are repeated per frame or appear only after
    // the first one.
    render(2);
    // Only the start lines: a shader log, a GL error or a failed context would add lines.
    EXPECT_EQ(allLines(), row.startLines);
}

TEST_P(GpuFamilyTest, TwoRenderCallsGiveTheSamePicture)
{
    Picture input(16, 8, false);
    // The steps keep every channel within a byte: red ends at 15 * 16 = 240, green at 7 * 32 = 224
    // and blue at 255 - 240 = 15. Each pixel differs from its neighbours, so a shifted or flipped
    // second picture would be noticed.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            setPixel(input, x, y, {x * 16, y * 32, 255 - x * 16, 255});
    EffectSession& s = start(GetParam().deliverable, input);
    s.buildPage();
    // Both calls ask for frame 1, so an effect that depends on the frame number still has to
    // repeat itself.
    const Picture first = render(1);
    const Picture second = render(1);
    // Has to be fatal, since std::equal reads as many bytes from the second picture as the first
    // one holds. The comparison is exact, without the one-level tolerance used for expected
    // colours.
    ASSERT_EQ(first.byteCount(), second.byteCount());
    EXPECT_TRUE(std::equal(first.bytes(), first.bytes() + first.byteCount(), second.bytes()));
}

TEST_P(GpuFamilyTest, WithoutAMonitorThePageIsNotBuiltAndNoOptionIsSet)
{
    const PluginRow& row = GetParam();
    start(row.deliverable, flatPicture(8, 4, {0, 0, 0, 255}));
    // Makes a UI object straight from the factory, outside the session, so that onSetSettings()
    // runs without the session's page set-up. start() is still needed, because the class id comes
    // from the library it loads.
    cPtr<tplugin::iInstance> instance = tplugin::gFactory.createInstance(library->identity().uiClassId);
    cPtr<tplugin::iTpluginUI> ui = torvane::ptrCast<tplugin::iTpluginUI>(instance);
    ASSERT_TRUE(ui);
    // The store starts empty, so any key found afterwards was put there by the plug-in.
    cPtr<ParameterStore> parameters(new ParameterStore());
    ui->onSetSettings(parameters);
    EXPECT_TRUE(parameters->keys().empty());
    // Both references are dropped before TearDown() releases the library whose class they were
    // made from.
    ui.reset();
    instance.reset();
}

INSTANTIATE_TEST_SUITE_P(FivePlugins, GpuFamilyTest, ::testing::ValuesIn(pluginRows()),
                         [](const ::testing::TestParamInfo<PluginRow>& info) {
                             // Cuts the ten-character prefix that all the rows share, leaving
                             // names such as gpuScanlines and Interlace3D. A deliverable shorter
                             // than the prefix would make substr throw.
                             return std::string(info.param.deliverable).substr(std::string("Lumivex_LX").size());
                         });

} // namespace
} // namespace gputest

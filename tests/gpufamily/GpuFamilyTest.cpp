// What every member of the GPU family shares: it compiles and links its shaders without a
// log line, renders the same picture call after call (all but the film grain, which draws
// a new grain for every frame), and builds nothing without a monitor. Who each plug-in is
// and its start lines are held by its golden page (tests/pages).
#include "PluginHostTest.h"

#include "lxhost/ParameterStore.h"
#include "tplugin/cFactory.h"

namespace gputest {
using namespace lxplugintest;
namespace {

struct MemberRow {
    const char* deliverable;
    const char* testName;
    bool sameEveryCall;
};

void PrintTo(const MemberRow& row, std::ostream* os) { *os << row.deliverable; }

const std::vector<MemberRow>& memberRows()
{
    static const std::vector<MemberRow> rows = {
        {"Lumivex_LXgpuScanlines", "Scanlines", true},   {"Lumivex_LXgpuMatrixRGB", "MatrixRGB", true},
        {"Lumivex_LXgpuMonochrome", "Monochrome", true}, {"Lumivex_LXgpuSoloRGB", "SoloRGB", true},
        {"Lumivex_LXInterlace3D", "Interlace3D", true},  {"Lumivex_LXgpuMosaic", "Mosaic", true},
        {"Lumivex_LXgpuPencil", "Pencil", true},         {"Lumivex_gpuBloom", "Bloom", true},
        {"Lumivex_LXgpuFilmgrain", "Filmgrain", false},  {"Lumivex_LXgpuSharpen", "Sharpen", true},
        {"Lumivex_LXgpuDilate", "Dilate", true},
    };
    return rows;
}

Picture gradientPicture()
{
    Picture input(16, 8, false);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            setPixel(input, x, y, {x * 16, y * 32, 255 - x * 16, 255});
    return input;
}

class GpuFamilyTest : public GpuPluginTest, public ::testing::WithParamInterface<MemberRow> {};

TEST_P(GpuFamilyTest, ShadersCompileAndLinkWithoutALogLine)
{
    EffectSession& s = start(GetParam().deliverable, gradientPicture());
    // Past the start lines, a shader log, its source, a GL error or a failed context would
    // add lines.
    environment.log().clearLines();
    s.buildPage();
    render(1);
    render(2);
    EXPECT_EQ(allLines(), std::vector<std::string>{});
}

// The members that draw the same picture for the same frame.
class DeterministicMemberTest : public GpuFamilyTest {};

std::vector<MemberRow> deterministicRows()
{
    std::vector<MemberRow> rows;
    for (const MemberRow& row : memberRows())
        if (row.sameEveryCall)
            rows.push_back(row);
    return rows;
}

TEST_P(DeterministicMemberTest, TwoRenderCallsGiveTheSamePicture)
{
    EffectSession& s = start(GetParam().deliverable, gradientPicture());
    s.buildPage();
    const Picture first = render(1);
    const Picture second = render(1);
    ASSERT_EQ(first.byteCount(), second.byteCount());
    EXPECT_TRUE(std::equal(first.bytes(), first.bytes() + first.byteCount(), second.bytes()));
}

TEST_P(GpuFamilyTest, WithoutAMonitorThePageIsNotBuiltAndNoOptionIsSet)
{
    start(GetParam().deliverable, flatPicture(8, 4, {0, 0, 0, 255}));
    cPtr<tplugin::iInstance> instance = tplugin::gFactory.createInstance(library->identity().uiClassId);
    cPtr<tplugin::iTpluginUI> ui = torvane::ptrCast<tplugin::iTpluginUI>(instance);
    ASSERT_TRUE(ui);
    cPtr<ParameterStore> parameters(new ParameterStore());
    ui->onSetSettings(parameters);
    EXPECT_TRUE(parameters->keys().empty());
    ui.reset();
    instance.reset();
}

std::string rowName(const ::testing::TestParamInfo<MemberRow>& info) { return info.param.testName; }

INSTANTIATE_TEST_SUITE_P(EveryMember, GpuFamilyTest, ::testing::ValuesIn(memberRows()), rowName);
INSTANTIATE_TEST_SUITE_P(EveryMember, DeterministicMemberTest, ::testing::ValuesIn(deterministicRows()), rowName);

} // namespace
} // namespace gputest

// Stereo line interlace: which rows stay (colour and alpha as they came in) and which turn
// transparent black. Row 0 is the top row; "keep ODD lines" keeps rows 0, 2, ...
#include "PluginHostTest.h"
#include "GpuFamilyKeys.h"
#include "Interlace3DKeys.h"
#include "KeyAssignment.h"

namespace gputest {
using namespace lxplugintest;
namespace gpufamily = allplugins::gpufamily;
namespace interlace3d = allplugins::interlace3d;
using lxtest::assign;
namespace {

const char* const kPlugin = "Lumivex_LXInterlace3D";

class Interlace3DTest : public GpuPluginTest {};

// Eight columns of different colours on every row; rows 1 and 2 at half alpha.
Picture testPicture()
{
    Picture p(8, 4, false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            setPixel(p, x, y, {40 + 25 * x, 220 - 20 * x - 10 * y, 60 + 30 * y, (y == 1 || y == 2) ? 128 : 255});
    return p;
}

struct RowCase {
    const char* name;
    bool page;
    std::vector<std::string> sets;
    bool keepTopRow; // rows 0 and 2 kept ("keep ODD lines"), else rows 1 and 3
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class Interlace3DRowTest : public GpuPluginTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(Interlace3DRowTest, KeptRowsEqualTheInputAndTheOthersAreTransparentBlack)
{
    const RowCase& c = GetParam();
    const Picture input = testPicture();
    start(kPlugin, input, c.page, c.sets);
    const Picture out = render();
    for (int y = 0; y < 4; ++y) {
        const bool kept = (y % 2 == 0) == c.keepTopRow;
        for (int x = 0; x < 8; ++x)
            EXPECT_PIXEL_NEAR(out, x, y, (kept ? pixelOf(input, x, y) : Rgba{0, 0, 0, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, Interlace3DRowTest,
    ::testing::Values(RowCase{"pageDefaultOdd", true, {}, true},
                      RowCase{"evenOnThePage", true, {assign(interlace3d::kEven, "true")}, false},
                      RowCase{"bothHeldGiveEven",
                              false,
                              {assign(interlace3d::kOdd, "true"), assign(interlace3d::kEven, "true")},
                              false},
                      RowCase{"neitherHeldGivesOdd", false, {}, true},
                      RowCase{"bothHeldFalseGiveOdd",
                              false,
                              {assign(interlace3d::kOdd, "false"), assign(interlace3d::kEven, "false")},
                              true}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST_F(Interlace3DTest, TheHostsClearingChoicesAreNotRead)
{
    // "SourceON" and "BackAlpha" would otherwise leave the input or an opaque black behind
    // the keyed rows.
    const Picture input = testPicture();
    EffectSession& s = start(kPlugin, input);
    s.buildPage();
    set({assign(gpufamily::kSourceOn, "true"), assign(gpufamily::kBackAlpha, "255")});
    const Picture out = render();
    for (int x = 0; x < 8; ++x) {
        EXPECT_PIXEL_NEAR(out, x, 1, (Rgba{0, 0, 0, 0}));
        EXPECT_PIXEL_NEAR(out, x, 3, (Rgba{0, 0, 0, 0}));
    }
}

} // namespace
} // namespace gputest

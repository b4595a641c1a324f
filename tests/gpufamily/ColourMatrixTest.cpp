// Colour matrix: out = (M x in^(1/pre))^(1/post) per pixel, opaque, with a
// negative matrix result taken as 0.
#include <algorithm>
#include <array>
#include <cmath>

#include "PluginHostTest.h"
#include "MatrixRGBKeys.h"
#include "KeyAssignment.h"

namespace gputest {
using namespace lxplugintest;
namespace matrixrgb = allplugins::matrixrgb;
using lxtest::assign;
namespace {

const char* const kPlugin = "Lumivex_LXgpuMatrixRGB";

class ColourMatrixTest : public GpuPluginTest {};

// Looks at the top left 60 by 20 pixels of the "Page2W" box, which exists only after buildPage.
TEST_F(ColourMatrixTest, InfoPageHasNoLogo)
{
    EffectSession& s = start(kPlugin, flatPicture(8, 4, {0, 0, 0, 255}));
    s.buildPage();
    const Picture info = s.page().boxWidget(L"Page2W")->pixels();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) {
            // Levels are not negative, so a sum of 0 means that red, green and blue are each 0.
            // Alpha is left out of the check.
            const Rgba p = pixelOf(info, x, y);
            ASSERT_EQ(p.r + p.g + p.b, 0) << "at " << x << "," << y;
        }
}

using Matrix = std::array<double, 9>;

// The Part's mix, independently of the shader.
Rgba mixed(const Rgba& in, const Matrix& m, double pre, double post)
{
    // Levels are brought to 0..1 before the power, so 0 and 255 stay fixed at any positive gamma.
    // With pre 0.5 the exponent is 2: level 128 is 0.502 and becomes 0.252, and post 2 takes the
    // root and returns it to 0.502.
    const double v[3] = {std::pow(in.r / 255.0, 1.0 / pre), std::pow(in.g / 255.0, 1.0 / pre),
                         std::pow(in.b / 255.0, 1.0 / pre)};
    int out[3];
    for (int row = 0; row < 3; ++row) {
        // The matrix is stored row by row and each row makes one output channel: m[0] to m[2]
        // weigh red, green and blue for the red result.
        const double sum = m[3 * row] * v[0] + m[3 * row + 1] * v[1] + m[3 * row + 2] * v[2];
        // The limit has to come before the power, because a negative base with a fractional
        // exponent gives NaN. A first row of -1, 0, 0 turns red 200 into -0.784, which is taken as
        // 0.
        out[row] = level(std::pow(std::max(sum, 0.0), 1.0 / post));
    }
    // The input's alpha plays no part in the mix; the expected pixel is opaque whatever came in.
    return {out[0], out[1], out[2], 255};
}

// The name also serves as the test's suffix, so it must be unique and free of blanks. Both gammas
// are divisors in the exponents and must not be 0.
struct MatrixCase {
    const char* name;
    Matrix m;
    double pre;
    double post;
};

// Four pixels of different colours and alphas.
Picture testPicture()
{
    Picture p(4, 2, false);
    // Alphas of 0, 64, 128 and 200 show that colour is mixed without regard to transparency: the
    // white pixel at alpha 0 still has to count as full white.
    const Rgba colours[8] = {{200, 100, 50, 255}, {10, 240, 128, 128}, {255, 255, 255, 0}, {0, 0, 0, 255},
                             {77, 51, 26, 255},   {128, 128, 128, 64}, {250, 5, 120, 255}, {33, 66, 99, 200}};
    // Fills row by row, four to a row: index 5 lands at x 1, y 1.
    for (int i = 0; i < 8; ++i)
        setPixel(p, i % 4, i / 4, colours[i]);
    return p;
}

void PrintTo(const MatrixCase& c, std::ostream* os) { *os << c.name; }

class ColourMatrixMixTest : public GpuPluginTest, public ::testing::WithParamInterface<MatrixCase> {};

// The page is built before the assignments, so the eleven values set here replace page defaults
// and other keys keep theirs.
TEST_P(ColourMatrixMixTest, EveryPixelIsMixedAndOpaque)
{
    const MatrixCase& c = GetParam();
    const Picture input = testPicture();
    EffectSession& s = start(kPlugin, input);
    s.buildPage();
    std::vector<std::string> sets = {assign(matrixrgb::kPreGamma, number(c.pre)),
                                     assign(matrixrgb::kPostGamma, number(c.post))};
    // Keys count from 1 and the array from 0, in row order: m[3], the first weight of the green
    // row, goes to "cf_4".
    for (int i = 0; i < 9; ++i)
        sets.push_back("cf_" + std::to_string(i + 1) + "=" + number(c.m[i]));
    set(sets);
    const Picture out = render();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_PIXEL_NEAR(out, x, y, mixed(pixelOf(input, x, y), c.m, c.pre, c.post));
}

const double kThird = 1.0 / 3.0;
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourMatrixMixTest,
    ::testing::Values(MatrixCase{"identity", {1, 0, 0, 0, 1, 0, 0, 0, 1}, 1, 1},
                      MatrixCase{
                          "mean", {kThird, kThird, kThird, kThird, kThird, kThird, kThird, kThird, kThird}, 1, 1},
                      MatrixCase{"swapRedBlue", {0, 0, 1, 0, 1, 0, 1, 0, 0}, 1, 1},
                      MatrixCase{"squaredThenRooted", {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0.5, 2},
                      MatrixCase{"negativeClampsToBlack", {-1, 0, 0, 0.5, -1, 0.5, 0, 0, 2}, 1, 2.2},
                      MatrixCase{"gammasAndMix", {0.5, 0.3, 0.2, 0.1, 0.8, 0.1, 0, 0.25, 0.9}, 2.2, 0.45}),
    [](const ::testing::TestParamInfo<MatrixCase>& info) { return std::string(info.param.name); });

// Whole coefficients at gammas 1 keep every sum on a whole level, so the mix is exact: on
// a picture where every channel takes all 256 levels, with neighbours far apart in every
// channel (a sample blended with a neighbour would show), at an odd size.
struct WholeMatrixCase {
    const char* name;
    // Integers, in the same row order as Matrix, so that the expected value is computed without
    // rounding.
    std::array<int, 9> m;
};

void PrintTo(const WholeMatrixCase& c, std::ostream* os) { *os << c.name; }

class ColourMatrixWholeTest : public GpuPluginTest, public ::testing::WithParamInterface<WholeMatrixCase> {};

// The factors 1, 97 and 193 are odd, so modulo 256 each channel passes through all 256 levels once
// in columns 0 to 255 of a row; column 256 repeats column 0. Alpha is 255, 155 and 55 by row,
// which makes the opaque check meaningful.
Picture everyLevelPicture()
{
    Picture p(257, 3, false);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 257; ++x)
            setPixel(p, x, y, {(x + 85 * y) & 255, (97 * x + 31 * y) & 255, (193 * x + 101 * y) & 255, 255 - y * 100});
    return p;
}

// Only the nine coefficients are assigned. The gammas keep their page defaults, and the exact sums
// below hold only while those are 1.
TEST_P(ColourMatrixWholeTest, EveryLevelIsMixedExactly)
{
    const WholeMatrixCase& c = GetParam();
    const Picture input = everyLevelPicture();
    EffectSession& s = start(kPlugin, input);
    s.buildPage();
    std::vector<std::string> sets;
    for (int i = 0; i < 9; ++i)
        sets.push_back("cf_" + std::to_string(i + 1) + "=" + std::to_string(c.m[i]));
    set(sets);
    const Picture out = render();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 257; ++x) {
            const Rgba in = pixelOf(input, x, y);
            const int v[3] = {in.r, in.g, in.b};
            int want[3];
            // Sums are limited only after all three products are added, so large terms may cancel
            // first. With 99, -98, 0, equal red and green of 200 give 19800 - 19600 = 200, while
            // doubling 200 gives 400 and is cut to 255.
            for (int row = 0; row < 3; ++row)
                want[row] = std::clamp(c.m[3 * row] * v[0] + c.m[3 * row + 1] * v[1] + c.m[3 * row + 2] * v[2], 0, 255);
            const Rgba got = pixelOf(out, x, y);
            // Fatal, so a wrong shader reports its first bad pixel instead of up to 771 of them.
            ASSERT_EQ(got.r, want[0]) << "red at " << x << "," << y;
            ASSERT_EQ(got.g, want[1]) << "green at " << x << "," << y;
            ASSERT_EQ(got.b, want[2]) << "blue at " << x << "," << y;
            ASSERT_EQ(got.a, 255) << "alpha at " << x << "," << y;
        }
}

// In the last case an error of one level in a sampled red or green changes the red sum by 99 or
// 98, so small sampling or precision errors become plain.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourMatrixWholeTest,
    ::testing::Values(WholeMatrixCase{"identity", {1, 0, 0, 0, 1, 0, 0, 0, 1}},
                      WholeMatrixCase{"rotateChannels", {0, 1, 0, 0, 0, 1, 1, 0, 0}},
                      WholeMatrixCase{"doubledAndDifferences", {2, 0, 0, 1, -1, 0, -1, 1, 1}},
                      WholeMatrixCase{"largestWeightsCancelling", {99, -98, 0, -99, 0, 99, 0, 0, 1}}),
    [](const ::testing::TestParamInfo<WholeMatrixCase>& info) { return std::string(info.param.name); });

// Nothing is assigned, so this holds the page's own defaults to a neutral mix. White at alpha 0
// has to come out as opaque white.
TEST_F(ColourMatrixTest, PageDefaultsLeaveTheColoursAndMakeThePictureOpaque)
{
    const Picture input = testPicture();
    EffectSession& s = start(kPlugin, input);
    s.buildPage();
    const Picture out = render();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            Rgba want = pixelOf(input, x, y);
            want.a = 255;
            EXPECT_PIXEL_NEAR(out, x, y, want);
        }
}

TEST_F(ColourMatrixTest, WithoutGammasHeldTheGammasAreOne)
{
    // No page: the host holds only the coefficients, the gammas fall back to 1.
    const Picture input = testPicture();
    // Indexes 0, 4 and 8 are the diagonal of the row-ordered matrix. The six other coefficients
    // are not held, and the expected picture requires them to act as 0.
    start(kPlugin, input);
    set({assign(matrixrgb::kCoefficients[0], "1"), assign(matrixrgb::kCoefficients[4], "1"),
         assign(matrixrgb::kCoefficients[8], "1")});
    const Picture out = render();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            Rgba want = pixelOf(input, x, y);
            want.a = 255;
            EXPECT_PIXEL_NEAR(out, x, y, want);
        }
}

} // namespace
} // namespace gputest

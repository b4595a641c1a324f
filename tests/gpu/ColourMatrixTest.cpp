// Colour matrix: its page, and out = (M x in^(1/pre))^(1/post) per pixel, opaque, with a
// negative matrix result taken as 0.
#include <algorithm>
#include <array>
#include <cmath>

#include "GpuPageTable.h"
#include "GpuPluginHost.h"

namespace gputest {
namespace {

const char* const kPlugin = "Lumivex_LXgpuMatrixRGB";

class ColourMatrixTest : public GpuPluginTest {};

// Builds the page in a real session and compares it entry by entry with the table. The order of
// the rows is therefore part of the expectation, and moving a row fails the test even if nothing
// else changes. The nine coefficient sliders run row by row and start at 1 for cf_1, cf_5 and cf_9
// and at 0 elsewhere, which is the identity matrix.
TEST_F(ColourMatrixTest, PageHoldsTheGridOfSlidersFramedByChannelBars)
{
    // The picture's content has no bearing on the page; start() needs some clip to open a session.
    EffectSession& s = start(kPlugin, flatPicture(8, 4, {0, 0, 0, 255}));
    s.buildPage();
    std::vector<PageControl> controls = {
        box(L"Page1W_white", {5.7f, 0.7f, 15.6f, 3.6f}, cColour::kWhite),
        label(L"Page1W_TextLabel1", L"TextLabel1", {0, 1.3f, 5, 0.7f}, L"Pre-Gamma"),
        label(L"Page1W_TextLabel2", L"TextLabel2", {11, 0, 5, 0.7f}, L"3x3 Matrix"),
        label(L"Page1W_TextLabel3", L"TextLabel3", {22, 1.3f, 5, 0.7f}, L"Post-Gamma"),
        slider(L"Page1W_preGamma", L"preGamma", {0, 2, 5, 1}, L"", L"pre->", L"", 1, 0.01f, 10, 1, 3, 0.0001f, 0.0001f),
        slider(L"Page1W_postGamma", L"postGamma", {22, 2, 5, 1}, L"", L"post->", L"", 1, 0.01f, 10, 1, 3, 0.0001f,
               0.0001f),
        slider(L"Page1W_cf1c", L"cf_1", {6, 1, 5, 1}, L"", L"", L"", 1, -99, 99, 2, 8, 0.001f, 0.001f),
        slider(L"Page1W_cf2c", L"cf_2", {11, 1, 5, 1}, L"", L"", L"", 0, -99, 99, 2, 8, 0.001f, 0.001f),
        slider(L"Page1W_cf3c", L"cf_3", {16, 1, 5, 1}, L"", L"", L"", 0, -99, 99, 2, 8, 0.001f, 0.001f),
        slider(L"Page1W_cf4c", L"cf_4", {6, 2, 5, 1}, L"", L"", L"", 0, -99, 99, 2, 8, 0.001f, 0.001f),
        slider(L"Page1W_cf5c", L"cf_5", {11, 2, 5, 1}, L"", L"", L"", 1, -99, 99, 2, 8, 0.001f, 0.001f),
        slider(L"Page1W_cf6c", L"cf_6", {16, 2, 5, 1}, L"", L"", L"", 0, -99, 99, 2, 8, 0.001f, 0.001f),
        slider(L"Page1W_cf7c", L"cf_7", {6, 3, 5, 1}, L"", L"", L"", 0, -99, 99, 2, 8, 0.001f, 0.001f),
        slider(L"Page1W_cf8c", L"cf_8", {11, 3, 5, 1}, L"", L"", L"", 0, -99, 99, 2, 8, 0.001f, 0.001f),
        slider(L"Page1W_cf9c", L"cf_9", {16, 3, 5, 1}, L"", L"", L"", 1, -99, 99, 2, 8, 0.001f, 0.001f),
        box(L"Page1W_aa", {6, 0.8f, 5, 0.2f}, cColour::kRed),
        box(L"Page1W_cc", {11, 0.8f, 5, 0.2f}, cColour::kGreen),
        box(L"Page1W_bb", {16, 0.8f, 5.2f, 0.2f}, cColour::kBlue),
        box(L"Page1W_aaa", {5.8f, 0.8f, 0.2f, 1.2f}, cColour::kRed),
        box(L"Page1W_ccc", {5.8f, 2, 0.2f, 1}, cColour::kGreen),
        box(L"Page1W_bbb", {5.8f, 3, 0.2f, 1}, cColour::kBlue),
        box(L"Page1W_aaaa", {21, 1, 0.2f, 1}, cColour::kRed),
        box(L"Page1W_cccc", {21, 2, 0.2f, 1}, cColour::kGreen),
        box(L"Page1W_bbbb", {21, 3, 0.2f, 1}, cColour::kBlue),
        box(L"Page1W_aaaaa", {5.8f, 4, 5.2f, 0.2f}, cColour::kRed),
        box(L"Page1W_ccccc", {11, 4, 5, 0.2f}, cColour::kGreen),
        box(L"Page1W_bbbbb", {16, 4, 5.2f, 0.2f}, cColour::kBlue),
    };
    // Only the plug-in's own controls are listed above; familyPage() puts the shared frame, info
    // labels and borders around them.
    expectPage(s.page(), familyPage(L"gpuMatrixRGB", L"gpuMatrixRGB", controls));
}

TEST_F(ColourMatrixTest, InfoPageHasNoLogo)
{
    EffectSession& s = start(kPlugin, flatPicture(8, 4, {0, 0, 0, 255}));
    s.buildPage();
    // Reads the pixels of the info page's own box rather than a rendered frame, so no render() is
    // needed.
    const Picture info = s.page().boxWidget(L"Page2W")->pixels();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) {
            const Rgba p = pixelOf(info, x, y);
            // Channels are not negative, so a sum of 0 means that all three are 0. Alpha is left
            // out of the check.
            ASSERT_EQ(p.r + p.g + p.b, 0) << "at " << x << "," << y;
        }
}

using Matrix = std::array<double, 9>;

// The Part's mix, independently of the shader.
Rgba mixed(const Rgba& in, const Matrix& m, double pre, double post)
{
    // The gamma is applied as its reciprocal: with pre = 0.5 the exponent is 2, so 128 becomes
    // 0.502 and then about 0.252.
    const double v[3] = {std::pow(in.r / 255.0, 1.0 / pre), std::pow(in.g / 255.0, 1.0 / pre),
                         std::pow(in.b / 255.0, 1.0 / pre)};
    int out[3];
    for (int row = 0; row < 3; ++row) {
        // The matrix is stored by rows, so the first three entries make red out of red, green and
        // blue.
        const double sum = m[3 * row] * v[0] + m[3 * row + 1] * v[1] + m[3 * row + 2] * v[2];
        // The clamp must come before the power: a negative base with a fractional exponent gives
        // NaN, which level() cannot turn into a number. In the negativeClampsToBlack case {200,
        // 100, 50} gives red -0.784, taken as 0, green 0.098, which becomes level 89, and blue
        // 0.392, which becomes level 167. Sums above 1 are cut to 255 by level().
        out[row] = level(std::pow(std::max(sum, 0.0), 1.0 / post));
    }
    // The input's alpha plays no part, neither as a factor on the colours nor in the result.
    return {out[0], out[1], out[2], 255};
}

struct MatrixCase {
    const char* name;
    // In row order, with entry i going to the key cf_(i + 1).
    Matrix m;
    double pre;
    double post;
};

// Four pixels of different colours and alphas.
Picture testPicture()
{
    Picture p(4, 2, false);
    // The entries with alpha 0, 64 and 128 would show a shader that multiplies colour by alpha or
    // passes alpha through.
    const Rgba colours[8] = {{200, 100, 50, 255}, {10, 240, 128, 128}, {255, 255, 255, 0}, {0, 0, 0, 255},
                             {77, 51, 26, 255},   {128, 128, 128, 64}, {250, 5, 120, 255}, {33, 66, 99, 200}};
    // Fills the picture row by row: entry 5 lands at x = 1, y = 1.
    for (int i = 0; i < 8; ++i)
        setPixel(p, i % 4, i / 4, colours[i]);
    return p;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MatrixCase. Without it a failing case is printed as raw bytes.
void PrintTo(const MatrixCase& c, std::ostream* os) { *os << c.name; }

class ColourMatrixMixTest : public GpuPluginTest, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(ColourMatrixMixTest, EveryPixelIsMixedAndOpaque)
{
    const MatrixCase& c = GetParam();
    const Picture input = testPicture();
    EffectSession& s = start(kPlugin, input);
    // The page comes first so that the values set below replace its defaults.
    s.buildPage();
    // number() writes nine significant digits, enough for a float to survive the trip through
    // text.
    std::vector<std::string> sets = {"preGamma=" + number(c.pre), "postGamma=" + number(c.post)};
    for (int i = 0; i < 9; ++i)
        sets.push_back("cf_" + std::to_string(i + 1) + "=" + number(c.m[i]));
    set(sets);
    const Picture out = render();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_PIXEL_NEAR(out, x, y, mixed(pixelOf(input, x, y), c.m, c.pre, c.post));
}

// Three of these add up to 1, so the mean case keeps white at 255 and turns {200, 100, 50} into
// 117 on each colour channel.
const double kThird = 1.0 / 3.0;
// The squaredThenRooted case has exponents 2 and 0.5 around an identity matrix, so the input
// colours must come back. The case names become part of the test names and must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourMatrixMixTest,
    ::testing::Values(MatrixCase{"identity", {1, 0, 0, 0, 1, 0, 0, 0, 1}, 1, 1},
                      MatrixCase{"mean", {kThird, kThird, kThird, kThird, kThird, kThird, kThird, kThird, kThird}, 1, 1},
                      MatrixCase{"swapRedBlue", {0, 0, 1, 0, 1, 0, 1, 0, 0}, 1, 1},
                      MatrixCase{"squaredThenRooted", {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0.5, 2},
                      MatrixCase{"negativeClampsToBlack", {-1, 0, 0, 0.5, -1, 0.5, 0, 0, 2}, 1, 2.2},
                      MatrixCase{"gammasAndMix", {0.5, 0.3, 0.2, 0.1, 0.8, 0.1, 0, 0.25, 0.9}, 2.2, 0.45}),
    [](const ::testing::TestParamInfo<MatrixCase>& info) { return std::string(info.param.name); });

TEST_F(ColourMatrixTest, PageDefaultsLeaveTheColoursAndMakeThePictureOpaque)
{
    // Nothing is set after the page is built, so the result rests on the slider defaults alone:
    // identity matrix and both gammas 1.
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
    // The six coefficients off the diagonal are not set either, and the expected picture holds
    // only if they count as 0.
    start(kPlugin, input);
    set({"cf_1=1", "cf_5=1", "cf_9=1"});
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

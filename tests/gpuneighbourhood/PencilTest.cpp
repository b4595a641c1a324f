// Pencil sketch: white paper with dark strokes along the edges, the picture where it is
// brighter than the stroke; colored pencil, contrast about a paper grey of 0.62 and the
// colour wash.
#include <algorithm>
#include <ostream>

#include "PluginHostTest.h"
#include "PencilKeys.h"
#include "KeyAssignment.h"

namespace neighbourhoodtest {
using namespace lxplugintest;
namespace pencil = allplugins::pencil;
using lxtest::assign;
namespace {

const char* const kPencil = "Lumivex_LXgpuPencil";

// Dark on the left half, light on the right: a vertical edge between columns 49 and 50.
Picture edgePicture(Rgba dark, Rgba light)
{
    Picture picture(100, 8, false);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 100; ++x)
            setPixel(picture, x, y, x < 50 ? dark : light);
    return picture;
}

// "test" 100 puts the samples 0.01 of the frame apart: one pixel across a frame 100 wide.
const std::vector<std::string> kOnePixelLines = {assign(pencil::kLineThickness, "100"),
                                                 assign(pencil::kContrast, "100"), assign(pencil::kColourWash, "false"),
                                                 assign(pencil::kColouredPencil, "false")};

class PencilTest : public GpuPluginTest {};

TEST_F(PencilTest, WithNoKeysSetEveryPixelIsPaperGrey)
{
    // No page: the draw's own defaults (thickness 0, contrast 0, wash on at strength 0).
    start(kPencil, flatPicture(16, 8, {200, 30, 90, 255}));
    const Picture out = render();
    const int grey = level(0.62); // 158
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_PIXEL_NEAR(out, x, y, (Rgba{grey, grey, grey, 255}));
}

TEST_F(PencilTest, AFlatPictureIsBlankPaperWithThePageDefaults)
{
    startWithPage(kPencil, flatPicture(16, 8, {128, 128, 128, 255}));
    const Picture out = render();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_PIXEL_NEAR(out, x, y, (Rgba{255, 255, 255, 255}));
}

TEST_F(PencilTest, ABlackToWhiteEdgeDrawsOneBlackLineOnItsDarkSide)
{
    // Next to the edge the filter gives 4 across, so the stroke is 1 - 4 = -3: the black
    // pixel keeps its black, the white one its white; elsewhere the stroke is 1 (paper).
    startWithPage(kPencil, edgePicture({0, 0, 0, 255}, {255, 255, 255, 255}), kOnePixelLines);
    const Picture out = render();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 100; ++x)
            EXPECT_PIXEL_NEAR(out, x, y, (x == 49 ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255}));
}

struct PencilCase {
    const char* name;
    int dark;                // grey level on the dark side of the edge
    const char* pencil;      // the pencil colour set, or none for the page's blue
    double red, green, blue; // that colour
};

void PrintTo(const PencilCase& c, std::ostream* os) { *os << c.name; }

class ColoredPencilTest : public GpuPluginTest, public ::testing::WithParamInterface<PencilCase> {};

TEST_P(ColoredPencilTest, ThePencilColourIsAddedBelowNinetyPercentOnly)
{
    // A grey g to white: on the dark side the stroke is 1 - 4 (1 - g), below g, so the
    // drawing is the grey itself; its luma g goes to all four channels and, when g is below
    // 0.9, the pencil colour is added to red, green and blue. That translucent pixel (alpha
    // g) is laid over the grey input: a channel c becomes min(1, c) x g + g x (1 - g).
    // Paper (luma 1) gets no colour.
    const PencilCase& c = GetParam();
    std::vector<std::string> settings = kOnePixelLines;
    settings.push_back(assign(pencil::kColouredPencil, "true"));
    if (c.pencil)
        settings.push_back(assign(pencil::kPencilColour, c.pencil));
    startWithPage(kPencil, edgePicture({c.dark, c.dark, c.dark, 255}, {255, 255, 255, 255}), settings);
    const Picture out = render();
    const double g = c.dark / 255.0;
    auto over = [g](double added) { return level(std::min(1.0, g < 0.9 ? g + added : g) * g + g * (1.0 - g)); };
    const Rgba drawn{over(c.red), over(c.green), over(c.blue), 255};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 100; ++x)
            EXPECT_PIXEL_NEAR(out, x, y, (x == 49 ? drawn : Rgba{255, 255, 255, 255}));
}

INSTANTIATE_TEST_SUITE_P(DarkSide, ColoredPencilTest,
                         ::testing::Values(PencilCase{"MidGreyPageBlue", 128, nullptr, 0, 0, 1},
                                           PencilCase{"MidGreyMixedColour", 128, "0.2,0.4,1", 0.2, 0.4, 1},
                                           PencilCase{"LightGreyNoColour", 242, "0.2,0.4,1", 0.2, 0.4, 1}),
                         [](const ::testing::TestParamInfo<PencilCase>& info) { return info.param.name; });

TEST_F(PencilTest, ContrastPullsPaperTowardsGrey)
{
    startWithPage(
        kPencil, flatPicture(16, 8, {40, 80, 120, 255}),
        {assign(pencil::kLineThickness, "0"), assign(pencil::kContrast, "50"), assign(pencil::kColourWash, "false")});
    const Picture out = render();
    const int paper = level(0.62 * 0.5 + 0.5); // 0.81
    EXPECT_PIXEL_NEAR(out, 3, 2, (Rgba{paper, paper, paper, 255}));
    EXPECT_PIXEL_NEAR(out, 15, 7, (Rgba{paper, paper, paper, 255}));
}

TEST_F(PencilTest, TheColourWashTintsPaperWithTheBlurredColours)
{
    // Pure red: the blur is red, its chroma (1 - 0.299, -0.299, -0.299, 1) is added to
    // white paper: (1.701, 0.701, 0.701, 2), stored as (1, 0.701, 0.701, 1).
    startWithPage(kPencil, flatPicture(16, 8, {255, 0, 0, 255}),
                  {assign(pencil::kLineThickness, "0"), assign(pencil::kContrast, "100"),
                   assign(pencil::kColourWash, "true"), assign(pencil::kColourStrength, "100")});
    const Picture out = render();
    const int tint = level(1.0 - 0.299);
    for (int y = 0; y < 8; y += 3)
        for (int x = 0; x < 16; x += 5)
            EXPECT_PIXEL_NEAR(out, x, y, (Rgba{255, tint, tint, 255}));
}

} // namespace
} // namespace neighbourhoodtest

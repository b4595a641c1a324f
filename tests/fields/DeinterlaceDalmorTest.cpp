// The half-line deinterlace plug-in through the stand-in host on llvmpipe: every covered
// output line is the mean of an input line and the line below it (within a level), the
// picture moves up by half a line, the line the rectangle leaves uncovered keeps the
// input or takes the clear colour, "BackAlpha" is held within 0..255, and "64BitColor"
// averages 16-bit samples.
#include <gtest/gtest.h>

#include <string>

#include "DeinterlaceDalmorKeys.h"
#include "FieldsCommandLine.h"
#include "PluginHostTest.h"
#include "KeyAssignment.h"

using namespace lxplugintest;
namespace dalmor = allplugins::dalmor;

namespace {

constexpr const char* kPlugin = "Lumivex_LXDeinterlaceDalmor";
constexpr int kWidth = 8;
constexpr int kHeight = 16;

// Rows of one grey level each (columns alike), alpha as given.
Picture rowsOfLevels(const std::vector<int>& levels, int alpha = 255)
{
    Picture p(kWidth, static_cast<int>(levels.size()), false);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < kWidth; ++x)
            setPixel(p, x, y, Rgba{levels[y], levels[y], levels[y], alpha});
    return p;
}

// The mean of two levels with the rounding left open: the test allows one level either way.
Rgba meanOf(Rgba a, Rgba b) { return Rgba{(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, (a.a + b.a) / 2}; }

class FieldsDalmor : public GpuPluginTest {
protected:
    Picture renderWith(Picture input, const std::vector<std::string>& settings = {})
    {
        start(kPlugin, std::move(input), true, settings);
        return render();
    }
};

} // namespace

TEST_F(FieldsDalmor, EveryCoveredLineIsTheMeanOfItselfAndTheLineBelow)
{
    // Fields of white and black; a ramp with steps of both parities; colour and alpha.
    std::vector<int> fields, ramp;
    for (int y = 0; y < kHeight; ++y) {
        fields.push_back(y % 2 == 0 ? 255 : 0);
        ramp.push_back(7 + y * 15 + (y % 3));
    }
    Picture coloured(kWidth, kHeight, false);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            setPixel(coloured, x, y, Rgba{(y * 37 + x * 11) % 256, (y * 91) % 256, 255 - y * 13, 255});

    for (const Picture& input : {rowsOfLevels(fields), rowsOfLevels(ramp), coloured}) {
        const Picture out = renderWith(input);
        for (int y = 0; y + 1 < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                EXPECT_PIXEL_NEAR(out, x, y, meanOf(pixelOf(input, x, y), pixelOf(input, x, y + 1)));
        // The last line is the one the rectangle leaves uncovered: it keeps the input.
        for (int x = 0; x < kWidth; ++x)
            EXPECT_PIXEL_NEAR(out, x, kHeight - 1, pixelOf(input, x, kHeight - 1));
    }
}

TEST_F(FieldsDalmor, AlphaIsAveragedLikeColourWhenTheOutputStartsClear)
{
    // With the source kept, a picture that is not opaque would be laid over itself; on a
    // transparent output the averaged picture shows alone.
    Picture translucent(kWidth, kHeight, false);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            setPixel(translucent, x, y, Rgba{(y * 37 + x * 11) % 256, (y * 91) % 256, 255 - y * 13, 80 + y * 11});
    const Picture out = renderWith(translucent, {lxtest::assign(dalmor::kSourceOn, "false")});
    for (int y = 0; y + 1 < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            EXPECT_PIXEL_NEAR(out, x, y, meanOf(pixelOf(translucent, x, y), pixelOf(translucent, x, y + 1)));
}

TEST_F(FieldsDalmor, WithoutVerticalDetailTheFrameStaysAndAnEdgeMovesUpHalfALine)
{
    Picture columns(kWidth, kHeight, false);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            setPixel(columns, x, y, Rgba{x * 30, 255 - x * 20, 60, 255});
    const Picture same = renderWith(columns);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            EXPECT_PIXEL_NEAR(same, x, y, pixelOf(columns, x, y));

    // An edge between input lines 9 and 10 shows on line 9 as the mean of both sides.
    std::vector<int> edge(kHeight, 40);
    for (int y = 10; y < kHeight; ++y)
        edge[y] = 200;
    const Picture moved = renderWith(rowsOfLevels(edge));
    for (int y = 0; y < kHeight; ++y) {
        const int level = y < 9 ? 40 : y == 9 ? 120 : 200;
        EXPECT_PIXEL_NEAR(moved, 3, y, (Rgba{level, level, level, 255}));
    }
}

TEST_F(FieldsDalmor, WithoutTheSourceTheUncoveredLineTakesTheClearColourWithItsAlphaHeld)
{
    std::vector<int> fields;
    for (int y = 0; y < kHeight; ++y)
        fields.push_back(y % 2 == 0 ? 250 : 10);
    const struct {
        const char* backAlpha;
        int alpha;
    } cases[] = {{"0", 0}, {"100.7", 100}, {"255", 255}, {"300", 255}, {"-5", 0}, {"1e12", 255}};
    for (const auto& c : cases) {
        const Picture out = renderWith(rowsOfLevels(fields), {lxtest::assign(dalmor::kSourceOn, "false"),
                                                              lxtest::assign(dalmor::kBackAlpha, c.backAlpha)});
        SCOPED_TRACE(std::string("BackAlpha ") + c.backAlpha);
        EXPECT_PIXEL_NEAR(out, 2, 0, (Rgba{130, 130, 130, 255}));
        const Rgba last = pixelOf(out, 2, kHeight - 1);
        EXPECT_EQ(last.a, c.alpha) << c.backAlpha;
        if (c.alpha > 0) {
            EXPECT_EQ(last.r + last.g + last.b, 0) << c.backAlpha;
        }
    }
}

TEST_F(FieldsDalmor, SixteenBitColourAveragesSixteenBitSamples)
{
    // Levels that 8 bits cannot tell apart: a misread or 8-bit path gives 0 or 257 steps.
    Picture input(kWidth, kHeight, true);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint16_t* p = input.row16(y) + x * 4;
            p[0] = p[1] = p[2] = static_cast<uint16_t>(y % 2 == 0 ? 30000 : 30100);
            p[3] = 65535;
        }
    const Picture out = renderWith(input, {lxtest::assign(dalmor::kSixteenBit, "true")});
    ASSERT_TRUE(out.isSixteenBit());
    for (int y = 0; y + 1 < kHeight; ++y) {
        uint16_t s[4];
        out.pixel16(4, y, s);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(s[c], 30050, 16) << "sample " << c << " of line " << y;
        EXPECT_EQ(s[3], 65535);
    }
}

TEST(FieldsDalmorCommandLine, APipedFrameOfTwoFieldsComesOutGrey)
{
    Picture input(6, 6, false);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            setPixel(input, x, y, y % 2 == 0 ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 255});
    const fieldstest::CommandLineFrame out = fieldstest::renderThroughCommandLine(kPlugin, input);
    ASSERT_EQ(out.run.status, 0) << out.run.err;
    for (int y = 0; y < 5; ++y)
        EXPECT_PIXEL_NEAR(out.picture, 1, y, (Rgba{127, 127, 127, 255}));
    EXPECT_PIXEL_NEAR(out.picture, 1, 5, (Rgba{0, 0, 0, 255}));
}

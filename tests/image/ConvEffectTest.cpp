#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "FakeService.h"
#include "ImageTestFrames.h"
#include "image/ConvEffect.h"

using namespace allplugins;
using lxtest::Frame;

namespace {

constexpr unsigned char kUnwritten = 0xEE;

const int kBox[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

EffectRegion wholeFrame(Frame& source, Frame& destination)
{
    return EffectRegion(TiledFrame{.source = source.data(),
                                   .destination = destination.data(),
                                   .width = source.width,
                                   .height = source.height,
                                   .pitch = source.pitch,
                                   .format = tplugin::kBufferRGBA8});
}

// One character per pixel of one byte: '.' not written, 'c' a copy of the source,
// '#' the computed value.
std::vector<std::string> pattern(const Frame& out, const Frame& source, int byte, unsigned char computed)
{
    std::vector<std::string> rows;
    for (int y = 0; y < out.height; ++y) {
        std::string row;
        for (int x = 0; x < out.width; ++x) {
            const unsigned char v = out.at(x, y, byte);
            row += v == kUnwritten ? '.' : v == source.at(x, y, byte) ? 'c' : v == computed ? '#' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// Runs the default kernel (a Laplacian: 50 over a flat area) over a flat frame of 90
// into a destination of unwritten markers and returns the pattern of byte 0.
std::vector<std::string> flatRun(ConvEffect& effect, int width, int height, int fieldMode, int x = 0, int y = 0,
                                 int regionWidth = -1, int regionHeight = -1)
{
    Frame source(width, height);
    source.fill(90);
    Frame out(width, height);
    out.fill(kUnwritten);
    EffectRegion region = wholeFrame(source, out);
    region.fieldMode = fieldMode;
    region.x = x;
    region.y = y;
    if (regionWidth >= 0)
        region.regionWidth = regionWidth;
    if (regionHeight >= 0)
        region.regionHeight = regionHeight;
    effect.apply(region);
    return pattern(out, source, 0, 50);
}

ConvEffect fiveByFiveLaplacian()
{
    // Sums to 0 like the default kernel, so a flat area gives the bias, 50.
    int k[25] = {};
    k[7] = k[11] = k[13] = k[17] = 1;
    k[12] = -4;
    ConvEffect effect;
    effect.setKernel(ConvKernel(k, 5, 1, 50));
    return effect;
}

using Rows = std::vector<std::string>;

} // namespace

TEST(ImageConvEffect, DefaultKernelIsTheLaplacianWithBias50)
{
    ConvEffect effect;
    const ConvKernel& k = effect.kernel();
    ASSERT_EQ(k.size(), 3);
    const int expected[9] = {0, 1, 0, 1, -4, 1, 0, 1, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(k.coefficients()[i], expected[i]);
    EXPECT_EQ(k.divisor(), 1);
    EXPECT_EQ(k.bias(), 50);
    for (int b = 0; b < 4; ++b)
        EXPECT_TRUE(effect.channelEnabled(b));
}

TEST(ImageConvEffect, KernelCopiesAreDeepAndSelfAssignmentKeepsCoefficients)
{
    const int a[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    ConvKernel kernel(a, 3, 45, 7);
    ConvKernel& same = kernel;
    kernel = same;
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(kernel.coefficients()[i], a[i]);
    EXPECT_EQ(kernel.divisor(), 45);
    EXPECT_EQ(kernel.bias(), 7);

    ConvKernel copy(kernel);
    ConvEffect effect;
    ConvKernel& held = effect.setKernel(kernel);
    kernel.set(kBox, 3, 9, 0);
    EXPECT_EQ(copy.coefficients()[0], 1);
    EXPECT_EQ(copy.coefficients()[8], 9);
    EXPECT_EQ(held.coefficients()[8], 9);
    EXPECT_EQ(&held, &effect.kernel());
    EXPECT_EQ(effect.kernel().divisor(), 45);

    kernel.release();
    EXPECT_EQ(kernel.size(), 0);
}

TEST(ImageConvEffect, ThreeByThreeFrameModeCopiesEdgeRowsAndSkipsEdgeColumns)
{
    ConvEffect effect;
    EXPECT_EQ(flatRun(effect, 6, 5, kFieldWhole), (Rows{".cccc.", ".####.", ".####.", ".####.", ".cccc."}));
    // A region: only its own columns and rows, edge rules still by frame row and column.
    EXPECT_EQ(flatRun(effect, 6, 5, kFieldWhole, 2, 1, 2, 2), (Rows{"......", "..##..", "..##..", "......", "......"}));
    EXPECT_EQ(flatRun(effect, 6, 5, kFieldWhole, 0, 0, 3, 2), (Rows{".cc...", ".##...", "......", "......", "......"}));
    EXPECT_EQ(flatRun(effect, 6, 5, kFieldWhole, 4, 3, 2, 2), (Rows{"......", "......", "......", "....#.", "....c."}));
}

TEST(ImageConvEffect, ThreeByThreeFieldModesWriteOnlyTheirRows)
{
    ConvEffect effect;
    EXPECT_EQ(flatRun(effect, 5, 7, kFieldEven), (Rows{".ccc.", ".....", ".###.", ".....", ".###.", ".....", ".ccc."}));
    EXPECT_EQ(flatRun(effect, 5, 7, kFieldOdd), (Rows{".....", ".ccc.", ".....", ".###.", ".....", ".ccc.", "....."}));
    EXPECT_EQ(flatRun(effect, 5, 8, kFieldEven),
              (Rows{".ccc.", ".....", ".###.", ".....", ".###.", ".....", ".ccc.", "....."}));
}

TEST(ImageConvEffect, FiveByFiveSkipsTwoRowsAndColumnsAtEachEdge)
{
    ConvEffect effect = fiveByFiveLaplacian();
    EXPECT_EQ(flatRun(effect, 7, 6, kFieldWhole),
              (Rows{".......", ".......", "..###..", "..###..", ".......", "......."}));
}

TEST(ImageConvEffect, FiveByFiveFieldModes)
{
    ConvEffect effect = fiveByFiveLaplacian();
    Rows onlyRow5(10, "......");
    onlyRow5[5] = "..##..";
    EXPECT_EQ(flatRun(effect, 6, 10, kFieldOdd), onlyRow5);
    Rows onlyRow4(10, "......");
    onlyRow4[4] = "..##..";
    EXPECT_EQ(flatRun(effect, 6, 10, kFieldEven), onlyRow4);
}

TEST(ImageConvEffect, ChannelFlagsGovernTheThreeAndFiveByFivePaths)
{
    for (int size : {3, 5}) {
        const int h = size / 2;
        for (bool inPlace : {false, true}) {
            ConvEffect effect = size == 3 ? ConvEffect() : fiveByFiveLaplacian();
            Frame source(8, 8);
            source.fill(90);
            Frame out(8, 8);
            out.fill(kUnwritten);
            Frame& destination = inPlace ? source : out;
            const Frame before = destination;
            EffectRegion region = wholeFrame(source, destination);

            effect.setChannels(false, false, false, false);
            effect.apply(region);
            EXPECT_EQ(destination.bytes, before.bytes) << size << (inPlace ? " in place" : "");

            effect.setChannels(false, true, false, true);
            effect.apply(region);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    EXPECT_EQ(destination.at(x, y, 0), before.at(x, y, 0));
                    EXPECT_EQ(destination.at(x, y, 2), before.at(x, y, 2));
                    EXPECT_EQ(destination.at(x, y, 1), destination.at(x, y, 3));
                    // Out of place every interior pixel is 50; in place only the first
                    // one is, as the later ones see it among their neighbours.
                    const bool interior = x >= h && x < 8 - h && y >= h && y < 8 - h;
                    if (interior && (!inPlace || (x == h && y == h))) {
                        EXPECT_EQ(destination.at(x, y, 3), 50) << size << " " << x << "," << y;
                    }
                }
            // Its right-hand neighbour: 50 + 3 x 90 - 4 x 90 + 50 = 10 in place.
            EXPECT_EQ(destination.at(h + 1, h, 3), inPlace ? 10 : 50);
        }
    }
}

TEST(ImageConvEffect, GeneralPathWritesAllBytesInsideTheHalfWidth)
{
    Frame source(9, 8);
    source.randomise(3);
    Frame out(9, 8);
    out.fill(kUnwritten);

    // 1 x 1: every pixel of the frame, channel flags ignored.
    ConvEffect single;
    const int three[1] = {3};
    single.setKernel(ConvKernel(three, 1, 2, 1));
    single.setChannels(false, false, false, false);
    EffectRegion region = wholeFrame(source, out);
    single.apply(region);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 9; ++x)
            for (int b = 0; b < 4; ++b) {
                const int expected = std::min(255, 3 * source.at(x, y, b) / 2 + 1);
                ASSERT_EQ(out.at(x, y, b), expected);
            }

    // 7 x 7 of ones / 49 over a flat frame: rows 3..4 and columns 3..5 only.
    source.fill(90);
    out.fill(kUnwritten);
    std::vector<int> ones(49, 1);
    ConvEffect seven;
    seven.setKernel(ConvKernel(ones.data(), 7, 49, 0));
    seven.setChannels(false, false, false, true);
    seven.apply(region);
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(pattern(out, source, b, 90), (Rows{".........", ".........", ".........", "...ccc...", "...ccc...",
                                                     ".........", ".........", "........."}));
}

struct ArithmeticCase {
    const char* name;
    int centre;
    int divisor;
    int bias;
    unsigned char value;
    unsigned char expected;
};

// A kernel with only its centre set, over a flat frame: the interior value shows the
// arithmetic, in the 16-bit lanes (small sums) and the exact path (large ones).
TEST(ImageConvEffect, DivisionTruncatesTowardZeroAndResultsClamp)
{
    const ArithmeticCase cases[] = {
        {"negative sum truncates toward zero", -7, 2, 10, 1, 7},
        {"negative divisor", 7, -2, 10, 1, 7},
        {"both negative", -7, -2, 10, 1, 13},
        {"above 255 clamps", 5, 1, 0, 100, 255},
        {"below 0 clamps", -1, 1, 0, 50, 0},
        {"bias after division", 3, 4, -20, 255, 171},
        {"large sum, exact path", 100, 99, 0, 200, 202},
        {"large negative sum truncates", -100, 7, 3000, 200, 143},
        {"divisor larger than any sum", 1, 20000, 5, 255, 5},
        {"divisor 0 divides by 1", 1, 0, 2, 9, 11},
    };
    for (int size : {3, 5}) {
        for (const ArithmeticCase& c : cases) {
            std::vector<int> k(size * size, 0);
            k[size * size / 2] = c.centre;
            ConvEffect effect;
            effect.setKernel(ConvKernel(k.data(), size, c.divisor, c.bias));
            Frame source(7, 7);
            source.fill(c.value);
            Frame out(7, 7);
            EffectRegion region = wholeFrame(source, out);
            effect.apply(region);
            for (int b = 0; b < 4; ++b)
                EXPECT_EQ(out.at(3, 3, b), c.expected) << c.name << ", " << size << " x " << size;
        }
    }
}

TEST(ImageConvEffect, KernelIsACorrelationNotFlipped)
{
    Frame source(9, 9);
    source.randomise(5);
    {
        int k[9] = {};
        k[0] = 1; // top left weighs the pixel above and to the left
        ConvEffect effect;
        effect.setKernel(ConvKernel(k, 3, 1, 0));
        Frame out(9, 9);
        EffectRegion region = wholeFrame(source, out);
        effect.apply(region);
        for (int y = 1; y < 8; ++y)
            for (int x = 1; x < 8; ++x)
                for (int b = 0; b < 4; ++b)
                    ASSERT_EQ(out.at(x, y, b), source.at(x - 1, y - 1, b));
        // In a field the row above is the field's previous row, two rows up.
        std::vector<int> up(9, 0);
        up[1] = 1;
        effect.setKernel(ConvKernel(up.data(), 3, 1, 0));
        region.fieldMode = kFieldOdd;
        effect.apply(region);
        EXPECT_EQ(out.at(4, 3, 2), source.at(4, 1, 2));
        EXPECT_EQ(out.at(4, 5, 0), source.at(4, 3, 0));
    }
    {
        int k[25] = {};
        k[4] = 1; // row 0, column 4: two rows up, two columns right
        ConvEffect effect;
        effect.setKernel(ConvKernel(k, 5, 1, 0));
        Frame out(9, 9);
        EffectRegion region = wholeFrame(source, out);
        effect.apply(region);
        for (int y = 2; y < 7; ++y)
            for (int x = 2; x < 7; ++x)
                for (int b = 0; b < 4; ++b)
                    ASSERT_EQ(out.at(x, y, b), source.at(x + 2, y - 2, b));
    }
}

TEST(ImageConvEffect, BoxBlurSpreadsABrightByte)
{
    ConvEffect effect;
    effect.setKernel(ConvKernel(kBox, 3, 9, 0));
    Frame source(5, 5);
    source.at(2, 2, 1) = 255;
    Frame out(5, 5);
    EffectRegion region = wholeFrame(source, out);
    effect.apply(region);
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x) {
            EXPECT_EQ(out.at(x, y, 1), 28);
            EXPECT_EQ(out.at(x, y, 0), 0);
        }

    // Flat areas stay flat.
    source.fill(77);
    effect.apply(region);
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x)
            EXPECT_EQ(out.at(x, y, 3), 77);
}

// In place each pixel sees the new values above and to its left: worked by hand.
TEST(ImageConvEffect, InPlaceBoxBlurSpreadsDownAndRight)
{
    const unsigned char expected[3][3] = {{28, 31, 31}, {34, 42, 11}, {8, 10, 7}};
    for (bool alphaOnly : {false, true}) {
        ConvEffect effect;
        effect.setKernel(ConvKernel(kBox, 3, 9, 0));
        if (alphaOnly)
            effect.setChannels(false, false, false, true);
        Frame frame(5, 5);
        for (int b = 0; b < 4; ++b)
            frame.at(2, 2, b) = 255;
        EffectRegion region = wholeFrame(frame, frame);
        effect.apply(region);
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x) {
                EXPECT_EQ(frame.at(x, y, 3), expected[y - 1][x - 1]) << x << "," << y;
                const unsigned char colour = alphaOnly ? (x == 2 && y == 2 ? 255 : 0) : expected[y - 1][x - 1];
                EXPECT_EQ(frame.at(x, y, 0), colour) << x << "," << y;
            }
    }
}

// Random kernels against the formula itself, evaluated per pixel:
// clamp(trunc(sum of k(r, c) x sample(x + c - h, y + r - h) / divisor) + bias).
TEST(ImageConvEffect, MatchesTheFormulaForRandomKernels)
{
    std::mt19937 random(2024);
    const int divisors[] = {1, 2, 3, 5, 7, 9, 16, 33, 100, 255, 1000, 4095, 16383, -1, -3, -9, -200};
    for (int trial = 0; trial < 400; ++trial) {
        const int size = trial % 2 ? 3 : 5;
        const int h = size / 2;
        // small: 16-bit lanes; large: 32-bit lanes; huge (sums past 32 bits): exact path
        const int range = trial % 4 < 2 ? 3 : trial % 8 < 6 ? 200 : 20000000;
        std::vector<int> k(size * size);
        for (int& c : k)
            c = static_cast<int>(random() % (2 * range + 1)) - range;
        const int divisor = divisors[random() % std::size(divisors)];
        const int bias = static_cast<int>(random() % 601) - 300;

        Frame source(40, 11); // wide enough for the vector blocks and their tails
        source.randomise(trial);
        if (trial % 3 == 0)
            for (auto& b : source.bytes)
                b = b & 1 ? 255 : 0; // extremes reach the largest sums
        Frame out(40, 11);
        ConvEffect effect;
        effect.setKernel(ConvKernel(k.data(), size, divisor, bias));
        EffectRegion region = wholeFrame(source, out);
        effect.apply(region);

        for (int y = h; y < 11 - h; ++y)
            for (int x = h; x < 40 - h; ++x)
                for (int b = 0; b < 4; ++b) {
                    long long sum = 0;
                    for (int r = 0; r < size; ++r)
                        for (int c = 0; c < size; ++c)
                            sum += static_cast<long long>(k[r * size + c]) * source.at(x + c - h, y + r - h, b);
                    long long value = sum / divisor + bias;
                    value = value < 0 ? 0 : value > 255 ? 255 : value;
                    ASSERT_EQ(out.at(x, y, b), value) << "trial " << trial << " at " << x << "," << y;
                }
    }
}

// In place, random kernels light enough for 16-bit lanes against the formula evaluated
// pixel after pixel in the order the operation walks (rows down, columns across), each
// sum reading the frame as it stands: the new values above and to the left. Rows longer
// than the runs the operation works in, and some channels switched off.
TEST(ImageConvEffect, InPlaceMatchesThePixelByPixelFormula)
{
    std::mt19937 random(77);
    for (int trial = 0; trial < 40; ++trial) {
        const int size = trial % 2 ? 3 : 5;
        const int h = size / 2;
        std::vector<int> k(size * size);
        for (int& c : k)
            c = static_cast<int>(random() % 7) - 3;
        const int divisors[] = {1, 3, 7, 20, -5};
        const int divisor = divisors[random() % std::size(divisors)];
        const int bias = static_cast<int>(random() % 101) - 50;
        bool enabled[4];
        for (bool& e : enabled)
            e = random() % 4 != 0;

        const int width = 300 + trial, height = 7;
        Frame frame(width, height);
        frame.randomise(100 + trial);
        Frame expected = frame;
        for (int y = h; y < height - h; ++y)
            for (int x = h; x < width - h; ++x)
                for (int b = 0; b < 4; ++b) {
                    if (!enabled[b])
                        continue;
                    long long sum = 0;
                    for (int r = 0; r < size; ++r)
                        for (int c = 0; c < size; ++c)
                            sum += static_cast<long long>(k[r * size + c]) * expected.at(x + c - h, y + r - h, b);
                    const long long value = sum / divisor + bias;
                    expected.at(x, y, b) = static_cast<unsigned char>(value < 0 ? 0 : value > 255 ? 255 : value);
                }

        ConvEffect effect;
        effect.setKernel(ConvKernel(k.data(), size, divisor, bias));
        effect.setChannels(enabled[0], enabled[1], enabled[2], enabled[3]);
        EffectRegion region = wholeFrame(frame, frame);
        effect.apply(region);
        ASSERT_EQ(frame.bytes, expected.bytes) << "trial " << trial;
    }
}

// In place in bands, as from a copy: every sample is the formula over the frame as it was
// before the call, whatever the cut into bands, on the rows and columns the kernel covers
// whole (within a field: its own rows, two apart); every other byte, and every byte of a
// channel switched off, keeps its value. Bands of odd heights start on either field's rows,
// and the heavier kernels take the 32-bit, exact and general paths.
TEST(ImageConvEffect, InPlaceInBandsReadsTheFrameAsItWasBeforeTheCall)
{
    struct Case {
        int size;
        int range; // coefficients in -range..range
        int divisor;
        int width, height;
    };
    const Case cases[] = {
        {3, 3, 3, 37, 150}, {5, 3, 7, 41, 131}, {3, 200, 9, 23, 97}, {5, 20000000, 5, 19, 70}, {7, 2, 4, 29, 67},
    };
    std::mt19937 random(515);
    for (const Case& c : cases) {
        std::vector<int> k(static_cast<size_t>(c.size * c.size));
        for (int& v : k)
            v = static_cast<int>(random() % (2 * c.range + 1)) - c.range;
        const int bias = static_cast<int>(random() % 61) - 30;
        const int h = c.size / 2;
        // Kernels of other sizes ignore the field mode and the channel flags.
        const bool fields = c.size == 3 || c.size == 5;
        for (int fieldMode : {kFieldWhole, kFieldOdd, kFieldEven})
            for (int workers : {1, 2, 3, 8, 13}) {
                const bool allChannels = workers != 3; // three workers with green and alpha off
                SCOPED_TRACE(std::to_string(c.size) + "x" + std::to_string(c.size) + " field mode " +
                             std::to_string(fieldMode) + ", " + std::to_string(workers) + " workers" +
                             (allChannels ? "" : ", green and alpha off"));
                lxtest::ScopedFakeService service(workers);
                Frame frame(c.width, c.height);
                frame.randomise(static_cast<unsigned>(c.size * 100 + fieldMode * 10 + workers));
                const Frame before = frame;
                ConvEffect effect;
                effect.setKernel(ConvKernel(k.data(), c.size, c.divisor, bias));
                if (!allChannels)
                    effect.setChannels(true, false, true, false);
                effect.applyInBands(TiledFrame{.source = frame.data(),
                                               .destination = frame.data(),
                                               .width = c.width,
                                               .height = c.height,
                                               .pitch = frame.pitch,
                                               .format = tplugin::kBufferRGBA8},
                                    fieldMode);

                const bool inField = fields && fieldMode != kFieldWhole;
                const int step = inField ? 2 : 1;
                for (int y = 0; y < c.height; ++y) {
                    const bool rowOfField = !inField || (y % 2 == 1) == (fieldMode == kFieldOdd);
                    for (int x = 0; x < c.width; ++x)
                        for (int b = 0; b < 4; ++b) {
                            const bool covered = rowOfField && y - h * step >= 0 && y + h * step < c.height &&
                                                 x - h >= 0 && x + h < c.width;
                            const bool enabled = allChannels || !fields || b == 0 || b == 2;
                            long long expected = before.at(x, y, b);
                            if (covered && enabled) {
                                long long sum = 0;
                                for (int r = 0; r < c.size; ++r)
                                    for (int col = 0; col < c.size; ++col)
                                        sum += static_cast<long long>(k[static_cast<size_t>(r * c.size + col)]) *
                                               before.at(x + col - h, y + (r - h) * step, b);
                                expected = std::clamp(sum / c.divisor + bias, 0LL, 255LL);
                            }
                            ASSERT_EQ(frame.at(x, y, b), expected) << "at " << x << "," << y << " byte " << b;
                        }
                }
            }
    }
}

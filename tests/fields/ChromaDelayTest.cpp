// The chroma delay plug-in through the stand-in host: the colour of each pixel after a
// delay (its sign, its truncation, delays as wide as the frame and wider), "justY", the
// first and last rows, and a run through the command line. The host hands the plug-in
// 8-bit Y'CbCr after BT.709 with full-range quantisation and turns changed pixels back
// into RGB; the expected pixels go the same way through a model of those formulas written
// here in double precision, so they may differ from the host's single-precision ones by a
// level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "ChromaDelayKeys.h"
#include "PluginHostTest.h"
#include "FieldsCommandLine.h"
#include "KeyAssignment.h"

using namespace lxplugintest;
namespace chromadelay = allplugins::chromadelay;

namespace {

constexpr double kKr = 0.2126, kKb = 0.0722, kKg = 1.0 - kKr - kKb;

int roundByte(double v) { return static_cast<int>(std::floor(std::clamp(v, 0.0, 255.0) + 0.5)); }

struct YCbCr {
    int y, cb, cr;
};

YCbCr toYCbCr(const uint8_t* bgra)
{
    const double b = bgra[0], g = bgra[1], r = bgra[2];
    const double y = kKr * r + kKg * g + kKb * b;
    return {roundByte(y), roundByte(128.0 + (b - y) / (2.0 * (1.0 - kKb))),
            roundByte(128.0 + (r - y) / (2.0 * (1.0 - kKr)))};
}

// Blue, green, red of a Y'CbCr pixel.
void toBgr(YCbCr c, int out[3])
{
    const double pb = c.cb - 128.0, pr = c.cr - 128.0;
    out[2] = roundByte(c.y + 2.0 * (1.0 - kKr) * pr);
    out[1] = roundByte(c.y - (kKr * 2.0 * (1.0 - kKr) / kKg) * pr - (kKb * 2.0 * (1.0 - kKb) / kKg) * pb);
    out[0] = roundByte(c.y + 2.0 * (1.0 - kKb) * pb);
}

// Checks the output against the input: rows 0 and H - 1 unchanged, and on the other rows
// pixel x holding its own luma with the colour of pixel colourFrom(x) (or none, -1), each
// sample within `levels` of the model's.
template <typename ColourFrom>
void expectColourMoved(const Picture& in, const Picture& out, ColourFrom colourFrom, const std::string& what,
                       int levels = 1)
{
    ASSERT_EQ(out.width(), in.width());
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            const uint8_t* was = in.row8(y) + x * 4;
            const uint8_t* now = out.row8(y) + x * 4;
            const int from = colourFrom(x);
            const YCbCr own = toYCbCr(was);
            YCbCr expected = own;
            if (from >= 0) {
                const YCbCr source = toYCbCr(in.row8(y) + from * 4);
                expected.cb = source.cb;
                expected.cr = source.cr;
            } else {
                expected.cb = expected.cr = 128;
            }
            const bool edgeRow = y == 0 || y == in.height() - 1;
            EXPECT_EQ(now[3], was[3]) << what << ": alpha at " << x << "," << y;
            if (edgeRow || (expected.cb == own.cb && expected.cr == own.cr)) {
                // Untouched pixels come back exactly.
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(now[c], was[c]) << what << ": sample " << c << " at " << x << "," << y;
                continue;
            }
            int bgr[3];
            toBgr(expected, bgr);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(now[c], bgr[c], levels) << what << ": sample " << c << " at " << x << "," << y;
        }
}

class FieldsChromaDelay : public PluginHostTest {
protected:
    static constexpr int kWidth = 11;
    // Colours of every kind, opaque and not, one row apart from the next.
    static Picture colourPicture() { return randomPicture(kWidth, 5, 17); }
};

} // namespace

TEST_F(FieldsChromaDelay, APositiveDelayMovesTheColourRightTruncatedAndHeldAtTheRowEnds)
{
    const Picture input = colourPicture();
    // Pixel x takes the colour of pixel x - shift, the column held within the row.
    const struct {
        float delay;
        int shift;
    } cases[] = {
        {3.0f, 3},   {-3.0f, -3},   {2.9f, 2},          {-2.9f, -2},           {0.0f, 0},
        {-0.5f, 0},  {1.0f, 1},     {10.0f, 10},        {11.0f, 11},           {-11.0f, -11}, // as wide as the row
        {50.0f, 50}, {-50.0f, -50}, {1e9f, 1000000000}, {-1e30f, -2000000000},                // beyond the page's range
    };
    for (const auto& c : cases) {
        start(LX_CHROMADELAY_PLUGIN, input);
        setFloat(chromadelay::kDelay, c.delay);
        const Picture out = session->render(1);
        expectColourMoved(
            input, out,
            [&](int x) {
                return static_cast<int>(std::clamp<long long>(x - static_cast<long long>(c.shift), 0, kWidth - 1));
            },
            "delay " + std::to_string(c.delay));
    }
}

TEST_F(FieldsChromaDelay, JustYTakesTheColourOutOfEveryRowButTheFirstAndLastWhateverTheDelay)
{
    const Picture input = colourPicture();
    for (float delay : {0.0f, 4.0f, -7.0f}) {
        start(LX_CHROMADELAY_PLUGIN, input);
        setFloat(chromadelay::kDelay, delay);
        setBool(chromadelay::kLumaOnly, true);
        expectColourMoved(
            input, session->render(1), [](int) { return -1; }, "justY, delay " + std::to_string(delay));
    }
}

TEST_F(FieldsChromaDelay, FramesOfFewerThanThreeRowsAndTheFallbacksKeepTheInput)
{
    for (int height : {1, 2}) {
        const Picture input = randomPicture(6, height, 3);
        start(LX_CHROMADELAY_PLUGIN, input);
        setFloat(chromadelay::kDelay, 2.0f);
        setBool(chromadelay::kLumaOnly, true);
        EXPECT_EQ(renderBytes(), bytesOf(input)) << height;
    }
    // Nothing stored: no delay, colour kept.
    const Picture input = colourPicture();
    start(LX_CHROMADELAY_PLUGIN, input);
    EXPECT_EQ(renderBytes(), bytesOf(input));
}

TEST(FieldsChromaDelayCommandLine, ThePageStartsWithoutDelayAndASetDelayMovesTheColour)
{
    const Picture input = randomPicture(12, 4, 5);
    const fieldstest::CommandLineFrame unchanged = fieldstest::renderThroughCommandLine(LX_CHROMADELAY_PLUGIN, input);
    ASSERT_EQ(unchanged.run.status, 0) << unchanged.run.err;
    EXPECT_EQ(bytesOf(unchanged.picture), bytesOf(input));

    const fieldstest::CommandLineFrame moved = fieldstest::renderThroughCommandLine(
        LX_CHROMADELAY_PLUGIN, input, "--set " + lxtest::assign(chromadelay::kDelay, "-2"));
    ASSERT_EQ(moved.run.status, 0) << moved.run.err;
    expectColourMoved(
        input, moved.picture, [](int x) { return std::min(x + 2, 11); }, "delay -2");

    const fieldstest::CommandLineFrame grey = fieldstest::renderThroughCommandLine(
        LX_CHROMADELAY_PLUGIN, input, "--set " + lxtest::assign(chromadelay::kLumaOnly, "true"));
    ASSERT_EQ(grey.run.status, 0) << grey.run.err;
    expectColourMoved(
        input, grey.picture, [](int) { return -1; }, "justY");
}

// A frame wide enough to be moved many pixels at a time, and high enough to be cut into
// bands of rows for the host's workers: the colour lands where the model says, and the
// frame is the same whatever the worker count.
TEST(FieldsChromaDelayCommandLine, WideFramesMoveTheSameWithEveryWorkerCount)
{
    constexpr int kWide = 83, kHigh = 70;
    // Muted colours on mid greys: any pixel's colour on any other's brightness stays
    // within RGB. Over this many pixels some Cb or Cr lies so near a half level that the
    // host's single precision rounds it the other way: red or blue then move by up to
    // 1.86 levels (the weight of Cr in red, of Cb in blue), hence 2 levels' leeway.
    Picture input(kWide, kHigh, false);
    std::mt19937 random(29);
    for (size_t i = 0; i < input.byteCount(); i += 4) {
        const int grey = 64 + static_cast<int>(random() % 128);
        for (int c = 0; c < 3; ++c)
            input.bytes()[i + c] = static_cast<uint8_t>(grey + static_cast<int>(random() % 49) - 24);
        input.bytes()[i + 3] = static_cast<uint8_t>(random() & 0xFF);
    }
    const struct {
        std::string settings;
        int shift; // pixel x takes the colour of pixel x - shift
        bool noColour;
    } cases[] = {
        {lxtest::assign(chromadelay::kDelay, "5"), 5, false},
        {lxtest::assign(chromadelay::kDelay, "-5"), -5, false},
        {lxtest::assign(chromadelay::kDelay, "16"), 16, false},
        {lxtest::assign(chromadelay::kDelay, "-37.9"), -37, false},
        {lxtest::assign(chromadelay::kLumaOnly, "true"), 0, true},
    };
    for (const auto& c : cases) {
        const fieldstest::CommandLineFrame one = fieldstest::renderThroughCommandLine(
            LX_CHROMADELAY_PLUGIN, input, "--threads 1 --set " + c.settings);
        ASSERT_EQ(one.run.status, 0) << one.run.err;
        expectColourMoved(
            input, one.picture, [&](int x) { return c.noColour ? -1 : std::clamp(x - c.shift, 0, kWide - 1); },
            c.settings, 2);
        for (int threads : {2, 3, 8}) {
            const fieldstest::CommandLineFrame many = fieldstest::renderThroughCommandLine(
                LX_CHROMADELAY_PLUGIN, input, "--threads " + std::to_string(threads) + " --set " + c.settings);
            ASSERT_EQ(many.run.status, 0) << many.run.err;
            EXPECT_EQ(bytesOf(many.picture), bytesOf(one.picture)) << c.settings << " with " << threads << " workers";
        }
    }
}

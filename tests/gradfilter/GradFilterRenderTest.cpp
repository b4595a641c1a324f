// The graduated filter's frames through lxhost: every blend mode on a flat and a ramp input
// against a model of the drawing, the strength, crossed lines, where a line falls on the
// output, and the looks "negative" and "ND grad".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "GradFilterKeys.h"
#include "KeyAssignment.h"
#include "LxhostRunner.h"

namespace {
namespace gradfilter = allplugins::gradfilter;
using lxtest::assign;

const std::string kPlugin = std::string(LX_PLUGIN_DIR) + "/Lumivex_LXGradFilter.so";

// An 8-bit BGRA picture, rows top first.
struct Frame {
    int width = 0, height = 0;
    std::vector<uint8_t> bytes;

    const uint8_t* at(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
    uint8_t* at(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
};

Frame flatFrame(int width, int height, uint8_t r, uint8_t g, uint8_t b)
{
    Frame f{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = f.at(x, y);
            p[0] = b, p[1] = g, p[2] = r, p[3] = 255;
        }
    return f;
}

// Red rising left to right, green top to bottom, blue falling left to right; opaque.
Frame rampFrame(int width, int height)
{
    Frame f = flatFrame(width, height, 0, 0, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = f.at(x, y);
            const auto red = static_cast<uint8_t>(std::lround(255.0 * x / (width - 1)));
            p[2] = red;
            p[1] = static_cast<uint8_t>(std::lround(255.0 * y / (height - 1)));
            p[0] = static_cast<uint8_t>(255 - red);
        }
    return f;
}

std::string text(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

// Frames through lxhost (raw frames in and out: one output frame for each input frame),
// after the page is built and the sets are applied.
std::vector<Frame> renderThroughHost(const std::vector<Frame>& inputs, const std::vector<std::string>& sets)
{
    const Frame& first = inputs.front();
    const std::string count = std::to_string(inputs.size());
    const std::string size = std::to_string(first.width) + "x" + std::to_string(first.height);
    std::vector<std::string> args{"render", kPlugin, "--input", "-", "--size", size};
    args.insert(args.end(), {"--length", count, "--frames", "1-" + count, "--output", "-"});
    std::string stream;
    for (const Frame& f : inputs)
        stream.append(f.bytes.begin(), f.bytes.end());
    for (const std::string& s : sets)
        args.insert(args.end(), {"--set", s});
    const lxtest::LxhostRun run = lxtest::LxhostRunner().run(args, stream);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.size(), stream.size()) << run.err;
    std::vector<Frame> out;
    size_t at = 0;
    for (const Frame& f : inputs) {
        Frame o{f.width, f.height, std::vector<uint8_t>(f.bytes.size())};
        for (size_t i = 0; i < o.bytes.size() && at + i < run.out.size(); ++i)
            o.bytes[i] = static_cast<uint8_t>(run.out[at + i]);
        at += o.bytes.size();
        out.push_back(std::move(o));
    }
    return out;
}

Frame renderThroughHost(const Frame& input, const std::vector<std::string>& sets)
{
    return renderThroughHost(std::vector<Frame>{input}, sets).front();
}

// What the page's parameters hold for the drawing.
struct Settings {
    int mode = 1;
    double strength = 100;
    double topY = -15, bottomY = 10; // picture pixels from the centre, downward
    double colours[4][4] = {};       // r, g, b, alpha of the top edge, upper line, lower line, bottom edge

    std::vector<std::string> sets() const
    {
        std::vector<std::string> s{assign(gradfilter::kBlendMode, std::to_string(mode)),
                                   assign(gradfilter::kStrength, text(strength)),
                                   assign(std::wstring(gradfilter::kTopLine) + L".y", text(topY)),
                                   assign(std::wstring(gradfilter::kBottomLine) + L".y", text(bottomY))};
        for (int n = 0; n < 4; ++n) {
            const double* c = colours[n];
            s.push_back(assign(gradfilter::kColours[n], text(c[0]) + "," + text(c[1]) + "," + text(c[2])));
            s.push_back(assign(gradfilter::kAlphas[n], text(c[3])));
        }
        return s;
    }
};

// The drawing, worked out from its definition. The picture is drawn first (its colour
// times its alpha, alpha squared, over a transparent surface); then each band that covers
// the pixel is blended over it in the order top, middle, bottom. The bands lie at z = 10 of
// a projection whose plane z = 0 shows one unit a pixel from a distance of H, so the pixel
// row whose centre is at ys from the frame centre sees the band plane at ys * (H - 10) / H.
// Band colours are scaled by the strength (divided in mode 2, the strength held within 1
// to 150) and clamped to 0..1 at the vertices; the surface holds 8 bits a channel; where the
// result has no alpha, the cleared output stays.
Frame modelFrame(const Frame& input, const Settings& s)
{
    const double h = input.height;
    const double scale = std::clamp(s.strength, 1.0, 150.0) / 100.0;
    double vertex[4][4];
    for (int n = 0; n < 4; ++n)
        for (int c = 0; c < 4; ++c) {
            const double v = s.mode == 2 ? s.colours[n][c] / scale : s.colours[n][c] * scale;
            vertex[n][c] = std::clamp(v, 0.0, 1.0);
        }
    struct Band {
        int fromColour;
        double fromY;
        int toColour;
        double toY;
    };
    const Band bands[3] = {{0, -h / 2, 1, s.topY}, {1, s.topY, 2, s.bottomY}, {2, s.bottomY, 3, h / 2}};
    const auto quantise = [](double v) { return std::round(std::clamp(v, 0.0, 1.0) * 255.0) / 255.0; };

    Frame out = input;
    for (int y = 0; y < input.height; ++y) {
        const double plane = (y + 0.5 - h / 2) * (h - 10) / h;
        for (int x = 0; x < input.width; ++x) {
            const uint8_t* p = input.at(x, y);
            const double pa = p[3] / 255.0;
            double d[3] = {p[2] / 255.0 * pa, p[1] / 255.0 * pa, p[0] / 255.0 * pa};
            double da = quantise(pa * pa);
            for (double& v : d)
                v = quantise(v);
            for (const Band& band : bands) {
                if (plane <= std::min(band.fromY, band.toY) || plane >= std::max(band.fromY, band.toY))
                    continue;
                const double t = (plane - band.fromY) / (band.toY - band.fromY);
                double c[4];
                for (int k = 0; k < 4; ++k)
                    c[k] = vertex[band.fromColour][k] + (vertex[band.toColour][k] - vertex[band.fromColour][k]) * t;
                const double a = c[3];
                double newAlpha = 0;
                for (int k = 0; k < 3; ++k) {
                    switch (s.mode) {
                    case 3: d[k] = c[k] * c[k] + d[k] * d[k]; break;
                    case 7: d[k] = c[k] * (1 - d[k]) + d[k] * (1 - c[k]); break;
                    default: d[k] = c[k] * a + d[k] * (1 - c[k]); break;
                    }
                    d[k] = quantise(d[k]);
                }
                switch (s.mode) {
                case 3: newAlpha = a * a + da * da; break;
                case 7: newAlpha = a * (1 - da) + da * (1 - a); break;
                default: newAlpha = a * a + da * (1 - a); break;
                }
                da = quantise(newAlpha);
            }
            uint8_t* o = out.at(x, y);
            const auto byte = [](double v) { return static_cast<uint8_t>(std::lround(v * 255.0)); };
            o[0] = byte(d[2]), o[1] = byte(d[1]), o[2] = byte(d[0]), o[3] = byte(da);
            if (o[3] == 0)
                o[0] = o[1] = o[2] = 0;
        }
    }
    return out;
}

// Every sample within `tolerance` levels; the first few misses are reported.
void expectNear(const Frame& actual, const Frame& expected, int tolerance = 2)
{
    int misses = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            for (int c = 0; c < 4; ++c) {
                const int a = actual.at(x, y)[c], e = expected.at(x, y)[c];
                if (std::abs(a - e) > tolerance && ++misses <= 8)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") byte " << c << " (BGRA): " << a << ", expected "
                                  << e;
            }
    EXPECT_EQ(misses, 0);
}

constexpr int kWidth = 8, kHeight = 60;

// Colours whose alphas keep the result mostly opaque in the modes that lay colour over the
// picture, and low alphas for mode 7, whose result alpha falls as the band's alpha rises.
const double kWarm[4][4] = {{0.2, 0.6, 1.0, 1.0}, {1.0, 0.5, 0.0, 0.8}, {0.0, 0.0, 0.0, 0.5}, {0.4, 0.4, 0.9, 0.6}};
const double kFaint[4][4] = {{1.0, 1.0, 1.0, 0.0}, {0.3, 0.7, 0.1, 0.2}, {0.9, 0.2, 0.5, 0.1}, {0.5, 0.5, 0.5, 0.0}};

// The flat input on the left half, the ramp on the right.
Frame flatBesideRamp()
{
    Frame f = flatFrame(2 * kWidth, kHeight, 200, 100, 50);
    const Frame ramp = rampFrame(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        std::copy(ramp.at(0, y), ramp.at(0, y) + 4 * kWidth, f.at(kWidth, y));
    return f;
}

// One frame of a run: the strength and the lines it is rendered with (key frames), and how
// many levels it may be off (each blend over a pixel is rounded to 8 bits on its own).
struct FrameCase {
    const char* what;
    double strength;
    double topY = -15, bottomY = 10;
    int tolerance = 2;
};

// One lxhost run of a blend mode: its colours, and a frame for each case.
struct ModeRun {
    int mode;
    const double (*colours)[4];
    std::vector<FrameCase> frames;
};

const ModeRun kModeRuns[] = {
    {0, kWarm, {{"strength 100", 100}}},
    {1,
     kWarm,
     {{"strength 100", 100},
      {"strength 60", 60},
      // The lines crossed: the three bands overlap between them and all three are blended there.
      {"upper line below the lower", 100, 12.5, -7.5, 3}}},
    {2,
     kWarm,
     {{"strength 100", 100},
      {"strength 50: doubled, then clamped", 50},
      {"strength 150", 150},
      {"strength 0, held at 1", 0}}},
    {3, kWarm, {{"strength 100", 100}, {"strength 70", 70}}},
    {4, kWarm, {{"strength 100", 100}}},
    {5, kWarm, {{"strength 100", 100}}},
    {6, kWarm, {{"strength 100", 100}, {"strength 120", 120}}},
    {7, kFaint, {{"strength 100", 100}, {"strength 50", 50}}},
};

Settings settingsOf(const ModeRun& run, const FrameCase& frame)
{
    Settings s;
    s.mode = run.mode;
    s.strength = frame.strength;
    s.topY = frame.topY;
    s.bottomY = frame.bottomY;
    std::copy(&run.colours[0][0], &run.colours[0][0] + 16, &s.colours[0][0]);
    return s;
}

// The sets of a run: the mode and colours, and the strength and lines keyed at each frame.
std::vector<std::string> setsOf(const ModeRun& run)
{
    std::vector<std::string> sets = settingsOf(run, run.frames.front()).sets();
    for (size_t i = 0; i < run.frames.size(); ++i) {
        const FrameCase& f = run.frames[i];
        const std::wstring at = L"@" + std::to_wstring(i + 1);
        sets.push_back(assign(gradfilter::kStrength + at, text(f.strength)));
        sets.push_back(assign(std::wstring(gradfilter::kTopLine) + L".y" + at, text(f.topY)));
        sets.push_back(assign(std::wstring(gradfilter::kBottomLine) + L".y" + at, text(f.bottomY)));
    }
    return sets;
}
} // namespace

TEST(GradFilterRender, EveryBlendModeOnFlatAndRampInputsFollowsTheDrawing)
{
    const Frame input = flatBesideRamp();
    std::vector<std::pair<int, Frame>> atFullStrength;
    for (const ModeRun& run : kModeRuns) {
        const std::vector<Frame> outs = renderThroughHost(std::vector<Frame>(run.frames.size(), input), setsOf(run));
        for (size_t i = 0; i < run.frames.size(); ++i) {
            const FrameCase& f = run.frames[i];
            SCOPED_TRACE("mode " + std::to_string(run.mode) + ", " + f.what);
            expectNear(outs[i], modelFrame(input, settingsOf(run, f)), f.tolerance);
        }
        atFullStrength.emplace_back(run.mode, outs.front());
    }
    // Modes 0, 1, 4, 5 and 6 blend alike, and mode 2 at strength 100 does too.
    const Frame& modeOne = atFullStrength[1].second;
    for (const auto& [mode, frame] : atFullStrength) {
        if (mode == 3 || mode == 7)
            continue;
        EXPECT_EQ(frame.bytes, modeOne.bytes) << "mode " << mode;
    }
}

TEST(GradFilterRender, ALineFallsFurtherFromTheCentreThanItsHandleAndTheBandsCoverTheWidth)
{
    // White down to the upper line, shading to the picture at the lower: the bands lie
    // nearer than the picture, so the line at -20 of a 100-row frame falls at
    // -20 * 100 / 90 = -22.2, between rows 27 and 28, where the shading starts (on the
    // picture's own plane rows 28 and 29 would still be white).
    Settings s;
    s.topY = -20;
    s.bottomY = 20;
    const double white[4] = {1, 1, 1, 1}, black[4] = {0, 0, 0, 1};
    std::copy(white, white + 4, s.colours[0]);
    std::copy(white, white + 4, s.colours[1]);
    std::copy(black, black + 4, s.colours[2]);
    std::copy(black, black + 4, s.colours[3]);
    const Frame out = renderThroughHost(flatFrame(6, 100, 128, 128, 128), s.sets());
    for (int x = 0; x < 6; ++x) {
        SCOPED_TRACE("column " + std::to_string(x));
        for (int y : {0, 27})
            EXPECT_EQ(out.at(x, y)[0], 255) << "row " << y;
        for (int y : {28, 29})
            EXPECT_LT(out.at(x, y)[0], 255) << "row " << y;
        EXPECT_EQ(out.at(x, 99)[0], 128);
    }
}

TEST(GradFilterRender, TheNegativeLookInvertsTheWholePicture)
{
    const Frame input = rampFrame(kWidth, kHeight);
    const Frame out = renderThroughHost(input, {assign(gradfilter::kPreset, "negative")});
    Frame expected = input;
    for (size_t i = 0; i < expected.bytes.size(); ++i)
        expected.bytes[i] = i % 4 == 3 ? 255 : static_cast<uint8_t>(255 - input.bytes[i]);
    expectNear(out, expected);
}

TEST(GradFilterRender, TheNdGradLookDarkensFromTheTopEdgeToTheUpperLineOnly)
{
    // White of alpha -1 at the top edge, black of alpha 0 at the lines and of alpha -1 at
    // the bottom: in mode 1 the picture is scaled by the share of the way from the top edge
    // (0) to the upper line (1), and unchanged below that line.
    const int height = 100;
    const Frame input = flatFrame(kWidth, height, 200, 160, 80);
    const double topY = -20;
    const Frame out = renderThroughHost(
        input, {assign(gradfilter::kPreset, "2"), assign(std::wstring(gradfilter::kTopLine) + L".y", text(topY))});
    Frame expected = input;
    for (int y = 0; y < height; ++y) {
        const double plane = (y + 0.5 - height / 2.0) * (height - 10) / height;
        const double share = std::min(1.0, (plane + height / 2.0) / (topY + height / 2.0));
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c)
                expected.at(x, y)[c] = static_cast<uint8_t>(std::lround(input.at(x, y)[c] * share));
    }
    expectNear(out, expected);
}

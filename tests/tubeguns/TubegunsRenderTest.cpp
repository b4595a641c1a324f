// The tube-gun plug-in rendered by the stand-in host in-process: its start lines, the
// input unchanged at the rest positions, whole-pixel channel shifts with the edges
// repeated, the page defaults, and scales and turns against a reference sampler written
// from the effect's formulas.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lxhost/EffectSession.h"
#include "lxhost/HostEnvironment.h"
#include "lxhost/HostSource.h"
#include "lxhost/ParameterAssignment.h"
#include "lxhost/PluginLibrary.h"

using namespace lxhost;

namespace {
const std::string kPlugin = std::string(LX_PLUGIN_DIR) + "/Lumivex_LXgpuTubeguns.so";

enum Channel { kBlue = 0, kGreen = 1, kRed = 2 };

// A picture whose three channels rise at different rates in x and y (16 x 16 at most),
// with alpha 90. Smooth, so that sampling between texels stays within a level of the
// reference whatever the filter's weight precision.
int patternValue(int channel, int x, int y)
{
    switch (channel) {
    case kRed: return x * 7 + y * 9 + 5;
    case kGreen: return x * 4 + y * 11 + 30;
    default: return x * 13 + y * 3 + 10;
    }
}

class PatternClip : public FrameProvider {
public:
    PatternClip(int width, int height) : m_Width(width), m_Height(height) {}
    int width() const override { return m_Width; }
    int height() const override { return m_Height; }
    int length() const override { return 3; }
    std::wstring name() const override { return L"pattern"; }
    bool progressive() const override { return true; }
    Picture frame(int) override
    {
        Picture p(m_Width, m_Height, false);
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x) {
                uint8_t* px = p.row8(y) + 4 * x;
                for (int c : {kBlue, kGreen, kRed})
                    px[c] = static_cast<uint8_t>(patternValue(c, x, y));
                px[3] = 90;
            }
        return p;
    }

private:
    int m_Width, m_Height;
};

int outputSample(const Picture& p, int x, int y, int channel)
{
    uint16_t px[4];
    p.pixel16(x, y, px);
    return Picture::to8(px[channel]);
}

class TubegunsRender : public ::testing::Test {
protected:
    TubegunsRender() : environment(2, makeLog()) {}

    static std::shared_ptr<HostLog> makeLog()
    {
        auto log = std::make_shared<HostLog>();
        log->setCapture(true, true);
        return log;
    }

    // withPage false: the host holds no value for any of the effect's keys.
    EffectSession& start(int width, int height, bool withPage = true)
    {
        library = PluginLibrary::load(kPlugin);
        cPtr<HostSource> clip(
            new HostSource(std::make_unique<PatternClip>(width, height), ClipTiming(), clock, environment.sharedLog()));
        session = std::make_unique<EffectSession>(environment, library->identity(), clip, clock);
        if (withPage)
            session->buildPage();
        return *session;
    }
    void set(const std::string& assignment) { session->apply(ParameterAssignment::parse(assignment)); }
    // Red and blue to their rest positions (the page defaults move them down).
    void restAll()
    {
        set("red.y=0");
        set("blue.y=0");
    }

    void TearDown() override
    {
        session.reset();
        library.reset();
    }

    HostEnvironment environment;
    std::shared_ptr<RenderClock> clock = std::make_shared<RenderClock>();
    std::unique_ptr<PluginLibrary> library;
    std::unique_ptr<EffectSession> session;
};
} // namespace

TEST_F(TubegunsRender, StartsWithItsTwoInformationLinesAndRendersWithoutLogLines)
{
    start(16, 8);
    EXPECT_EQ(environment.log().lines(LogChannel::Info),
              (std::vector<std::string>{"[LX - Tubeguns] this plugin has been compiled to run KASO v3 (64-bit)",
                                        "[LX - Tubeguns] Build date:27 June 2015 Build time: 21:31"}));
    environment.log().clearLines();
    session->render(1);
    session->render(2);
    EXPECT_TRUE(environment.log().lines().empty()) << environment.log().lines().front().text;
}

TEST_F(TubegunsRender, AtTheRestPositionsTheOutputIsTheInputMadeOpaque)
{
    start(16, 8);
    restAll();
    const Picture& out = session->render(1);
    ASSERT_EQ(out.width(), 16);
    ASSERT_EQ(out.height(), 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            for (int c : {kBlue, kGreen, kRed})
                ASSERT_EQ(outputSample(out, x, y, c), patternValue(c, x, y)) << x << "," << y << " channel " << c;
            ASSERT_EQ(outputSample(out, x, y, 3), 255) << x << "," << y;
        }
}

TEST_F(TubegunsRender, WholePixelPadMovesShiftTheirChannelWithTheEdgesRepeated)
{
    // On 16 x 8 both offsets are divided by the width: x moves by the pad's distance from
    // its rest position, y by that distance x 8 / 16 rows.
    struct Case {
        std::vector<std::string> sets;
        int channel;
        int dx, dy; // the channel's picture moves right and down by these
    };
    const Case cases[] = {
        {{"red.x=-23"}, kRed, 2, 0},
        {{"red.x=-29"}, kRed, -4, 0},
        {{"red.y=2"}, kRed, 0, 1},
        {{"red.y=-6"}, kRed, 0, -3},
        {{"red.x=-20", "red.y=4"}, kRed, 5, 2},
        {{"red.x=-41", "red.y=-16"}, kRed, -16, -8}, // wholly off the frame: the corner texel
        {{"green.x=3", "green.y=-26"}, kGreen, 3, 2},
        {{"blue.x=24", "blue.y=-2"}, kBlue, -1, -1},
    };
    start(16, 8);
    for (const Case& k : cases) {
        std::string name;
        for (const std::string& s : k.sets)
            name += s + " ";
        SCOPED_TRACE(name);
        set("red.x=-25");
        set("green.x=0");
        set("green.y=-30");
        set("blue.x=25");
        restAll();
        for (const std::string& s : k.sets)
            set(s);
        const Picture& out = session->render(1);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                for (int c : {kBlue, kGreen, kRed}) {
                    int expected = patternValue(c, x, y);
                    if (c == k.channel)
                        expected = patternValue(c, std::clamp(x - k.dx, 0, 15), std::clamp(y - k.dy, 0, 7));
                    ASSERT_NEAR(outputSample(out, x, y, c), expected, 1) << x << "," << y << " channel " << c;
                }
    }
}

namespace {
// What the effect computes for one output pixel, written from its formulas: each channel
// turns the pixel's texture coordinate about the top-left corner by its angle, divides it
// by its scale (red and blue), adds its offset, and samples the input bilinearly with the
// edge texels repeated.
struct ChannelSetting {
    double padX, padY, restX, restY;
    double turn = 0; // slider value; the angle is turn / 360 radians
    double scale = 1;
};

double bilinear(int width, int height, int channel, double s, double t)
{
    const double u = s * width - 0.5, v = t * height - 0.5;
    const int u0 = static_cast<int>(std::floor(u)), v0 = static_cast<int>(std::floor(v));
    const double fu = u - u0, fv = v - v0;
    auto texel = [&](int x, int y) {
        return static_cast<double>(patternValue(channel, std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)));
    };
    return (1 - fv) * ((1 - fu) * texel(u0, v0) + fu * texel(u0 + 1, v0)) +
           fv * ((1 - fu) * texel(u0, v0 + 1) + fu * texel(u0 + 1, v0 + 1));
}

double referenceSample(int width, int height, int channel, const ChannelSetting& c, int x, int y)
{
    const double s = (x + 0.5) / width, t = (y + 0.5) / height;
    const double angle = c.turn / 360.0;
    const double sTurned = s * std::cos(angle) + t * std::sin(angle);
    const double tTurned = -s * std::sin(angle) + t * std::cos(angle);
    const double offsetS = -(c.padX - c.restX) / width;
    const double offsetT = -(c.padY - c.restY) / width;
    return bilinear(width, height, channel, sTurned / c.scale + offsetS, tTurned / c.scale + offsetT);
}

struct Settings {
    ChannelSetting red{-25, 0, -25, 0};
    ChannelSetting green{0, -30, 0, -30};
    ChannelSetting blue{25, 0, 25, 0};
};

// A slider value that turns a channel by a quarter turn (outside the slider's range; the
// renderer applies none).
constexpr double kQuarterTurn = 360.0 * M_PI / 2.0;
} // namespace

TEST_F(TubegunsRender, ANewInstanceMovesRedAndBlueDownByTheirDefaultsTimesHeightOverWidth)
{
    // 8 wide and 16 high: red.y 3 moves red 6 rows, blue.y 2 moves blue 4 rows.
    start(8, 16);
    const Picture& out = session->render(1);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
            ASSERT_NEAR(outputSample(out, x, y, kRed), patternValue(kRed, x, std::max(y - 6, 0)), 1) << x << "," << y;
            ASSERT_NEAR(outputSample(out, x, y, kBlue), patternValue(kBlue, x, std::max(y - 4, 0)), 1) << x << "," << y;
            ASSERT_NEAR(outputSample(out, x, y, kGreen), patternValue(kGreen, x, y), 1) << x << "," << y;
        }
}

TEST_F(TubegunsRender, ScalesAndTurnsFollowTheReferenceSampler)
{
    struct Case {
        const char* name;
        std::vector<std::string> sets;
        Settings expected;
    };
    std::vector<Case> cases;
    {
        Case c{"red scaled to half, blue to double", {"zoomR=0.5", "zoomB=2"}, {}};
        c.expected.red.scale = 0.5;
        c.expected.blue.scale = 2;
        cases.push_back(c);
    }
    {
        const std::string quarter = std::to_string(kQuarterTurn);
        Case c{"red a quarter turn one way, green the other", {"RotateR=" + quarter, "RotateG=-" + quarter}, {}};
        c.expected.red.turn = std::stod(quarter);
        c.expected.green.turn = -std::stod(quarter);
        cases.push_back(c);
    }
    {
        Case c{"blue turned, scaled and moved",
               {"RotateB=" + std::to_string(kQuarterTurn), "zoomB=0.5", "blue.x=23", "blue.y=4"},
               {}};
        c.expected.blue = {23, 4, 25, 0, std::stod(std::to_string(kQuarterTurn)), 0.5};
        cases.push_back(c);
    }
    {
        // The largest turn and scale the sliders give: moves of a fraction of a pixel.
        Case c{"slider ends", {"RotateR=1", "zoomB=1.01"}, {}};
        c.expected.red.turn = 1;
        c.expected.blue.scale = 1.01;
        cases.push_back(c);
    }

    start(16, 16);
    restAll();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        for (const std::string& s : k.sets)
            set(s);
        const Picture& out = session->render(1);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                ASSERT_NEAR(outputSample(out, x, y, kRed), referenceSample(16, 16, kRed, k.expected.red, x, y), 1.0)
                    << x << "," << y << " red";
                ASSERT_NEAR(outputSample(out, x, y, kGreen), referenceSample(16, 16, kGreen, k.expected.green, x, y),
                            1.0)
                    << x << "," << y << " green";
                ASSERT_NEAR(outputSample(out, x, y, kBlue), referenceSample(16, 16, kBlue, k.expected.blue, x, y), 1.0)
                    << x << "," << y << " blue";
            }
        for (const char* key : {"RotateR=0", "RotateG=0", "RotateB=0", "zoomR=1", "zoomB=1", "blue.x=25", "blue.y=0"})
            set(key);
    }
}

TEST_F(TubegunsRender, AHostWithoutValuesGetsPadsAtTheCentreAndUnscaledChannels)
{
    // Positions fall back to 0, the picture centre, away from every rest position; the
    // scales fall back to 1, as a divisor of 0 would leave red and blue undefined.
    start(16, 16, false);
    ASSERT_FALSE(session->parameters().value(L"zoomR"));
    Settings expected;
    expected.red.padX = expected.red.padY = 0;
    expected.green.padX = expected.green.padY = 0;
    expected.blue.padX = expected.blue.padY = 0;
    const Picture& out = session->render(1);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            for (auto [channel, setting] :
                 {std::pair{kRed, expected.red}, std::pair{kGreen, expected.green}, std::pair{kBlue, expected.blue}})
                ASSERT_NEAR(outputSample(out, x, y, channel), referenceSample(16, 16, channel, setting, x, y), 1.0)
                    << x << "," << y << " channel " << channel;
}

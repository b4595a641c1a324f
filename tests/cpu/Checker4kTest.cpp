// The checkerboard alpha plug-in through the stand-in host: tiles, tints and alpha for
// every tile count against a per-pixel computation of the pattern's definition, the
// fallback without a size, frames smaller than the tile count, the tile-count label,
// its page and its start line.
#include <gtest/gtest.h>

#include <cstring>

#include "PluginHostTest.h"
#include "KeyAssignment.h"
#include "LxhostRunner.h"
#include "Checker4kKeys.h"
#include "ui/PageFrame.h"

using namespace lxplugintest;
namespace checker4k = allplugins::checker4k;

namespace {

// The pattern pixel by pixel: tiles of (W div N) x (H div N); even tiles opaque with red
// and green tinted, odd tiles transparent; the quotients in float, the rest in double.
std::vector<uint8_t> referenceChecker(const Picture& in, unsigned tiles)
{
    std::vector<uint8_t> out = bytesOf(in);
    const unsigned w = static_cast<unsigned>(in.width()), h = static_cast<unsigned>(in.height());
    const unsigned tw = w / tiles, th = h / tiles;
    if (tw == 0 || th == 0)
        return out;
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) {
            const unsigned tx = x / tw, ty = y / th;
            uint8_t* p = out.data() + (static_cast<size_t>(y) * w + x) * 4;
            if ((tx + ty) % 2 == 1) {
                p[3] = 0;
                continue;
            }
            const float rowShare = static_cast<float>(ty) / static_cast<float>(tiles);
            const float columnShare = static_cast<float>(tx) / static_cast<float>(tiles);
            p[3] = 255;
            p[2] = static_cast<uint8_t>(static_cast<int>((1.0 - static_cast<double>(rowShare) * 0.25) * p[2]));
            p[1] = static_cast<uint8_t>(static_cast<int>((1.0 - static_cast<double>(columnShare) / 6.0) * p[1]));
        }
    return out;
}

class CpuChecker4k : public PluginHostTest {
protected:
    EffectSession& start(Picture input) { return PluginHostTest::start(LX_CHECKER4K_PLUGIN, std::move(input)); }
    void sizes(bool tiny, bool small, bool medium, bool large)
    {
        setBool(checker4k::kTiny, tiny);
        setBool(checker4k::kSmall, small);
        setBool(checker4k::kMedium, medium);
        setBool(checker4k::kLarge, large);
    }
    std::wstring tileLabel() { return session->parameters().getString(checker4k::kTileCountText, L"(none)"); }
};

} // namespace

TEST_F(CpuChecker4k, EveryTileCountGivesThePatternWithItsRemainderTiles)
{
    const struct {
        int width, height;
        bool tiny, small, medium, large;
        unsigned tiles;
    } cases[] = {
        {107, 63, false, false, false, true, 10},  // tiles 10 x 6, a narrower eleventh column and row
        {60, 40, false, false, true, false, 20},   // exact 3 x 2 tiles
        {95, 61, false, true, false, false, 30},   // 3 x 2, remainders on both sides
        {103, 52, true, false, false, false, 50},  // 2 x 1
        {190, 97, false, false, false, false, 90}, // no size: 2 x 1 tiles, columns 180.. are tiles 90..94
        {107, 63, true, false, false, true, 10},   // "Large" is asked first
        {95, 61, true, true, false, false, 30},    // then "SmallSize" before "tiny"
    };
    for (const auto& c : cases) {
        const Picture input = randomPicture(c.width, c.height, c.tiles + c.width);
        start(input);
        sizes(c.tiny, c.small, c.medium, c.large);
        const std::vector<uint8_t> out = renderBytes();
        EXPECT_EQ(out, referenceChecker(input, c.tiles)) << c.width << "x" << c.height << " N " << c.tiles;
        // Blue never changes.
        for (size_t i = 0; i < out.size(); i += 4)
            ASSERT_EQ(out[i], bytesOf(input)[i]);
        TearDown();
    }
}

// Frame n of a clip whose samples (all four) depend on the frame and the column only.
class LevelClip : public FrameProvider {
public:
    using tLevel = int (*)(int frame, int x);
    LevelClip(int width, int height, int length, tLevel level)
        : m_Width(width), m_Height(height), m_Length(length), m_Level(level)
    {}
    int width() const override { return m_Width; }
    int height() const override { return m_Height; }
    int length() const override { return m_Length; }
    std::wstring name() const override { return L"levels"; }
    bool progressive() const override { return true; }
    Picture frame(int n) override
    {
        Picture p(m_Width, m_Height, false);
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x)
                std::memset(p.row8(y) + x * 4, m_Level(n, x), 4);
        return p;
    }

private:
    int m_Width, m_Height, m_Length;
    tLevel m_Level;
};

TEST_F(CpuChecker4k, EveryTileTintsEverySampleValueExactly)
{
    // Each tile row's red and each tile column's green meet all 256 values: one-pixel tiles
    // up to the last tile index a frame can have (2N - 2), one level a frame; and tiles four
    // pixels wide holding four consecutive levels, so that whole groups of pixels are tinted.
    const struct {
        bool tiny, small, medium, large;
        int tiles;
    } counts[] = {{false, false, false, true, 10},
                  {false, false, true, false, 20},
                  {false, true, false, false, 30},
                  {true, false, false, false, 50},
                  {false, false, false, false, 90}};
    for (const auto& c : counts) {
        const int narrow = 2 * c.tiles - 1;
        const struct {
            int width, length;
            LevelClip::tLevel level;
        } clips[] = {
            {narrow, 256, [](int n, int) { return n - 1; }},
            {5 * c.tiles - 1, 64, [](int n, int x) { return (n - 1) * 4 + x % 4; }},
        };
        for (const auto& clip : clips) {
            library = PluginLibrary::load(LX_CHECKER4K_PLUGIN);
            auto levels = std::make_unique<LevelClip>(clip.width, narrow, clip.length, clip.level);
            LevelClip& frames = *levels;
            cPtr<HostSource> source(new HostSource(std::move(levels), ClipTiming(), clock, environment.sharedLog()));
            session = std::make_unique<EffectSession>(environment, library->identity(), source, clock);
            sizes(c.tiny, c.small, c.medium, c.large);
            for (int n = 1; n <= clip.length; ++n) {
                const std::vector<uint8_t> expected = referenceChecker(frames.frame(n), static_cast<unsigned>(c.tiles));
                ASSERT_EQ(renderBytes(n), expected) << "N " << c.tiles << " width " << clip.width << " frame " << n;
            }
            TearDown();
        }
    }
}

TEST_F(CpuChecker4k, TheTopLeftTileIsOpaqueAndUntintedItsNeighboursTransparent)
{
    start(solidPicture(60, 40, 50, 200, 200, 90));
    sizes(false, false, true, false); // 20 tiles of 3 x 2
    const Picture& out = session->render(1);
    const uint8_t* first = out.row8(0);
    EXPECT_EQ(first[0], 50);
    EXPECT_EQ(first[1], 200);
    EXPECT_EQ(first[2], 200);
    EXPECT_EQ(first[3], 255);
    const uint8_t* right = out.row8(0) + 3 * 4; // tile column 1
    EXPECT_EQ(right[0], 50);
    EXPECT_EQ(right[1], 200);
    EXPECT_EQ(right[2], 200);
    EXPECT_EQ(right[3], 0);
    EXPECT_EQ(out.row8(2)[3], 0); // tile row 1
    // Tile row 10, column 0: red 200 x (1 - 0.5 x 0.25) = 175; green untinted in column 0.
    const uint8_t* row10 = out.row8(20);
    EXPECT_EQ(row10[2], 175);
    EXPECT_EQ(row10[1], 200);
    EXPECT_EQ(row10[3], 255);
    // Tile row 0, column 10: green 200 x (1 - 0.5 / 6) = 183.33..., truncated.
    const uint8_t* column10 = out.row8(0) + 30 * 4;
    EXPECT_EQ(column10[1], 183);
    EXPECT_EQ(column10[2], 200);
}

TEST_F(CpuChecker4k, AFrameSmallerThanTheTileCountKeepsTheInput)
{
    const struct {
        int width, height;
        bool tiny, large;
    } cases[] = {{49, 60, true, false}, {60, 9, false, true}, {89, 200, false, false}};
    for (const auto& c : cases) {
        const Picture input = randomPicture(c.width, c.height, 3);
        start(input);
        sizes(c.tiny, false, false, c.large);
        EXPECT_EQ(renderBytes(), bytesOf(input)) << c.width << "x" << c.height;
        TearDown();
    }
}

TEST_F(CpuChecker4k, TheLabelTellsTheTileCountOfTheChosenSize)
{
    start(randomPicture(8, 8, 1));
    // Without a monitor there is no page and no text.
    session->ui()->onSetSettings(cPtr<tplugin::iParameterSet>(&session->parameters()));
    EXPECT_FALSE(session->parameters().hasParameter(checker4k::kTileCountText));

    session->buildPage();
    EXPECT_EQ(tileLabel(), L"-");
    EXPECT_EQ(session->parameters().getString(allplugins::kSpare2Key, L""), L"--");

    const struct {
        bool tiny, small, medium, large;
        const wchar_t* text;
    } cases[] = {
        {false, false, false, true, L"image has 100 tiles."}, {false, false, true, false, L"image has 400 tiles."},
        {false, true, false, false, L"image has 900 tiles."}, {true, false, false, false, L"image has 2500 tiles."},
        {true, false, false, true, L"image has 100 tiles."},  {false, false, false, false, L"image has 0 tiles."},
    };
    for (const auto& c : cases) {
        sizes(c.tiny, c.small, c.medium, c.large);
        session->pressButton(checker4k::kLarge);
        EXPECT_EQ(tileLabel(), c.text);
    }
}

// One render object, the tile count changed between frames (and back): each frame is the
// pattern of the count chosen for it, none that of the frame before.
TEST_F(CpuChecker4k, ATileCountChangedBetweenFramesTakesEffectAtOnce)
{
    const Picture input = randomPicture(107, 63, 5);
    start(input);
    const struct {
        bool tiny, small, medium, large;
        unsigned tiles;
    } steps[] = {{false, false, true, false, 20},
                 {false, false, false, true, 10},
                 {true, false, false, false, 50},
                 {false, false, false, false, 90},
                 {false, false, true, false, 20}};
    for (const auto& step : steps) {
        sizes(step.tiny, step.small, step.medium, step.large);
        EXPECT_EQ(renderBytes(), referenceChecker(input, step.tiles)) << "N " << step.tiles;
    }
}

TEST_F(CpuChecker4k, ThePagesFirstStateRendersMediumTiles)
{
    start(randomPicture(60, 40, 9));
    session->buildPage();
    const Picture input = randomPicture(60, 40, 9);
    EXPECT_EQ(renderBytes(), referenceChecker(input, 20));
}

// Through the lxhost command line with different worker counts: the frame is cut into
// more bands as the workers grow, through tile rows and at rows no tile starts on, and
// the frames stay the same.
TEST(CpuChecker4kWorkers, EveryWorkerCountGivesTheSameFrames)
{
    for (const wchar_t* size : {checker4k::kTiny, checker4k::kMedium, checker4k::kLarge}) {
        const std::string arguments = "--input bars --size 203x171 --frames 1-1 --set " + lxtest::assign(size, "true");
        const lxtest::LxhostFrames one = lxtest::LxhostRunner().renderFrames(LX_CHECKER4K_PLUGIN,
                                                                             arguments + " --threads 1");
        ASSERT_EQ(one.status, 0) << size;
        ASSERT_EQ(one.frames.size(), 203u * 171 * 4);
        for (int threads : {2, 3, 8, 13}) {
            const lxtest::LxhostFrames many = lxtest::LxhostRunner().renderFrames(
                LX_CHECKER4K_PLUGIN, arguments + " --threads " + std::to_string(threads));
            ASSERT_EQ(many.status, 0) << size << threads;
            EXPECT_EQ(many.frames, one.frames) << size << " with " << threads << " workers";
        }
    }
}

// Through the lxhost command line on 1, 3 and 8 workers, frames of odd sizes whose bands
// cut through tile rows, and frames too small for the tile count (no band is worked on,
// so no row of the output is filled by the effect): each frame is the pattern over that
// frame of the input, three frames one after another.
TEST(CpuChecker4kWorkers, EveryWorkerCountGivesThePatternFrameAfterFrame)
{
    const struct {
        int width, height;
        const wchar_t* size;
        unsigned tiles;
    } cases[] = {
        {203, 171, checker4k::kMedium, 20}, // 8 workers: 10 bands of 17 rows and one of 1, tiles 8 rows high
        {97, 523, checker4k::kTiny, 50},    // 32 bands at 8 workers, tiles 10 rows high
        {61, 41, checker4k::kLarge, 10},
        {49, 60, checker4k::kTiny, 50}, // narrower than 50 tiles: the input unchanged
    };
    for (const auto& c : cases) {
        std::string stream;
        std::vector<uint8_t> expected;
        for (unsigned frame = 0; frame < 3; ++frame) {
            const Picture input = randomPicture(c.width, c.height, c.tiles * 7 + frame);
            stream.append(reinterpret_cast<const char*>(input.bytes()), input.byteCount());
            const std::vector<uint8_t> pattern = referenceChecker(input, c.tiles);
            expected.insert(expected.end(), pattern.begin(), pattern.end());
        }
        for (int threads : {1, 3, 8}) {
            const std::string arguments = "--input - --size " + std::to_string(c.width) + "x" +
                                          std::to_string(c.height) + " --threads " + std::to_string(threads) +
                                          " --set " + lxtest::assign(c.size, "true");
            const lxtest::LxhostFrames run = lxtest::LxhostRunner().renderFrames(LX_CHECKER4K_PLUGIN, arguments,
                                                                                 stream);
            ASSERT_EQ(run.status, 0) << run.log;
            EXPECT_TRUE(run.frames == expected) << c.width << "x" << c.height << " on " << threads << " workers";
        }
    }
}

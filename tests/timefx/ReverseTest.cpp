// The reverse through lxhost: output frame n shows source frame last - n + 1, moved up by
// one row (row 0 kept, the last row repeated), on frames of a few heights; frames of fewer
// than 3 rows are not moved. The clips are read from files, and streamed with their length.
#include <gtest/gtest.h>

#include "NumberedClip.h"

using namespace timefx;

namespace {

const char* const kReverse = "Lumivex_LXReverse";

// A ramp of `height` rows, 3 pixels wide: row y of frame f has blue f, green 10 y plus the
// column and red 200 - 10 y, opaque.
Frame rampFrame(int frame, int height)
{
    Frame pixels(static_cast<size_t>(3 * height * 4));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 3; ++x) {
            uint8_t* p = &pixels[(static_cast<size_t>(y) * 3 + x) * 4];
            p[0] = static_cast<uint8_t>(frame);
            p[1] = static_cast<uint8_t>(10 * y + x);
            p[2] = static_cast<uint8_t>(200 - 10 * y);
            p[3] = 255;
        }
    return pixels;
}

// The frame made of the given rows of a ramp frame, in that order.
Frame rampRows(int frame, int height, const std::vector<int>& rows)
{
    const Frame source = rampFrame(frame, height);
    const size_t rowBytes = 3 * 4;
    Frame f;
    for (int y : rows)
        f.insert(f.end(), source.begin() + static_cast<std::ptrdiff_t>(y * rowBytes),
                 source.begin() + static_cast<std::ptrdiff_t>((y + 1) * rowBytes));
    return f;
}

TEST(ReverseRender, PlaysTheClipBackwardsWithEveryRowMovedUp)
{
    const struct {
        int height;
        std::vector<int> rows; // the source rows of the output's rows, top first
    } cases[] = {
        {6, {0, 2, 3, 4, 5, 5}}, {4, {0, 2, 3, 3}}, {3, {0, 2, 2}}, {2, {0, 1}}, {1, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("height " + std::to_string(c.height));
        Clip clip{.width = 3, .height = c.height, .frames = {}};
        for (int f = 1; f <= 5; ++f)
            clip.frames.push_back(rampFrame(f, c.height));
        const Rendered r = renderClipFromFiles(kReverse, clip, {});
        ASSERT_EQ(r.status, 0) << r.log;
        ASSERT_EQ(r.frames.size(), 5u);
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(r.frames[n - 1], rampRows(6 - n, c.height, c.rows)) << "output frame " << n;
        EXPECT_FALSE(askedOutsideTheClip(r.log)) << r.log;
    }
}

TEST(ReverseRender, AHundredFramesRunFromTheLastToTheFirst)
{
    Clip clip{.width = 3, .height = 4, .frames = {}};
    for (int f = 1; f <= 100; ++f)
        clip.frames.push_back(rampFrame(f, 4));
    const Rendered r = renderClipFromFiles(kReverse, clip, {});
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(r.frames.size(), 100u);
    const struct {
        int output, source;
    } cases[] = {{1, 100}, {2, 99}, {50, 51}, {51, 50}, {99, 2}, {100, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(r.frames[c.output - 1], rampRows(c.source, 4, {0, 2, 3, 3})) << "output frame " << c.output;
}

// Streamed with its length, the clip plays backwards as from files: the host learns ahead that the
// first output frame asks for the last source frame and the last one for the first, and keeps them.
TEST(ReverseRender, AStreamedClipOfStatedLengthPlaysBackwardsAsFromFiles)
{
    Clip clip{.width = 3, .height = 4, .frames = {}};
    for (int f = 1; f <= 30; ++f)
        clip.frames.push_back(rampFrame(f, 4));
    const Rendered r = renderClip(kReverse, clip, {});
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(r.frames.size(), clip.frames.size());
    for (size_t n = 1; n <= r.frames.size(); ++n)
        EXPECT_EQ(r.frames[n - 1], rampRows(31 - static_cast<int>(n), 4, {0, 2, 3, 3})) << "output frame " << n;
    EXPECT_FALSE(askedOutsideTheClip(r.log)) << r.log;
}

} // namespace

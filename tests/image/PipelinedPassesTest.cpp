// In-place passes run as a pipeline on several threads give the bytes that the same passes
// give one after another over the whole frame on one thread.
#include <gtest/gtest.h>

#include <vector>

#include "FakeService.h"
#include "ImageTestFrames.h"
#include "image/ConvEffect.h"
#include "image/ConvKernel.h"
#include "image/PipelinedPasses.h"

using namespace allplugins;

namespace {

constexpr int kSoften[9] = {4, 1, 4, 1, 0, 1, 4, 1, 4};
constexpr int kCross[9] = {0, 4, 1, 4, 0, 4, 1, 4, 0};
constexpr int kSharpen[9] = {-1, -1, -1, -1, 9, -1, -1, -1, -1};
constexpr int kWide[25] = {1, 2, 3, 2, 1, 2, 0, 4, 0, 2, 3, 4, 5, 4, 3, 2, 0, 4, 0, 2, 1, 2, 3, 2, 1};

TiledFrame inPlace(lxtest::Frame& frame)
{
    return TiledFrame{.source = frame.data(),
                      .destination = frame.data(),
                      .width = frame.width,
                      .height = frame.height,
                      .pitch = frame.pitch};
}

} // namespace

// In-place convolutions read rows that they and the passes before them have rewritten: the
// pipelined passes must wait for exactly those rows. Odd sizes, frames shorter than a step
// and than the pipeline, one pass alone, 5 x 5 kernels reaching two rows, one to eight
// workers.
TEST(ImagePipelinedPasses, GiveTheBytesOfThePassesRunOneAfterAnother)
{
    ConvEffect soften, cross, sharpen, wide;
    soften.setKernel(ConvKernel(kSoften, 3, 20, 0));
    cross.setKernel(ConvKernel(kCross, 3, 18, 0));
    sharpen.setKernel(ConvKernel(kSharpen, 3, 1, 7));
    wide.setKernel(ConvKernel(kWide, 5, 50, 0));
    soften.setChannels(true, true, true, false);
    cross.setChannels(true, true, true, false);

    struct Case {
        int width, height, reach;
        std::vector<ImageEffect*> passes;
    };
    const std::vector<ImageEffect*> tenSoftening = {&soften, &cross,  &soften, &cross,  &soften,
                                                    &cross,  &soften, &cross,  &soften, &cross};
    const Case cases[] = {
        {37, 61, 1, tenSoftening},
        {64, 9, 1, {&soften, &sharpen, &cross, &sharpen}},
        {5, 3, 1, {&soften, &cross, &soften}},
        {23, 17, 1, {&sharpen}},
        {19, 43, 2, {&wide, &wide, &soften, &wide}},
    };
    for (const Case& c : cases)
        for (const int workers : {1, 2, 3, 8}) {
            SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", " << c.passes.size() << " passes, "
                                            << workers << " workers");
            lxtest::ScopedFakeService service(workers);
            lxtest::Frame expected(c.width, c.height);
            expected.randomise(static_cast<unsigned>(c.width * 131 + c.height));
            lxtest::Frame pipelined = expected;
            for (ImageEffect* pass : c.passes) {
                EffectRegion whole(inPlace(expected));
                pass->apply(whole);
            }
            runPassesPipelined(c.passes, inPlace(pipelined), c.reach);
            EXPECT_EQ(pipelined.bytes, expected.bytes);
            EXPECT_EQ(service->jobsSubmitted(), std::min<int>(workers, static_cast<int>(c.passes.size())) - 1);
        }
}

// Work before and after the passes, in the same pipeline: the leader's bands write the rows
// the first pass reads (here a pattern the frame did not hold), and each of the follower's
// bands copies rows out once they are final. Every copied row must be the row the leader, the
// passes and the follower one after another give; a first pass that started on rows the
// leader had not drawn, or a band that read rows a pass had not finished, would show. Bands
// of the leader and the follower of different heights, no pass at all, a frame of one row,
// and many frames on eight workers, where a missing wait shows sooner or later.
TEST(ImagePipelinedPasses, WorkBeforeAndAfterThePassesSeesEveryRowAsInTurn)
{
    ConvEffect soften, cross;
    soften.setKernel(ConvKernel(kSoften, 3, 20, 0));
    cross.setKernel(ConvKernel(kCross, 3, 18, 0));
    const std::vector<ImageEffect*> four = {&soften, &cross, &soften, &cross};
    const auto patterned = [](int x, int y, int b) {
        return static_cast<unsigned char>((x * 37 + y * 101 + b * 53) & 0xFF);
    };

    struct Case {
        int width, height, leaderRows, followerRows;
        std::vector<ImageEffect*> passes;
        int frames;
    };
    const Case cases[] = {
        {41, 57, 5, 7, four, 1}, {41, 57, 16, 3, four, 1},     {30, 20, 4, 4, {}, 1},
        {9, 1, 1, 1, four, 1},   {120, 200, 16, 16, four, 60},
    };
    for (const Case& c : cases)
        for (const int workers : {1, 2, 8}) {
            SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", leader bands of " << c.leaderRows
                                            << " rows, follower bands of " << c.followerRows << ", " << c.passes.size()
                                            << " passes, " << workers << " workers");
            lxtest::ScopedFakeService service(workers);
            const int leaderBands = (c.height + c.leaderRows - 1) / c.leaderRows;
            const int followerBands = (c.height + c.followerRows - 1) / c.followerRows;
            const auto leaderEnd = [&](int band) { return std::min(c.height, (band + 1) * c.leaderRows); };
            for (int frame = 0; frame < c.frames; ++frame) {
                lxtest::Frame pipelined(c.width, c.height);
                pipelined.randomise(static_cast<unsigned>(frame + 1));
                const auto drawRows = [&](lxtest::Frame& into, int first, int end) {
                    for (int y = first; y < end; ++y)
                        for (int x = 0; x < c.width; ++x)
                            for (int b = 0; b < 4; ++b)
                                into.at(x, y, b) = patterned(x + frame, y, b);
                };
                // One after another.
                lxtest::Frame expected = pipelined;
                drawRows(expected, 0, c.height);
                for (ImageEffect* pass : c.passes) {
                    EffectRegion whole(inPlace(expected));
                    pass->apply(whole);
                }

                std::vector<unsigned char> copied(pipelined.bytes.size(), 0);
                const PassesLeader leader{leaderBands, leaderEnd,
                                          [&](int band) { drawRows(pipelined, band * c.leaderRows, leaderEnd(band)); }};
                const PassesFollower follower{
                    followerBands, [&](int band) { return (band + 1) * c.followerRows; },
                    [&](int band) {
                        const int first = band * c.followerRows, end = std::min(c.height, first + c.followerRows);
                        for (int y = first; y < end; ++y)
                            std::copy_n(pipelined.bytes.begin() + static_cast<std::ptrdiff_t>(y) * pipelined.pitch,
                                        pipelined.pitch,
                                        copied.begin() + static_cast<std::ptrdiff_t>(y) * pipelined.pitch);
                    }};
                runPassesPipelined(c.passes, inPlace(pipelined), 1, &leader, &follower);
                ASSERT_EQ(pipelined.bytes, expected.bytes) << "frame " << frame;
                ASSERT_EQ(copied, expected.bytes) << "frame " << frame;
            }
        }
}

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
    const std::vector<ImageEffect*> tenSoftening = {&soften, &cross, &soften, &cross, &soften,
                                                    &cross,  &soften, &cross, &soften, &cross};
    const Case cases[] = {
        {37, 61, 1, tenSoftening},
        {64, 9, 1, {&soften, &sharpen, &cross, &sharpen}},
        {5, 3, 1, {&soften, &cross, &soften}},
        {23, 17, 1, {&sharpen}},
        {19, 43, 2, {&wide, &wide, &soften, &wide}},
    };
    for (const Case& c : cases)
        for (const int workers : {1, 2, 3, 8}) {
            SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", " << c.passes.size()
                                            << " passes, " << workers << " workers");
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

// The render object's choices for a call, where it departs from the rest of the GPU
// family: no frame-rate meter, and the output cleared unless the host holds "SourceON".
#include <cstring>

#include <gtest/gtest.h>

#include "FakeParameterSet.h"
#include "FakeRenderHost.h"
#include "FakeService.h"
#include "GpuFamilyKeys.h"
#include "TubegunsKeys.h"
#include "TubegunsRender.h"
#include "ui/XYControl.h"
#include "tplugin/BufferFormat.h"

using namespace lxtest;
using torvane::cPtr;
namespace gpufamily = allplugins::gpufamily;
namespace tubeguns = allplugins::tubeguns;
using allplugins::xyPadXKey;
using allplugins::xyPadYKey;

namespace {
class TubegunsRenderChoices : public ::testing::Test {
protected:
    TubegunsRenderChoices()
    {
        input = cPtr<FakeSource>(new FakeSource([](int, int format) {
            cPtr<MemoryImage> image(new MemoryImage(8, 4, tplugin::bytesPerPixel(format)));
            std::memset(image->storage().data(), 100, image->storage().size());
            return image;
        }));
        input->info()->setSize(8, 4);
        result = cPtr<FakeResult>(new FakeResult(8, 4));
        context = cPtr<FakeContext>(new FakeContext(input));
        render->setParameters(params);
        render->onSetResult(result);
    }

    void renderOnce() { render->renderFrame(1, 1, 0, context); }

    ScopedFakeService service;
    cPtr<FakeParameterSet> params{new FakeParameterSet()};
    cPtr<FakeSource> input;
    cPtr<FakeResult> result;
    cPtr<FakeContext> context;
    cPtr<allplugins::cTubegunsRender> render{new allplugins::cTubegunsRender()};
};
} // namespace

TEST_F(TubegunsRenderChoices, WithoutHostValuesTheOutputIsClearedToTransparentBlackAndNotTimed)
{
    renderOnce();
    // The choices stay with the object until the next call starts.
    EXPECT_FALSE(render->getNoClear());
    EXPECT_FALSE(render->getFpsMeterOn());
    EXPECT_EQ(render->getPackedClearColour(), 0x00000000u);
    // Both shaders compiled and linked without a word.
    EXPECT_TRUE(service->info().empty());
    EXPECT_TRUE(service->errors().empty());
}

TEST_F(TubegunsRenderChoices, HostValuesKeepTheInputAndSetTheClearAlpha)
{
    params->putBool(gpufamily::kSourceOn, true);
    params->putFloat(gpufamily::kBackAlpha, 200.9f);
    renderOnce();
    EXPECT_TRUE(render->getNoClear());
    EXPECT_FALSE(render->getFpsMeterOn());
    EXPECT_EQ(render->getPackedClearColour(), 0xC8000000u);
}

TEST_F(TubegunsRenderChoices, TheRenderObjectMakesAFreshRendererAndProgramEachCall)
{
    params->putFloat(tubeguns::kScaleRed, 1.0f);
    params->putFloat(tubeguns::kScaleBlue, 1.0f);
    params->putFloat(xyPadXKey(tubeguns::kRedPad), -25.0f);
    params->putFloat(xyPadYKey(tubeguns::kGreenPad), -30.0f);
    params->putFloat(xyPadXKey(tubeguns::kBluePad), 25.0f);
    for (int call = 0; call < 2; ++call) {
        renderOnce();
        // The flat grey input at rest comes out unchanged, opaque.
        const unsigned char* pixels = result->output()->getPixels();
        for (int i = 0; i < 8 * 4; ++i) {
            ASSERT_EQ(pixels[4 * i], 100) << "call " << call << " pixel " << i;
            ASSERT_EQ(pixels[4 * i + 1], 100) << "call " << call << " pixel " << i;
            ASSERT_EQ(pixels[4 * i + 2], 100) << "call " << call << " pixel " << i;
            ASSERT_EQ(pixels[4 * i + 3], 255) << "call " << call << " pixel " << i;
        }
        // Nothing of the call is kept between calls.
        EXPECT_EQ(render->getRenderer(), nullptr);
        EXPECT_EQ(render->getOpengl(), nullptr);
        EXPECT_TRUE(render->getShaders().empty());
    }
}

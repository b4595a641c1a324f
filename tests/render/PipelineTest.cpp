// The frame pipeline: copy of the input, clearing, the OpenGL picture laid over the output
// and the 2-D pass on top, in every buffer format the pipeline serves.
#include <gtest/gtest.h>

#include <ostream>

#include <cstring>

#include "FakeService.h"
#include "LogLines.h"
#include "RenderRoad.h"
#include "lx2d/Brush.h"
#include "lx2d/Graphics.h"

using lxtest::RenderRoad;
using lxtest::TestRender;
using torvane::cPtr;

namespace {
// Only the OpenGL pass is switched off here, because a new renderer already has its 2-D pass off.
// With neither pass running, the output shows just the copy and the clearing.
class NoPassRenderer : public allplugins::OpenglRenderer {
public:
    NoPassRenderer() { setUseGL(false); }
};

// Fills the picture's middle columns opaque green in the 2-D pass.
class MiddleColumnsRenderer : public lxtest::HalfFillRenderer {
public:
    explicit MiddleColumnsRenderer(bool withGL)
    {
        setUseGL(withGL);
        setUse2D(true);
    }
    void render2D(lx2d::Graphics* graphics) override
    {
        // The colour arguments start with alpha, so this is opaque green. In the output bytes,
        // blue first, it appears as 255 in sample 1 and 0 in samples 0 and 2.
        lx2d::SolidBrush green(lx2d::Color(255, 0, 255, 0));
        graphics->FillRectangle(&green, 1, 0, 2, static_cast<int>(m_Height));
    }
};

const unsigned char* pixelAt(RenderRoad& road, int x, int y)
{
    // Rows are stepped by the output's pitch, not by width times pixel size, so padding at a row's
    // end does no harm. In format 256, pixel (2, 1) lies at pitch + 8. The coordinates are not
    // checked.
    return road.output() + static_cast<size_t>(y) * road.pitch() + x * tplugin::bytesPerPixel(road.format);
}
} // namespace

TEST(FramePipelineTest, WithoutMainInputTheOutputIsNotTouched)
{
    RenderRoad road(4, 3);
    // Replaces the context that the constructor built around the generated clip. It has to happen
    // before renderFrame(), which passes on whatever context is set at that moment.
    road.context = cPtr<lxtest::FakeContext>(new lxtest::FakeContext(cPtr<tplugin::iSource>()));
    // This renderer would paint the top half, so an untouched output shows that drawing is skipped
    // too, not only the copy.
    road.render->makeRenderer = [] { return new lxtest::HalfFillRenderer(); };
    std::memset(road.output(), 0x5A, road.outputBytes().size());
    road.renderFrame();
    EXPECT_TRUE(road.result->copiedFrames.empty());
    EXPECT_TRUE(road.result->formatsAsked.empty());
    for (unsigned char byte : road.outputBytes())
        ASSERT_EQ(byte, 0x5A);
}

TEST(FramePipelineTest, ARendererWithNeitherPassLeavesTheCopiedInput)
{
    RenderRoad road(5, 3);
    road.render->makeRenderer = [] { return new NoPassRenderer(); };
    road.renderFrame(7);
    // Frame 7 differs from renderFrame()'s default of 1, so the list proves both that the
    // requested number reaches the copy and that the copy happens once.
    EXPECT_EQ(road.result->copiedFrames, std::vector<int>{7});
    EXPECT_EQ(road.outputBytes(), road.inputBytes());
}

TEST(FramePipelineTest, ClearingReplacesTheCopiedInput)
{
    RenderRoad road(5, 3);
    road.render->makeRenderer = [] { return new NoPassRenderer(); };
    // The hook runs inside onRender, after the per-call state has been set up and before the base
    // class draws, so these choices hold for this frame.
    road.render->configure = [](TestRender& r) {
        r.setNoClear(false);
        // Alpha is the last argument. Black at half alpha tells replacing from blending: a blend
        // would leave part of the input's colours, while the test expects exact zeros and an alpha
        // of 128.
        r.setClearColour(0, 0, 0, 128);
    };
    road.renderFrame();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const unsigned char* p = pixelAt(road, x, y);
            EXPECT_EQ(p[0], 0);
            EXPECT_EQ(p[1], 0);
            EXPECT_EQ(p[2], 0);
            EXPECT_EQ(p[3], 128);
        }
}

struct ClearCase {
    int format;
    // Its length also decides how many samples are compared: three for format 0, four for the
    // others.
    std::vector<unsigned> pixel; // samples of one cleared pixel, blue first
    // GoogleTest finds this through the argument's type and prints the format number in failure
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const ClearCase& c, std::ostream* out) { *out << "format " << c.format; }
};

class ClearFormatTest : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearFormatTest, ThePictureIsWrappedInItsOwnFormat)
{
    const ClearCase param = GetParam();
    RenderRoad road(5, 3, param.format);
    road.render->makeRenderer = [] { return new NoPassRenderer(); };
    road.render->configure = [&param](TestRender& r) {
        r.setBufferFormat(param.format);
        r.setNoClear(false);
        // Red, green and blue get different values so that a swapped channel order shows: 10, 20,
        // 30 must come out as 30, 20, 10.
        r.setClearColour(10, 20, 30, 255);
    };
    road.renderFrame();
    const bool sixteen = param.format == 272;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            for (size_t c = 0; c < param.pixel.size(); ++c) {
                const unsigned char* p = pixelAt(road, x, y);
                unsigned sample = p[c];
                if (sixteen) {
                    uint16_t s16;
                    // Copying two bytes avoids reading a 16-bit value through a byte pointer.
                    // Sample 1 starts at byte 2 of the pixel.
                    std::memcpy(&s16, p + 2 * c, 2);
                    sample = s16;
                }
                ASSERT_EQ(sample, param.pixel[c]) << x << "," << y << " sample " << c;
            }
}

// Eight-bit values widen to 16 bits by a factor of 257, which maps 255 to exactly 65535 and 30 to
// 7710.
INSTANTIATE_TEST_SUITE_P(Formats, ClearFormatTest,
                         ::testing::Values(ClearCase{0, {30, 20, 10}}, ClearCase{256, {30, 20, 10, 255}},
                                           ClearCase{272, {30 * 257, 20 * 257, 10 * 257, 65535}}),
                         [](const ::testing::TestParamInfo<ClearCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and each must be unique within the suite.
                             return "Format" + std::to_string(info.param.format);
                         });

TEST(FramePipelineTest, TheOpenGLPictureLiesOverTheInputAndTheTwoDimensionalDrawingOverBoth)
{
    lxtest::ScopedFakeService service;
    RenderRoad road(4, 4);
    road.render->makeRenderer = [] { return new MiddleColumnsRenderer(true); };
    road.renderFrame();
    const std::vector<unsigned char> input = road.inputBytes();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const unsigned char* p = pixelAt(road, x, y);
            // Tested before the rows because these columns cross both halves: pixel (1, 0) would
            // be red if the 2-D pass ran before the OpenGL picture was laid down.
            if (x == 1 || x == 2) { // the 2-D drawing, on top of everything
                EXPECT_EQ(p[1], 255) << x << "," << y;
                EXPECT_EQ(p[2], 0) << x << "," << y;
            } else if (y < 2) { // the OpenGL picture: the top half red
                EXPECT_EQ(p[2], 255) << x << "," << y;
                EXPECT_EQ(p[1], 0) << x << "," << y;
            } else { // transparent OpenGL pixels leave the copied input
                EXPECT_EQ(std::memcmp(p, input.data() + (y * 4 + x) * 4, 4), 0) << x << "," << y;
            }
        }
    EXPECT_TRUE(service->info().empty());
}

class FullFrameCopyTest : public ::testing::TestWithParam<int> {};

TEST_P(FullFrameCopyTest, ATexturedFullFrameRectangleReproducesTheInputUpright)
{
    lxtest::ScopedFakeService service;
    const int format = GetParam();
    RenderRoad road(7, 5, format);
    road.render->makeRenderer = [] {
        // The render object takes ownership of the returned pointer, so nothing here deletes it.
        auto* renderer = new lxtest::FullFrameRenderer();
        renderer->uploadThroughOwner = true;
        return renderer;
    };
    road.render->configure = [format](TestRender& r) {
        r.setBufferFormat(format);
        r.setNoClear(false); // only the OpenGL picture remains
    };
    road.renderFrame();
    // With the copied input cleared away, equal bytes can come only from the textured rectangle. A
    // flipped picture, swapped channels or shifted rows would all break the equality.
    EXPECT_EQ(road.outputBytes(), road.inputBytes());
    EXPECT_TRUE(service->info().empty());
}

INSTANTIATE_TEST_SUITE_P(Formats, FullFrameCopyTest, ::testing::Values(0, 256, 272));

TEST(FramePipelineTest, TheMeterRunsOnlyWhenSwitchedOn)
{
    RenderRoad road(2, 2);
    road.render->makeRenderer = [] { return new NoPassRenderer(); };
    road.renderFrame();
    EXPECT_EQ(road.render->getFpsMeter().nextIndex(), 0);
    // The same road renders again, so the meter carries on from index 0 and the one finished
    // measurement moves it to 1.
    road.render->configure = [](TestRender& r) {
        r.setFpsMeterOn(true);
        r.getFpsMeter().markStart();
    };
    road.renderFrame();
    EXPECT_EQ(road.render->getFpsMeter().nextIndex(), 1);
    // Only the sign is checked, since the real time taken differs from run to run.
    EXPECT_GE(road.render->getFpsMeter().duration(0), 0.0);
}

// The renderer base: its defaults, texture-slot checks and the aspect helpers.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include "FakeService.h"
#include "LogLines.h"
#include "RenderRoad.h"
#include "logging/LXLog.h"
#include "lx2d/Bitmap.h"
#include "lx2d/Graphics.h"
#include "lx2d/Matrix.h"

using allplugins::OpenglRenderer;
using torvane::cPtr;

namespace {
// The flag is global, so the destructor switches it off even when an ASSERT leaves the test early.
// It sets false rather than the earlier value, so two of these should not be nested.
struct DebugLogOn {
    DebugLogOn() { allplugins::debugLogEnabled = true; }
    ~DebugLogOn() { allplugins::debugLogEnabled = false; }
};

// A renderer owned by a render object whose main input has the given aspect pair.
struct OwnedRenderer {
    // Declared before the renderer and so destroyed after it: the renderer holds a plain pointer
    // to this road's render object.
    lxtest::RenderRoad road{4, 4};
    OpenglRenderer renderer;
    OwnedRenderer(int first, int second)
    {
        road.input->info()->aspect[0] = first;
        road.input->info()->aspect[1] = second;
        // No frame is rendered in these tests, so the context is bound by hand. It gives the
        // render object the main input whose aspect pair was just set.
        road.render->bindRenderContext(road.context);
        renderer.setOwner(road.render.get());
    }
};
} // namespace

TEST(OpenglRendererTest, ANewRendererDrawsWithOpenGLOnlyAtUnitScale)
{
    OpenglRenderer renderer;
    EXPECT_FLOAT_EQ(renderer.getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(renderer.getScaleY(), 1.0f);
    EXPECT_TRUE(renderer.usesGL());
    EXPECT_FALSE(renderer.uses2D());
    EXPECT_FALSE(renderer.isWireframe());
    renderer.setSize(1920, 1080);
    EXPECT_FLOAT_EQ(renderer.getWidth(), 1920.0f);
    EXPECT_FLOAT_EQ(renderer.getHeight(), 1080.0f);
}

TEST(OpenglRendererTest, TextureSlotsOutsideZeroToNineAreRefused)
{
    lxtest::ScopedFakeService service;
    DebugLogOn debug;
    allplugins::LXOpenGL gl;
    // Creates the context that the texture calls and the direct OpenGL queries below depend on.
    gl.init(2, 2, 256);
    OpenglRenderer renderer;
    renderer.setContext(&gl);
    // 10 and -1 lie just outside the two ends of the range, and 9 further down is the last slot
    // accepted. Each refusal must log one line, hence the count of 2.
    EXPECT_FALSE(renderer.enableTexture(10));
    EXPECT_FALSE(renderer.enableTexture(-1));
    EXPECT_EQ(lxtest::countLines(service->info(), L"texIndex must be between 0 - 9"), 2);
    EXPECT_TRUE(renderer.enableTexture(9));
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<unsigned>(bound), gl.texture(9).name());
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    renderer.disableTexture();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

TEST(OpenglRendererTest, SquarePixelsLeaveScaleAndTransformAlone)
{
    OwnedRenderer owned(1, 1);
    owned.renderer.setSize(1920, 1080);
    lx2d::Bitmap target(4, 4);
    lx2d::Graphics graphics(&target);
    // Scaling for the reference height would give 1080 / 576 = 1.875. With square pixels that
    // factor is not applied either, so both scales stay at 1.
    owned.renderer.applyAspectScale(&graphics, 576.0f);
    EXPECT_FLOAT_EQ(owned.renderer.getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(owned.renderer.getScaleY(), 1.0f);
    lx2d::Matrix transform;
    graphics.GetTransform(&transform);
    EXPECT_TRUE(transform.IsIdentity());
    EXPECT_FLOAT_EQ(owned.renderer.getInputAspect(), 1.0f);
}

TEST(OpenglRendererTest, NonSquarePixelsScaleALayoutMadeForTheReferenceHeight)
{
    OwnedRenderer owned(4, 3);
    owned.renderer.setSize(1440, 1080);
    lx2d::Bitmap target(4, 4);
    lx2d::Graphics graphics(&target);
    // A translation already in place reveals the order. If the scaling were applied after it, the
    // offsets would become 5 x 1.40625 = 7.03125 and 7 x 1.875 = 13.125 instead of staying 5 and
    // 7.
    graphics.TranslateTransform(5.0f, 7.0f);
    owned.renderer.applyAspectScale(&graphics, 576.0f);
    EXPECT_FLOAT_EQ(owned.renderer.getScaleY(), 1.875f);   // 1080 / 576
    EXPECT_FLOAT_EQ(owned.renderer.getScaleX(), 1.40625f); // 1.875 x 3 / 4
    EXPECT_FLOAT_EQ(owned.renderer.getInputAspect(), 4.0f / 3.0f);
    // The scaling comes before the translation that was there.
    float m[6];
    lx2d::Matrix transform;
    graphics.GetTransform(&transform);
    // Elements 0 and 3 are the horizontal and vertical scales, 4 and 5 the offsets.
    transform.GetElements(m);
    EXPECT_FLOAT_EQ(m[0], 1.40625f);
    EXPECT_FLOAT_EQ(m[3], 1.875f);
    EXPECT_FLOAT_EQ(m[4], 5.0f);
    EXPECT_FLOAT_EQ(m[5], 7.0f);

    // Frame coordinates to drawing coordinates.
    EXPECT_FLOAT_EQ(owned.renderer.toDrawX(1.40625f * 100.0f), 100.0f);
    // Going to drawing coordinates divides by the scale: 18.75 / 1.875 = 10.
    EXPECT_FLOAT_EQ(owned.renderer.toDrawY(1.875f * 10.0f), 10.0f);
}

TEST(OpenglRendererTest, DrawRectanglesKeepTheirSize)
{
    // A derived class can set the scales directly, without an owner or an aspect pair. Two
    // different values make a mix-up of the axes visible.
    class ScaledRenderer : public OpenglRenderer {
    public:
        ScaledRenderer()
        {
            m_ScaleX = 2.0f;
            m_ScaleY = 0.5f;
        }
    } renderer;
    // Only the position is divided by the scales: 100 / 2 = 50 and 50 / 0.5 = 100. Width and
    // height pass through unchanged.
    const lx2d::RectF rect = renderer.toDrawRect(lx2d::RectF(100.0f, 50.0f, 200.0f, 80.0f));
    EXPECT_FLOAT_EQ(rect.X, 50.0f);
    EXPECT_FLOAT_EQ(rect.Y, 100.0f);
    EXPECT_FLOAT_EQ(rect.Width, 200.0f);
    EXPECT_FLOAT_EQ(rect.Height, 80.0f);
    const lx2d::PointF point = renderer.toDrawPoint(lx2d::PointF(8.0f, 8.0f));
    EXPECT_FLOAT_EQ(point.X, 4.0f);
    EXPECT_FLOAT_EQ(point.Y, 16.0f);
}

TEST(OpenglRendererTest, APairWithoutAPositiveSecondValueCountsAsSquare)
{
    struct Case {
        int first, second;
        float aspect;
    };
    // Without the guard 4:0 gives infinity and 0:0 NaN, which turn every vertex scaled by
    // the ratio into NaN; a negative second value turns the drawing over.
    const Case cases[] = {{4, 0, 1.0f}, {0, 0, 1.0f}, {4, -3, 1.0f}, {16, 9, 16.0f / 9.0f}, {0, 5, 0.0f}};
    // The guard looks at the second value only, so 0:5 is still divided and gives 0, while 4:0,
    // 0:0 and 4:-3 fall back to 1.
    for (const Case& c : cases) {
        OwnedRenderer owned(c.first, c.second);
        EXPECT_FLOAT_EQ(owned.renderer.getInputAspect(), c.aspect) << c.first << ":" << c.second;
    }
}

// The face blur's frames, rendered through the stand-in host and compared with the
// region, kernels and mask worked out from the effect's formulas (BlurFaceModel.h).
#include <cmath>
#include <string>
#include <vector>

#include "BlurFaceModel.h"
#include "RepairSession.h"
#include "lxhost/HostSourceContext.h"
#include "BlurFaceKeys.h"
#include "ui/XYControl.h"
#include "KeyAssignment.h"

using namespace repairtest;
namespace blurface = allplugins::blurface;
using allplugins::xyPadToggleKey;
using allplugins::xyPadXKey;
using allplugins::xyPadYKey;
using lxtest::assign;

namespace {
// A busy picture: every sample a hash of its position.
uint8_t hashed(int x, int y, int c)
{
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                 static_cast<uint32_t>(c + 1) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<uint8_t>(h);
}
Bgra noise(int x, int y, int) { return Bgra{hashed(x, y, 0), hashed(x, y, 1), hashed(x, y, 2), 255}; }
// One-pixel checks of 0 and 200: far from their own blur (about 100) everywhere.
Bgra checks(int x, int y, int)
{
    const uint8_t v = ((x + y) & 1) ? 200 : 0;
    return Bgra{v, v, v, 255};
}

bool samePicture(const Picture& a, const Picture& b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(pixelOf(a, x, y) == pixelOf(b, x, y)))
                return false;
    return true;
}

class BlurFaceRender : public RepairSession {
protected:
    EffectSession& startBlur(int width, int height, PaintedClip::Painter painter, bool withPage = true)
    {
        m_Painter = painter;
        return start(LX_BLURFACE_PLUGIN, clip(width, height, std::move(painter)), withPage);
    }
    void highQuality() { session->clickBox(blurface::kHighQuality); }
    Bgra input(int x, int y) const { return m_Painter(x, y, 1); }
    // The input as a picture, for the model.
    Picture inputPicture(int width, int height) const { return paintedPicture(width, height, m_Painter, 1); }

    PaintedClip::Painter m_Painter;
};
} // namespace

// Whatever the settings, the region is all the effect touches (at normal security).
TEST_F(BlurFaceRender, PixelsOutsideTheRegionAreUnchanged)
{
    struct Case {
        std::string settings;
        float size, aspect, cx, cy;
        bool hq;
    };
    const Case cases[] = {
        {assign(blurface::kShape, "0"), 2.0f, 2.0f, 40, 30, false},
        {assign(blurface::kShape, "1"), 3.0f, -3.0f, 33, 25, false},
        {assign(blurface::kBlurKeys[3], "true"), 2.5f, 0.0f, 20, 15, true},  // partly outside the frame
        {assign(blurface::kBlurKeys[1], "true"), 1.5f, 5.0f, 70, 50, false}, // at the bottom right corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        startBlur(80, 60, noise);
        set(c.settings);
        set(blurface::kSize, std::to_string(c.size));
        set(blurface::kAspect, std::to_string(c.aspect));
        set(xyPadXKey(blurface::kCentrePad), std::to_string(c.cx));
        set(xyPadYKey(blurface::kCentrePad), std::to_string(c.cy));
        if (c.hq)
            highQuality();
        const Picture& out = session->render(1);
        const Region region = regionOf(c.size, c.aspect, c.cx, c.cy);
        int changedInside = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x) {
                if (region.contains(x, y)) {
                    changedInside += pixelOf(out, x, y) == input(x, y) ? 0 : 1;
                    continue;
                }
                ASSERT_EQ(pixelOf(out, x, y), input(x, y)) << "pixel " << x << "," << y;
            }
        EXPECT_GT(changedInside, 0);
        session.reset();
    }
}

// At working scale 1 (high quality) the full-strength core of the mask shows the region
// after exactly the two kernels of every pass, and each further pass brings the region
// closer to its own mean.
TEST_F(BlurFaceRender, EachPassRunsBothKernelsInPlaceOverTheRegion)
{
    struct Case {
        std::string strength;
        int passes; // with high quality
    };
    const Case cases[] = {{assign(blurface::kBlurKeys[0], "true"), 0},
                          {assign(blurface::kBlurKeys[1], "true"), 2},
                          {assign(blurface::kBlurKeys[2], "true"), 3},
                          {assign(blurface::kBlurKeys[3], "true"), 5}};
    const Region region = regionOf(2.0f, 0.0f, 40, 34);
    const Picture frame = [&] {
        m_Painter = noise;
        return inputPicture(80, 68);
    }();
    double lastSpread = 1e9;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strength);
        startBlur(80, 68, noise);
        set(c.strength);
        set(blurface::kSize, "2");
        set(blurface::kAspect, "0");
        set(blurface::kSoftEdge, "5");
        set(xyPadXKey(blurface::kCentrePad), "40");
        set(xyPadYKey(blurface::kCentrePad), "34");
        highQuality();
        const Picture& out = session->render(1);

        Surface expected = surfaceOf(frame, region);
        blurPasses(expected, c.passes);
        double sum = 0, sumSquares = 0;
        int core = 0;
        for (int y = 0; y < region.height(); ++y)
            for (int x = 0; x < region.width(); ++x) {
                const double dx = x + 0.5 - region.halfWidth, dy = y + 0.5 - region.halfHeight;
                // Well inside the part of the mask at full strength (0.95 of the shape).
                if (shapeRadius(0, region, dx, dy) > 0.8)
                    continue;
                const Bgra o = pixelOf(out, region.left + x, region.top + y);
                ASSERT_EQ(o.b, expected.at(x, y, 0)) << "region pixel " << x << "," << y;
                ASSERT_EQ(o.g, expected.at(x, y, 1)) << "region pixel " << x << "," << y;
                ASSERT_EQ(o.r, expected.at(x, y, 2)) << "region pixel " << x << "," << y;
                sum += o.g;
                sumSquares += static_cast<double>(o.g) * o.g;
                ++core;
            }
        ASSERT_GT(core, 100);
        const double mean = sum / core;
        const double spread = std::sqrt(sumSquares / core - mean * mean);
        EXPECT_LT(spread, lastSpread);
        lastSpread = spread;
        session.reset();
    }
}

// The mask, read back from the output: at working scale 1 the blurred region is known
// exactly (the model above), so each pixel's mix of input and blur gives the mask's
// strength there, to compare with the shape's profile.
TEST_F(BlurFaceRender, TheMaskIsTheShapeWithALinearSoftEdge)
{
    struct Case {
        int shape;
        float softEdge;
        float opacity; // percent
    };
    const Case cases[] = {
        {0, 50, 100}, {1, 50, 100}, {0, 25, 50}, {1, 0, 100}, {0, 0, 100},
    };
    const int width = 160, height = 140;
    const Region region = regionOf(8.0f, 0.0f, 80, 70);
    m_Painter = checks;
    Surface blurred = surfaceOf(inputPicture(width, height), region);
    blurPasses(blurred, 3); // medium strength in high quality
    for (const Case& c : cases) {
        SCOPED_TRACE("shape " + std::to_string(c.shape) + " softness " + std::to_string(c.softEdge) + " opacity " +
                     std::to_string(c.opacity));
        startBlur(width, height, checks);
        set(blurface::kShape, std::to_string(c.shape));
        set(blurface::kSize, "8");
        set(blurface::kAspect, "0");
        set(blurface::kSoftEdge, std::to_string(c.softEdge));
        set(blurface::kOpacity, std::to_string(c.opacity));
        set(xyPadXKey(blurface::kCentrePad), "80");
        set(xyPadYKey(blurface::kCentrePad), "70");
        highQuality();
        const Picture& out = session->render(1);

        const double inner = 1.0 - c.softEdge / 100.0;
        const double edgeBand = 1.5 / (region.halfHeight - 6.0);
        int compared = 0;
        for (int y = 0; y < region.height(); ++y)
            for (int x = 0; x < region.width(); ++x) {
                const double dx = x + 0.5 - region.halfWidth, dy = y + 0.5 - region.halfHeight;
                // The shape's own edge is a matter of which pixels the fill covers.
                if (std::fabs(shapeRadius(c.shape, region, dx, dy) - 1.0) < edgeBand)
                    continue;
                const double expected = c.opacity / 100.0 * maskStrength(c.shape, region, inner, dx, dy);
                const double in = input(region.left + x, region.top + y).g;
                const double blur = blurred.at(x, y, 1);
                // The region's outermost pixels are not blurred: nothing to tell apart.
                if (std::fabs(blur - in) < 40.0)
                    continue;
                const double seen = (pixelOf(out, region.left + x, region.top + y).g - in) / (blur - in);
                ASSERT_NEAR(seen, expected, 0.04) << "region pixel " << x << "," << y;
                ++compared;
            }
        EXPECT_GT(compared, 10000);
        session.reset();
    }
}

// High and maximum security draw eight faint copies of the masked region around it, 2r
// away straight and r away diagonally, with r = trunc(height / 576 x 4), x 1.5 at
// maximum. On a flat square just larger than the region the copies show only where they
// stick out of it, over black: each full-strength copy lets 1 - 0.2 x opacity of what is
// under it through.
TEST_F(BlurFaceRender, HighSecurityAddsEightFaintCopiesAroundTheRegion)
{
    struct Case {
        std::string security;
        float opacity;
        int r; // for 1152 lines
    };
    const Case cases[] = {{assign(blurface::kNormalSecurity, "true"), 100, 0},
                          {assign(blurface::kHighSecurity, "true"), 100, 8},
                          {assign(blurface::kMaxSecurity, "true"), 100, 12},
                          {assign(blurface::kMaxSecurity, "true"), 50, 12}};
    const int width = 200, height = 1152;
    const float size = 8.125f; // a region of 130 x 130: a whole number of pixels at every scale
    const Region region = regionOf(size, 0.0f, 100, 576);
    const int offsets[8][2] = {{0, -2}, {0, 2}, {-2, 0}, {2, 0}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}};
    // The square reaches 2 pixels past the region, so that the region's own edge pixels are
    // sampled from the flat square alone.
    const Region square{region.halfWidth + 2, region.halfHeight + 2, region.left - 2, region.top - 2};
    auto flatSquare = [square](int x, int y, int) {
        const uint8_t v = square.contains(x, y) ? 200 : 0;
        return Bgra{v, v, v, 255};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.security) + " opacity " + std::to_string(c.opacity));
        startBlur(width, height, flatSquare);
        set(c.security);
        set(blurface::kBlurKeys[0], "true");
        set(blurface::kSize, "8.125");
        set(blurface::kAspect, "0");
        set(blurface::kSoftEdge, "5");
        set(blurface::kOpacity, std::to_string(c.opacity));
        set(xyPadXKey(blurface::kCentrePad), "100");
        set(xyPadYKey(blurface::kCentrePad), "576");
        const Picture& out = session->render(1);

        // Each layer, the region and then its copies, lets part of what lies under it
        // through. Within 5 pixels of a layer's soft rim or edge the mask's sampling at the
        // working scale decides, so there its strength is only bounded by the strengths 5
        // pixels further in and out.
        const double band = 5.0 / (region.halfHeight - 6.0);
        const double fade = c.opacity / 100.0;
        int shown = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                double throughLeast = 1.0, throughMost = 1.0;
                bool nearAnEdge = false;
                for (int layer = 0; layer < (c.r > 0 ? 9 : 1); ++layer) {
                    const int ox = layer == 0 ? 0 : offsets[layer - 1][0] * c.r;
                    const int oy = layer == 0 ? 0 : offsets[layer - 1][1] * c.r;
                    const double dx = x + 0.5 - (region.left + region.halfWidth) - ox;
                    const double dy = y + 0.5 - (region.top + region.halfHeight) - oy;
                    const double rho = shapeRadius(0, region, dx, dy);
                    const double opacity = layer == 0 ? fade : 0.2 * fade;
                    throughLeast *= 1.0 - opacity * strengthAt(rho - band, 0.95);
                    throughMost *= 1.0 - opacity * strengthAt(rho + band, 0.95);
                    nearAnEdge |= rho > 0.95 - band && rho < 1.0 + band;
                }
                const double under = flatSquare(x, y, 1).g;
                // Over the flat square a layer's edge may come out a little brighter than
                // the square: the 2-D layer's bicubic stretch rings there.
                if (under > 0 && nearAnEdge)
                    continue;
                const double least = under * throughMost + 200.0 * (1.0 - throughMost);
                const double most = under * throughLeast + 200.0 * (1.0 - throughLeast);
                const int seen = pixelOf(out, x, y).g;
                ASSERT_GE(seen, least - 5.0) << "pixel " << x << "," << y;
                ASSERT_LE(seen, most + 5.0) << "pixel " << x << "," << y;
                shown += under == 0 && least > 20.0 ? 1 : 0;
            }
        if (c.r > 0) {
            EXPECT_GT(shown, 100);
        }
        session.reset();
    }
}

// Below opacity 0.001 or size 1 the effect leaves the frame as the host handed it over,
// without asking for any view of it; at opacity 0.1 % it still draws (too faintly to
// show in 8 bits).
TEST_F(BlurFaceRender, NoOpacityOrASizeBelowOneLeavesTheInput)
{
    struct Case {
        std::string setting;
        bool draws;
    };
    const Case cases[] = {{assign(blurface::kOpacity, "0"), false},
                          {assign(blurface::kOpacity, "0.09"), false},
                          {assign(blurface::kSize, "0.5"), false},
                          {assign(blurface::kOpacity, "0.1"), true},
                          {assign(blurface::kSize, "1"), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        startBlur(64, 48, checks);
        set(blurface::kShape, "1");
        set(blurface::kSoftEdge, "5");
        set(c.setting);
        const Picture& out = session->render(1);
        EXPECT_EQ(session->canvas().codesAsked().empty(), !c.draws);
        if (!c.draws) {
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 64; ++x)
                    ASSERT_EQ(pixelOf(out, x, y), input(x, y)) << "pixel " << x << "," << y;
        }
        session.reset();
    }
}

// A frame rendered before the page has stored any value is hidden exactly as one
// rendered with the page's defaults: a privacy effect never falls back to a sharp picture.
TEST_F(BlurFaceRender, WithoutPageValuesTheFrameIsBlurredAsWithTheDefaults)
{
    startBlur(96, 80, noise, false);
    EXPECT_FALSE(session->parameters().hasParameter(blurface::kSize));
    const Picture withoutPage = session->render(2);
    session.reset();

    startBlur(96, 80, noise);
    // The high-quality toggle stores its state only once clicked: off again, as it starts.
    highQuality();
    highQuality();
    ASSERT_TRUE(session->parameters().hasParameter(blurface::kHighQuality));
    const Picture withPage = session->render(2);
    EXPECT_TRUE(samePicture(withoutPage, withPage));
    int changed = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 96; ++x)
            changed += pixelOf(withoutPage, x, y) == input(x, y) ? 0 : 1;
    // The default region (240 x 400 around the centre) covers this small frame.
    EXPECT_GT(changed, 96 * 80 * 9 / 10);
}

// When the clip under the effect changes, the next render of the same frame number
// blurs the new picture, not a copy kept from before.
TEST_F(BlurFaceRender, ASecondRenderOfTheSameFrameBlursTheNewPicture)
{
    auto other = [](int x, int y, int) { return Bgra{hashed(y, x, 2), hashed(y, x, 1), hashed(y, x, 0), 255}; };
    startBlur(64, 48, other);
    const Picture expected = session->render(1);
    session.reset();

    startBlur(64, 48, noise);
    session->render(1);
    // The same render object gets frame 1 of another clip.
    cPtr<HostSource> changed = clip(64, 48, other);
    cPtr<HostSourceContext> context(new HostSourceContext(changed));
    session->canvas().beginFrame(*changed->hostFrame(1));
    changed->beginCall({1});
    session->renderer()->renderFrame(1, 3, 0, cPtr<tplugin::iSourceContext>(context));
    changed->endCall();
    EXPECT_TRUE(samePicture(session->canvas().finish(), expected));
}

// The mask is kept from frame to frame while what shapes it stays: each setting that shapes
// it, changed between two frames of one effect, gives the frame a new effect with the same
// settings gives.
TEST_F(BlurFaceRender, AMaskKeptFromTheLastFrameFollowsEverySettingThatShapesIt)
{
    struct Step {
        const wchar_t* key;
        const char* value;
    };
    // At size 10, aspect 0 to 0.05 narrows the region (half width trunc(7.95 x 10) = 79)
    // and leaves its height (trunc(8.05 x 10) = 80).
    const std::vector<Step> steps = {
        {blurface::kSize, "3"},           {blurface::kShape, "1"},     {blurface::kSoftEdge, "80"},
        {blurface::kSize, "4"},           {blurface::kAspect, "-3"},   {blurface::kAspect, "0"},
        {blurface::kSize, "10"},          {blurface::kAspect, "0.05"}, {blurface::kHighQuality, "true"},
        {blurface::kMaxSecurity, "true"}, {blurface::kShape, "0"}};
    startBlur(96, 80, noise);
    std::vector<Picture> oneEffect;
    for (const Step& step : steps) {
        set(step.key, step.value);
        oneEffect.push_back(session->render(1));
    }
    session.reset();
    for (size_t n = 0; n < steps.size(); ++n) {
        SCOPED_TRACE("after step " + std::to_string(n + 1) + ", to " + steps[n].value);
        startBlur(96, 80, noise);
        for (size_t i = 0; i <= n; ++i)
            set(steps[i].key, steps[i].value);
        EXPECT_TRUE(samePicture(session->render(1), oneEffect[n]));
        session.reset();
    }
}

// Shapes and places the page cannot give: a region reaching out of the frame is drawn
// from the part inside it; one entirely outside, or whose shape has no height, changes
// nothing; an out-of-range size is held to the slider's maximum.
TEST_F(BlurFaceRender, RegionsAtAndBeyondTheLimits)
{
    auto changedPixels = [&](const Picture& out) {
        int changed = 0;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                changed += pixelOf(out, x, y) == input(x, y) ? 0 : 1;
        return changed;
    };
    startBlur(64, 48, checks);
    set(blurface::kSize, "2");
    set(xyPadXKey(blurface::kCentrePad), "-4");
    set(xyPadYKey(blurface::kCentrePad), "2");
    EXPECT_GT(changedPixels(session->render(1)), 0);
    set(xyPadXKey(blurface::kCentrePad), "-60");
    EXPECT_EQ(changedPixels(session->render(1)), 0);
    session.reset();

    // Aspect -5 and size 3: half height trunc(3 x 3) = 9, so the shape is 18 - 12 = 6 high;
    // at size 1.9 it would be 2 x trunc(5.7) - 12 = -2 high: no shape, nothing drawn.
    startBlur(64, 48, checks);
    set(blurface::kAspect, "-5");
    set(blurface::kSize, "3");
    set(xyPadXKey(blurface::kCentrePad), "32");
    set(xyPadYKey(blurface::kCentrePad), "24");
    EXPECT_GT(changedPixels(session->render(1)), 0);
    set(blurface::kSize, "1.9");
    EXPECT_EQ(changedPixels(session->render(1)), 0);
    session.reset();

    startBlur(64, 48, noise);
    set(blurface::kSize, "30");
    const Picture atMaximum = session->render(1);
    set(blurface::kSize, "1000000");
    EXPECT_TRUE(samePicture(session->render(1), atMaximum));
}

// A region reaching past the frame's edges blurs what the frame shows there: on a flat
// picture it stays flat, with no dark band drawn in from outside the frame.
TEST_F(BlurFaceRender, ARegionPastTheFrameEdgeBlursNoBlackIn)
{
    auto flat = [](int, int, int) { return Bgra{200, 200, 200, 255}; };
    const float centres[][2] = {{32, 2}, {2, 24}, {62, 46}, {1, 1}};
    for (const auto& centre : centres) {
        SCOPED_TRACE(std::to_string(centre[0]) + "," + std::to_string(centre[1]));
        startBlur(64, 48, flat);
        set(blurface::kSize, "3");
        set(blurface::kBlurKeys[3], "true");
        set(xyPadXKey(blurface::kCentrePad), std::to_string(centre[0]));
        set(xyPadYKey(blurface::kCentrePad), std::to_string(centre[1]));
        highQuality();
        const Picture& out = session->render(1);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                const Bgra p = pixelOf(out, x, y);
                ASSERT_NEAR(p.g, 200, 1) << "pixel " << x << "," << y;
            }
        session.reset();
    }
}

// Rounded rectangles, points and views, checked through a capturing sink (no OpenGL).
#include <gtest/gtest.h>

#include <cmath>

#include "CaptureSink.h"
#include "opengl/LXPoint.h"
#include "opengl/LXRect.h"
#include "opengl/LXView.h"
#include "opengl/PictureEdges.h"
#include "opengl/Vector3.h"

using allplugins::LXPoint;
using allplugins::LXRect;
using allplugins::LXView;
using allplugins::ScopedGLSink;
using allplugins::Vector3;
using lxtest::CapturedVertex;
using lxtest::CaptureSink;

namespace {
constexpr float kTolerance = 1e-3f;

CaptureSink draw(LXRect& rect)
{
    CaptureSink sink;
    ScopedGLSink scope(sink);
    rect.output(true);
    return sink;
}

void expectAt(const CapturedVertex& v, float x, float y)
{
    EXPECT_NEAR(v.x, x, kTolerance);
    EXPECT_NEAR(v.y, y, kTolerance);
    EXPECT_NEAR(v.z, 0.0f, kTolerance);
}

void expectColour(const CapturedVertex& v, float r, float g, float b, float a)
{
    EXPECT_NEAR(v.r, r, 1e-5f);
    EXPECT_NEAR(v.g, g, 1e-5f);
    EXPECT_NEAR(v.b, b, 1e-5f);
    EXPECT_NEAR(v.a, a, 1e-5f);
}

LXRect rect200x100()
{
    LXRect rect;
    rect.setSize(200.0f, 100.0f);
    return rect;
}
} // namespace

TEST(LXRectTest, DefaultRectangleIsOnePolygonOfNinePointsWithCoincidentCorners)
{
    LXRect rect = rect200x100();
    CaptureSink sink = draw(rect);
    ASSERT_EQ(sink.polygons.size(), 1u);
    const auto& points = sink.polygons[0];
    ASSERT_EQ(points.size(), 9u);
    // Counter-clockwise from the right edge: top-right, top-left, bottom-left, bottom-right.
    const float corners[4][2] = {{100, 50}, {-100, 50}, {-100, -50}, {100, -50}};
    for (int c = 0; c < 4; ++c) {
        expectAt(points[2 * c], corners[c][0], corners[c][1]);
        expectAt(points[2 * c + 1], corners[c][0], corners[c][1]);
    }
    expectAt(points[8], 100, 50);
    // The whole texture, v = 0 at the bottom edge; white opaque body.
    EXPECT_NEAR(points[0].u, 1.0, 1e-6);
    EXPECT_NEAR(points[0].v, 1.0, 1e-6);
    EXPECT_NEAR(points[4].u, 0.0, 1e-6);
    EXPECT_NEAR(points[4].v, 0.0, 1e-6);
    for (const auto& p : points) {
        EXPECT_TRUE(p.hasTexCoord);
        expectColour(p, 1, 1, 1, 1);
    }
}

TEST(LXRectTest, HalfRadiiMakeHalfCircleEndsOfSevenPointArcs)
{
    LXRect rect = rect200x100();
    rect.setAllRadii(0.5f);
    EXPECT_FLOAT_EQ(rect.cornerRadius(0.5f, 0.0f), 50.0f);
    CaptureSink sink = draw(rect);
    ASSERT_EQ(sink.polygons.size(), 1u);
    const auto& points = sink.polygons[0];
    ASSERT_EQ(points.size(), 29u);
    // Every point of the right arcs lies 50 from (50, 0), of the left arcs 50 from (-50, 0).
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const float cx = points[i].x >= 0.0f ? 50.0f : -50.0f;
        EXPECT_NEAR(std::hypot(points[i].x - cx, points[i].y), 50.0f, kTolerance) << "point " << i;
    }
    expectAt(points[0], 100, 0);  // start of the top-right arc (angle 0)
    expectAt(points[6], 50, 50);  // its end (angle 90)
    expectAt(points[7], -50, 50); // start of the top-left arc
    expectAt(points[28], 100, 0); // closing point
}

TEST(LXRectTest, BandsRunInwardsAndTheBodyIsInsetByThem)
{
    LXRect rect = rect200x100();
    rect.setBands(3, 10.0f, 0.0f, 0.2f, 0.4f, 1.0f, 0.9f, 0.6f, 0.3f, 0.0f);
    CaptureSink sink = draw(rect);
    // Bands use every segment point even on square corners: 29 outline points, 28 quads.
    ASSERT_EQ(sink.polygons.size(), 3u * 28u + 1u);
    for (int band = 0; band < 3; ++band) {
        const auto& quad = sink.polygons[static_cast<size_t>(band) * 28];
        ASSERT_EQ(quad.size(), 4u);
        const float outer = 10.0f * band, inner = 10.0f * (band + 1);
        expectAt(quad[0], 100 - outer, 50 - outer);
        expectAt(quad[3], 100 - inner, 50 - inner);
        // Colours from start to end: outer i/3, inner (i + 1)/3 of the way.
        const float to = band / 3.0f, ti = (band + 1) / 3.0f;
        expectColour(quad[0], 0.9f * to, 0.2f + 0.4f * to, 0.4f - 0.1f * to, 1.0f - to);
        expectColour(quad[3], 0.9f * ti, 0.2f + 0.4f * ti, 0.4f - 0.1f * ti, 1.0f - ti);
    }
    // The innermost edge has the end colour exactly.
    expectColour(sink.polygons[2 * 28][2], 0.9f, 0.6f, 0.3f, 0.0f);
    const auto& body = sink.polygons.back();
    ASSERT_EQ(body.size(), 9u);
    expectAt(body[0], 70, 20);
    expectAt(body[4], -70, -20);
    // Texture coordinates follow the full rectangle, not the inset one.
    EXPECT_NEAR(body[0].u, 170.0 / 200.0, 1e-6);
    EXPECT_NEAR(body[0].v, 70.0 / 100.0, 1e-6);
}

TEST(LXRectTest, AlternateBandsDrawOnlyTheEvenOnes)
{
    LXRect rect = rect200x100();
    rect.setBands(4, 5.0f, 0, 0, 0, 0, 1, 1, 1, 1);
    rect.setFlags(true, true, false); // no body, alternate bands
    CaptureSink sink = draw(rect);
    ASSERT_EQ(sink.polygons.size(), 2u * 28u);
    expectAt(sink.polygons[0][0], 100, 50); // band 0 starts at the edge
    expectAt(sink.polygons[28][0], 90, 40); // band 2 starts at inset 10
    expectAt(sink.polygons[28][3], 85, 35);
}

TEST(LXRectTest, NegativeRadiiAreClampedUnlessAllowed)
{
    LXRect rect = rect200x100();
    EXPECT_FLOAT_EQ(rect.cornerRadius(0.1f, 15.0f), 0.0f);
    rect.setFlags(false, false, true);
    EXPECT_FLOAT_EQ(rect.cornerRadius(0.1f, 15.0f), -5.0f);
}

TEST(LXRectTest, PositionRotationAndTextureWindowAreApplied)
{
    LXRect rect = rect200x100();
    rect.setTextureMargins(0.1f, 0.2f, 0.3f, 0.4f); // left, right, top, bottom
    rect.setRotationZ(90.0f);
    rect.setPosition(10.0f, 20.0f, 0.0f);
    CaptureSink sink = draw(rect);
    const auto& points = sink.polygons.at(0);
    // The top-right corner (100, 50) turned a quarter counter-clockwise, then moved.
    expectAt(points[0], -40, 120);
    // The texture window is taken before placing: u 0.1 .. 0.8, v 0.4 .. 0.7.
    EXPECT_NEAR(points[0].u, 0.8, 1e-6);
    EXPECT_NEAR(points[0].v, 0.7, 1e-6);
    EXPECT_NEAR(points[4].u, 0.1, 1e-6);
    EXPECT_NEAR(points[4].v, 0.4, 1e-6);
}

TEST(LXRectTest, TextureCoordinatesFollowTheRectanglesOwnFlag)
{
    LXRect rect = rect200x100();
    rect.setTexCoordsOn(false);
    CaptureSink sink;
    {
        ScopedGLSink scope(sink);
        rect.output(true);
    }
    for (const auto& p : sink.polygons.at(0))
        EXPECT_FALSE(p.hasTexCoord);
}

TEST(LXRectTest, EdgesNamedAsSeenInThePictureLandOnTheirEdges)
{
    // The drawing space's y = -50 side is the picture's top row, and v = 0 its first row.
    LXRect rect = rect200x100();
    allplugins::setPictureMargins(rect, {.left = 0.1f, .right = 0.2f, .top = 0.3f, .bottom = 0.4f});
    allplugins::setPictureCorners(rect, {.topLeft = 0.5f});
    CaptureSink sink = draw(rect);
    const auto& points = sink.polygons.at(0);
    // Only the corner at the picture's top left (x < 0, y < 0) is rounded: its 7 points,
    // two coincident ones at each square corner and the closing one.
    ASSERT_EQ(points.size(), 14u);
    for (const auto& p : points) {
        const bool topLeft = p.x < -50.0f + kTolerance && p.y < kTolerance;
        if (std::fabs(std::fabs(p.x) - 100.0f) > kTolerance || std::fabs(std::fabs(p.y) - 50.0f) > kTolerance) {
            EXPECT_TRUE(topLeft) << p.x << ", " << p.y;
        }
        // The picture's top row samples v = top margin, its bottom row v = 1 - bottom margin.
        if (std::fabs(p.y + 50.0f) < kTolerance) {
            EXPECT_NEAR(p.v, 0.3, 1e-6);
        }
        if (std::fabs(p.y - 50.0f) < kTolerance) {
            EXPECT_NEAR(p.v, 0.6, 1e-6);
        }
        if (std::fabs(p.x + 100.0f) < kTolerance) {
            EXPECT_NEAR(p.u, 0.1, 1e-6);
        }
    }
}

TEST(LXPointTest, RotationAboutAxes)
{
    LXPoint point(1.0f, 0.0f, 0.0f);
    point.rotateZ(90.0f);
    EXPECT_NEAR(point.x, 0.0f, 1e-6f);
    EXPECT_NEAR(point.y, 1.0f, 1e-6f);
    EXPECT_NEAR(point.z, 0.0f, 1e-6f);

    LXPoint still(1.0f, 2.0f, 3.0f);
    still.rotateAboutAxis(45.0f, Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(still.x, 1.0f);
    EXPECT_FLOAT_EQ(still.y, 2.0f);
    EXPECT_FLOAT_EQ(still.z, 3.0f);

    // An axis of any length is normalised first.
    LXPoint scaled(0.0f, 1.0f, 0.0f);
    scaled.rotateAboutAxis(90.0f, Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_NEAR(scaled.y, 0.0f, 1e-6f);
    EXPECT_NEAR(scaled.z, 1.0f, 1e-6f);
}

TEST(LXViewTest, StartsFromTheIdentityAndPlacesItsChildren)
{
    LXView view;
    LXRect child = rect200x100();
    view.addChild(&child);
    CaptureSink sink;
    {
        ScopedGLSink scope(sink);
        view.output(true);
    }
    const std::vector<std::string> expected = {
        "modelview",
        "push",
        "identity",
        "translate 0.000000 0.000000 -1.000000",
        "rotate 0.000000 1.000000 0.000000 0.000000",
        "rotate 0.000000 0.000000 1.000000 0.000000",
        "rotate 0.000000 0.000000 0.000000 1.000000",
        "begin",
        "end",
        "pop",
    };
    EXPECT_EQ(sink.calls, expected);
    EXPECT_EQ(sink.polygons.size(), 1u);
}

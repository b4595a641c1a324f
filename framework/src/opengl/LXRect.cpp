/*
 * Builds a rounded rectangle as lists of points and sends it to the current sink as polygons. The
 * setters only store values; output() turns them into geometry, bands first and then the body.
 * Both go through buildOutline(), which lays four corner arcs around the origin, closes the loop
 * and only then applies rotation and position.
 */
#include "opengl/LXRect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "opengl/LXGLSink.h"

namespace allplugins {

namespace {
constexpr float kFlatRadius = 0.001f;

void setPointColour(LXPoint& point, const float colour[4])
{
    point.setColour(colour[0], colour[1], colour[2], colour[3]);
}
} // namespace

void LXRect::setPosition(float x_, float y_, float z_)
{
    x = x_;
    y = y_;
    z = z_;
}

void LXRect::translate(float dx, float dy, float dz)
{
    x += dx;
    y += dy;
    z += dz;
}

void LXRect::setSize(float width_, float height_)
{
    width = width_;
    height = height_;
}

void LXRect::setColour(float r_, float g_, float b_, float a_)
{
    r = r_;
    g = g_;
    b = b_;
    a = a_;
}

void LXRect::setTextureMargins(float left, float right, float top, float bottom)
{
    marginLeft = left;
    marginRight = right;
    marginTop = top;
    marginBottom = bottom;
}

void LXRect::setAllTextureMargins(float margin) { setTextureMargins(margin, margin, margin, margin); }

void LXRect::setAllRadii(float fraction)
{
    radiusTopLeft = radiusTopRight = radiusBottomLeft = radiusBottomRight = fraction;
}

void LXRect::setBands(int count, float bandWidth_, float startR, float startG, float startB, float startA, float endR,
                      float endG, float endB, float endA)
{
    bandCount = count;
    bandWidth = bandWidth_;
    bandStart[0] = startR;
    bandStart[1] = startG;
    bandStart[2] = startB;
    bandStart[3] = startA;
    bandEnd[0] = endR;
    bandEnd[1] = endG;
    bandEnd[2] = endB;
    bandEnd[3] = endA;
}

void LXRect::setFlags(bool noBody_, bool alternateBands_, bool allowNegativeRadii_)
{
    noBody = noBody_;
    alternateBands = alternateBands_;
    allowNegativeRadii = allowNegativeRadii_;
}

// With width 200, height 100, fraction 0.1 and inset 4 this gives 0.1 * 100 - 4 = 6. In
// buildOutline() the corner centre then stays at x = 96 - 6 = 90, as without an inset, until the
// radius is clamped to 0.
float LXRect::cornerRadius(float fraction, float inset) const
{
    const float radius = fraction * std::min(width, height) - inset;
    return (radius < 0.0f && !allowNegativeRadii) ? 0.0f : radius;
}

void LXRect::addCornerArc(std::vector<LXPoint>& points, float cx, float cy, float rx, float ry, float startDegrees,
                          float sweepDegrees, bool fullSegments) const
{
    int steps = segments;
    if (!fullSegments && (std::fabs(rx) < kFlatRadius || std::fabs(ry) < kFlatRadius))
        steps = 1;
    // At least two points keep the divisor n - 1 above zero and cover both ends of the arc; seven
    // points over 90 degrees lie 15 degrees apart.
    const int n = std::max(steps, 2);
    const float uSpan = 1.0f - marginLeft - marginRight;
    const float vSpan = 1.0f - marginTop - marginBottom;
    for (int i = 0; i < n; ++i) {
        const double degrees = startDegrees + static_cast<double>(i) * sweepDegrees / (n - 1);
        const double radians = degrees * std::numbers::pi / 180.0;
        const float px = static_cast<float>(cx + rx * std::cos(radians));
        const float py = static_cast<float>(cy + ry * std::sin(radians));
        LXPoint point(px, py, 0.0f);
        // Uses the unrotated point and the full size, so an inset outline crops the texture
        // instead of squeezing it: with width 200 and side margins 0.1, px = -96 gives u = 0.1 +
        // 0.8 * 4 / 200 = 0.116.
        point.setTexCoord(marginLeft + uSpan * (px + width / 2.0f) / width,
                          marginBottom + vSpan * (py + height / 2.0f) / height);
        point.setColour(r, g, b, a);
        points.push_back(point);
    }
}

void LXRect::transformPoints(std::vector<LXPoint>& points) const
{
    for (LXPoint& point : points) {
        // Rotation must come before the translation, or the rectangle would swing around the
        // origin instead of turning about its own centre.
        point.rotateX(rotationX);
        point.rotateY(rotationY);
        point.rotateZ(rotationZ);
        point.translate(x, y, z);
    }
}

std::vector<LXPoint> LXRect::buildOutline(float inset, bool fullSegments) const
{
    const float hw = width / 2.0f - inset;
    const float hh = height / 2.0f - inset;
    struct Corner {
        float fraction;
        float signX, signY;
        float startDegrees;
    };
    const Corner corners[4] = {
        {radiusTopRight, 1.0f, 1.0f, 0.0f},
        {radiusTopLeft, -1.0f, 1.0f, 90.0f},
        {radiusBottomLeft, -1.0f, -1.0f, 180.0f},
        {radiusBottomRight, 1.0f, -1.0f, 270.0f},
    };
    std::vector<LXPoint> points;
    points.reserve(4 * static_cast<size_t>(std::max(segments, 2)) + 1);
    for (const Corner& corner : corners) {
        const float rx = cornerRadius(corner.fraction, inset);
        const float ry = rx * cornerYFactor;
        addCornerArc(points, corner.signX * (hw - rx), corner.signY * (hh - ry), rx, ry, corner.startDegrees, 90.0f,
                     fullSegments);
    }
    // Repeats the first point so that drawBand() gets a last quad joining the end of the outline
    // to its start.
    points.push_back(points.front());
    transformPoints(points);
    return points;
}

void LXRect::drawPolygon(std::vector<LXPoint>& points) const
{
    LXGLSink& sink = currentGLSink();
    sink.beginPolygon();
    for (LXPoint& point : points)
        point.output(texCoordsOn);
    sink.endPolygon();
}

void LXRect::drawBand(float inset, float width_, const float outer[4], const float inner[4]) const
{
    // Full segments give both outlines the same number of points, so index j means the same corner
    // and angle in each, even where the inner radius has reached 0.
    std::vector<LXPoint> outerPoints = buildOutline(inset, true);
    std::vector<LXPoint> innerPoints = buildOutline(inset + width_, true);
    for (LXPoint& point : outerPoints)
        setPointColour(point, outer);
    for (LXPoint& point : innerPoints)
        setPointColour(point, inner);
    const size_t count = std::min(outerPoints.size(), innerPoints.size());
    for (size_t j = 0; j + 1 < count; ++j) {
        std::vector<LXPoint> quad = {outerPoints[j], outerPoints[j + 1], innerPoints[j + 1], innerPoints[j]};
        drawPolygon(quad);
    }
}

void LXRect::output(bool)
{
    for (int i = 0; i < bandCount; ++i) {
        // A skipped band still takes up its width and its share of the colour gradient.
        if (alternateBands && (i % 2) != 0)
            continue;
        float outer[4], inner[4];
        for (int c = 0; c < 4; ++c) {
            // Band i blends from i / bandCount to (i + 1) / bandCount of the way to bandEnd. With
            // four bands, band 1 runs from 25% to 50%, starting at the colour where band 0 ends.
            outer[c] = bandStart[c] * static_cast<float>(bandCount - i) / bandCount +
                       bandEnd[c] * static_cast<float>(i) / bandCount;
            inner[c] = bandStart[c] * static_cast<float>(bandCount - i - 1) / bandCount +
                       bandEnd[c] * static_cast<float>(i + 1) / bandCount;
        }
        drawBand(static_cast<float>(i) * bandWidth, bandWidth, outer, inner);
    }
    if (!noBody) {
        // The body begins where the last band ends, or at the full size without bands.
        std::vector<LXPoint> body = buildOutline(static_cast<float>(bandCount) * bandWidth, false);
        drawPolygon(body);
    }
}

} // namespace allplugins

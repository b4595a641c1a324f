/*
 * Turns shapes into lists of points and draws them on the target as lines, dashes or dots.
 * Rectangles go through drawLine; patterned lines and all arcs are sampled at about the spacing
 * and end in drawPoints, where the mode decides which points are joined. Colour, mode and spacing
 * are shared state read at each draw, so they must be set beforehand.
 */
#include "image/PatternLinePainter.h"

#include <algorithm>
#include <cmath>

namespace allplugins {

namespace {

// Whole number of steps in a length, at least `least`; a length that is not a finite
// number gives the least.
int stepCount(double steps, int least)
{
    // A spacing of zero makes the caller's division infinite or NaN, which lands here too.
    if (!std::isfinite(steps) || steps < least)
        return least;
    // Far more points than any surface has pixels would only cost time.
    constexpr double kMost = 1 << 20;
    // The cap comes before the cast, so the value always fits an int.
    return static_cast<int>(std::trunc(std::min(steps, kMost)));
}

} // namespace

PatternLinePainter::PatternLinePainter(torvane::cPtr<tplugin::iWidget> target) : m_Target(std::move(target)) {}

void PatternLinePainter::setColourAndMode(const torvane::cColour& colour, int mode)
{
    m_Colour = colour;
    m_Mode = mode;
}

void PatternLinePainter::drawPoints(const std::vector<tplugin::cPoint>& points)
{
    if (!m_Target)
        return;
    // The loops below start at the second point of a segment and look back, so empty or too short
    // lists draw nothing. An unknown mode also draws nothing.
    const size_t n = points.size();
    switch (m_Mode) {
    case kSolid:
        for (size_t i = 1; i < n; ++i)
            m_Target->drawLine(points[i - 1], points[i], m_Colour);
        break;
    case kDashes:
        for (size_t i = 2; i < n; i += 2)
            m_Target->drawLine(points[i - 1], points[i], m_Colour);
        break;
    case kDots:
        for (size_t i = 0; i < n; ++i)
            m_Target->drawPoint(points[i], m_Colour);
        break;
    default: break;
    }
}

void PatternLinePainter::drawLine(const tplugin::cPoint& from, const tplugin::cPoint& to)
{
    if (m_Mode == kSolid) {
        if (m_Target)
            m_Target->drawLine(from, to, m_Colour);
        return;
    }
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Rounding down stretches the steps to fit the line: length 23 at spacing 5 gives 4 steps of
    // 5.75, with dashes from 5.75 to 11.5 and from 17.25 to 23. A single step is all gap when
    // dashed.
    const int n = stepCount(length / m_Spacing, 1);
    std::vector<tplugin::cPoint> points;
    points.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const float k = static_cast<float>(i);
        points.push_back({from.x + k * dx / static_cast<float>(n), from.y + k * dy / static_cast<float>(n)});
    }
    drawPoints(points);
}

void PatternLinePainter::drawRect(float centreX, float centreY, float width, float height)
{
    const float hw = std::trunc(width * 0.5f);
    const float hh = std::trunc(height * 0.5f);
    const tplugin::cPoint topLeft{centreX - hw, centreY - hh};
    const tplugin::cPoint topRight{centreX + hw, centreY - hh};
    const tplugin::cPoint bottomRight{centreX + hw, centreY + hh};
    const tplugin::cPoint bottomLeft{centreX - hw, centreY + hh};
    // Each side is a separate drawLine, so the pattern starts afresh at every corner.
    drawLine(topLeft, topRight);
    drawLine(topRight, bottomRight);
    drawLine(bottomRight, bottomLeft);
    drawLine(bottomLeft, topLeft);
}

void PatternLinePainter::drawArc(float centreX, float centreY, float radiusX, float radiusY, float startAngle,
                                 float sweep)
{
    constexpr double kPi = 3.14159265358979323846;
    const float radius = std::sqrt(radiusX * radiusY);
    // This counts points, not steps: radius 10, spacing 5 and sweep 360 give 12 points, 11 steps
    // of about 32.7 degrees. At least 2 keeps the division by n - 1 valid.
    const int n = stepCount(static_cast<double>(radius) * 2.0 * kPi * sweep / (static_cast<double>(m_Spacing) * 360.0),
                            2);
    std::vector<tplugin::cPoint> points;
    points.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float turned = static_cast<float>(i) * sweep;
        const float angle = static_cast<float>((static_cast<double>(turned) / (n - 1) + startAngle) * kPi / 180.0);
        points.push_back({std::cos(angle) * radiusX + centreX, std::sin(angle) * radiusY + centreY});
    }
    drawPoints(points);
}

} // namespace allplugins

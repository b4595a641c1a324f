#pragma once
// Draws lines, rectangles and arcs on a host drawing surface as solid lines, dashes or
// dots, by turning each shape into points spaced along it.
#include <vector>

#include "torvane/cColour.h"
#include "torvane/cPtr.h"
#include "tplugin/Geometry.h"
#include "tplugin/iWidget.h"

namespace allplugins {

class PatternLinePainter {
public:
    enum Mode : int {
        kSolid = 0,  // every segment
        kDashes = 1, // every other segment, starting with a gap
        kDots = 2,   // a point at every point
    };

    // Black, solid, spacing 5. The painter holds its own reference to the target.
    explicit PatternLinePainter(torvane::cPtr<tplugin::iWidget> target);

    void setColourAndMode(const torvane::cColour& colour, int mode);
    // Length of one dash, gap or dot step, in the target's units.
    void setSpacing(float spacing) { m_Spacing = spacing; }

    void drawPoints(const std::vector<tplugin::cPoint>& points);
    void drawLine(const tplugin::cPoint& from, const tplugin::cPoint& to);
    // Four sides clockwise from the top-left corner; half sizes truncated to whole units.
    void drawRect(float centreX, float centreY, float width, float height);
    // Angles in degrees; points spaced about `spacing` apart along a circle of radius
    // sqrt(radiusX x radiusY), the first at start and the last at start + sweep.
    void drawArc(float centreX, float centreY, float radiusX, float radiusY, float startAngle, float sweep);

    const torvane::cColour& colour() const { return m_Colour; }
    int mode() const { return m_Mode; }
    float spacing() const { return m_Spacing; }

private:
    torvane::cPtr<tplugin::iWidget> m_Target;
    torvane::cColour m_Colour{0.0f, 0.0f, 0.0f};
    int m_Mode = kSolid;
    float m_Spacing = 5.0f;
};

} // namespace allplugins

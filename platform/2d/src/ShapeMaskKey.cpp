/*
 * Fills and compares the keys under which shape masks are kept. setShape describes a plain fill;
 * for a stroke, the stroke fields have to be set after it, since it resets them.
 */
#include "ShapeMaskKey.h"

#include <algorithm>

namespace lx2d::detail {

void ShapeMaskKey::setShape(const std::vector<PointF>& shapePoints, const std::vector<std::uint8_t>& shapeTypes,
                            const cairo_matrix_t& cm, int w, int h, bool antialiased)
{
    points.assign(shapePoints.begin(), shapePoints.end());
    types.assign(shapeTypes.begin(), shapeTypes.end());
    toDevice = cm;
    targetWidth = w;
    targetHeight = h;
    antialias = antialiased;
    // Equality reads these fields for fills too, so values left from an earlier stroke in a reused
    // key would make equal fills differ.
    stroked = false;
    fillRule = 0;
    width = 0.0;
    join = 0;
    miterLimit = 0.0f;
    startCap = endCap = 0;
}

bool ShapeMaskKey::operator==(const ShapeMaskKey& other) const
{
    // Points compare as numbers: a point that is not a number matches nothing, so its shape is never taken kept.
    const auto samePoint = [](const PointF& a, const PointF& b) { return a.X == b.X && a.Y == b.Y; };
    // Single values are compared before the arrays, and std::equal with both ends given returns
    // false when the point counts differ.
    return stroked == other.stroked && antialias == other.antialias && targetWidth == other.targetWidth &&
           targetHeight == other.targetHeight && fillRule == other.fillRule && width == other.width &&
           join == other.join && miterLimit == other.miterLimit && startCap == other.startCap &&
           endCap == other.endCap && sameMatrix(toDevice, other.toDevice) && types == other.types &&
           std::equal(points.begin(), points.end(), other.points.begin(), other.points.end(), samePoint);
}

} // namespace lx2d::detail

/*
 * Paints a gradient that runs from a centre colour out to per-point colours along a boundary. Both
 * public constructors with arguments pass their points to setBoundary, which also sets white
 * surround colours and a default centre; the setters then adjust these. createShader flattens the
 * boundary, maps it to device space and computes the colour of the pixels in the requested box up
 * front, so that shadeRow just copies them out. Flat vertices refer back to original point
 * indices, which ties the surround colours to the flattened outline.
 */
#include <lx2d/PathGradientBrush.h>

#include <algorithm>
#include <cmath>

#include <lx2d/GraphicsPath.h>

#include "Affine.h"
#include "BrushShader.h"
#include "ColorMix.h"
#include "PathFlattening.h"
#include "PolygonSpans.h"

namespace lx2d {

namespace {

using detail::DPoint;
using detail::MixColor;
using detail::Px16;

double cross(const DPoint& a, const DPoint& b) { return a.x * b.y - a.y * b.x; }
DPoint sub(const DPoint& a, const DPoint& b) { return DPoint{a.x - b.x, a.y - b.y}; }

// Solves p = (1 - v) * ((1 - u) * p00 + u * p10) + v * ((1 - u) * p01 + u * p11) for (u, v). The inner edge
// p00-p10 may have collapsed to a point (a triangle fan piece). Returns false when there is no solution.
bool inverseBilinear(const DPoint& p, const DPoint& p00, const DPoint& p10, const DPoint& p01, const DPoint& p11,
                     double* u, double* v)
{
    const DPoint e = sub(p10, p00), f = sub(p01, p00), h = sub(p, p00);
    // In these terms h = u * e + v * f + u * v * g, and g is zero for a parallelogram.
    const DPoint g{p00.x - p10.x + p11.x - p01.x, p00.y - p10.y + p11.y - p01.y};
    if (std::hypot(e.x, e.y) < 1e-9) {
        // Triangle: h = v * f + (v * u) * (p11 - p01).
        const DPoint q = sub(p11, p01);
        const double det = cross(f, q);
        if (std::fabs(det) < 1e-12)
            return false;
        // Crossing h with q cancels the q term and leaves v; crossing f with h leaves v * u. At
        // the apex v is near 0 and u has no meaning, so 0.5 is used.
        const double a = cross(h, q) / det; // v
        const double b = cross(f, h) / det; // v * u
        *v = a;
        *u = std::fabs(a) > 1e-12 ? b / a : 0.5;
        return true;
    }
    // h - v * f must be parallel to e + v * g; setting their cross product to zero gives k2 * v^2
    // + k1 * v + k0 = 0. For the unit square and p = (0.25, 0.5), k2 = 0, k1 = 1 and k0 = -0.5, so
    // v = 0.5 and u = 0.25.
    const double k2 = cross(g, f);
    const double k1 = cross(e, f) + cross(h, g);
    const double k0 = cross(h, e);
    // Divides by the larger component, so an axis-aligned edge does not cause a division by zero.
    auto uFor = [&](double vv) {
        const double dx = e.x + g.x * vv, dy = e.y + g.y * vv;
        return std::fabs(dx) > std::fabs(dy) ? (h.x - f.x * vv) / dx : (h.y - f.y * vv) / dy;
    };
    // Parallel sides make the quadratic term vanish. The equation is then solved as a linear one,
    // because the quadratic formula would divide by a k2 near zero.
    if (std::fabs(k2) < 1e-9 * (std::fabs(k1) + 1e-30)) {
        if (std::fabs(k1) < 1e-15)
            return false;
        *v = -k0 / k1;
        *u = uFor(*v);
        return true;
    }
    const double disc = k1 * k1 - 4.0 * k0 * k2;
    if (disc < 0.0)
        return false;
    const double root = std::sqrt(disc);
    const double v1 = (-k1 - root) / (2.0 * k2), v2 = (-k1 + root) / (2.0 * k2);
    const double u1 = uFor(v1), u2 = uFor(v2);
    // Both roots can be real, so the pair that strays least outside the range 0 to 1 is taken.
    auto badness = [](double uu, double vv) {
        auto out = [](double x) { return x < 0.0 ? -x : (x > 1.0 ? x - 1.0 : 0.0); };
        return out(uu) + out(vv);
    };
    if (badness(u1, v1) <= badness(u2, v2)) {
        *u = u1;
        *v = v1;
    } else {
        *u = u2;
        *v = v2;
    }
    return std::isfinite(*u) && std::isfinite(*v);
}

// The brush's colours over one device box, worked out when the brush is used: the boundary is cut into pieces
// between the focus outline (the boundary shrunk about the centre) and the boundary, each piece coloured by its
// position along the edge and between the two outlines.
class PathGradientShader final : public detail::BrushShader {
public:
    explicit PathGradientShader(const detail::PixelBox& area)
        : area_(area), pixels_(std::size_t(std::max(0, area.w)) * std::size_t(std::max(0, area.h)), Px16{0, 0, 0, 0})
    {}

    // Does no bounds check: x and y must lie inside area_, which shadeRow tests before it calls
    // this.
    Px16* at(int x, int y)
    {
        return &pixels_[std::size_t(y - area_.y) * std::size_t(area_.w) + std::size_t(x - area_.x)];
    }
    const detail::PixelBox& area() const { return area_; }

    void shadeRow(int y, int x0, int n, Px16* out) override
    {
        for (int i = 0; i < n; ++i) {
            const int x = x0 + i;
            out[i] = (x >= area_.x && x < area_.right() && y >= area_.y && y < area_.bottom()) ? *at(x, y)
                                                                                               : Px16{0, 0, 0, 0};
        }
    }

private:
    detail::PixelBox area_;
    std::vector<Px16> pixels_;
};

} // namespace

PathGradientBrush::PathGradientBrush() : Brush(BrushTypePathGradient) {}

PathGradientBrush::PathGradientBrush(const GraphicsPath* path) : PathGradientBrush()
{
    // On failure no boundary is stored, and createShader then yields transparent pixels.
    if (!path || path->GetPointCount() < 2) {
        setStatus(InvalidParameter);
        return;
    }
    // The first figure is the boundary.
    const auto& pts = path->points();
    const auto& types = path->types();
    int end = 1;
    // Stops at the next start marker, so the range from 0 up to end covers the first figure.
    while (end < int(pts.size()) && (types[end] & PathPointTypePathTypeMask) != PathPointTypeStart)
        ++end;
    setBoundary(pts.data(), types.data(), end);
}

PathGradientBrush::PathGradientBrush(const PointF* points, int count) : PathGradientBrush()
{
    if (!points || count < 2) {
        setStatus(InvalidParameter);
        return;
    }
    // The points are joined by straight lines. No close flag is needed, as setBoundary and
    // createShader both wrap from the last vertex to the first.
    std::vector<std::uint8_t> types(static_cast<std::size_t>(count), std::uint8_t(PathPointTypeLine));
    types[0] = PathPointTypeStart;
    setBoundary(points, types.data(), count);
}

void PathGradientBrush::setBoundary(const PointF* points, const std::uint8_t* types, int count)
{
    points_.assign(points, points + count);
    types_.assign(types, types + count);
    // One colour per original point, control points included, so the from and to of a flat vertex
    // can index surround_ directly.
    surround_.assign(std::size_t(count), Color(255, 255, 255, 255));
    // Default centre: the centroid of the boundary's area (the mean of its points when it has none).
    const auto figures = detail::flattenPath(points_, types_, 0.05);
    double area = 0.0, cx = 0.0, cy = 0.0, mx = 0.0, my = 0.0;
    std::size_t n = 0;
    if (!figures.empty()) {
        const auto& v = figures.front().vertices;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const auto& a = v[i];
            const auto& b = v[(i + 1) % v.size()];
            // c is twice the signed area of the triangle formed with the origin, so the divisor
            // below is 3 * area instead of 6, and the sign cancels for either winding. The square
            // (0,0), (2,0), (2,2), (0,2) gives area = 8 and cx = 24, hence a centre x of 24 / 24 =
            // 1.
            const double c = a.x * b.y - b.x * a.y;
            area += c;
            cx += (a.x + b.x) * c;
            cy += (a.y + b.y) * c;
            mx += a.x;
            my += a.y;
        }
        n = v.size();
    }
    if (std::fabs(area) > 1e-9)
        center_ = PointF(float(cx / (3.0 * area)), float(cy / (3.0 * area)));
    else if (n > 0)
        center_ = PointF(float(mx / double(n)), float(my / double(n)));
}

Status PathGradientBrush::SetCenterPoint(const PointF& point)
{
    if (!std::isfinite(point.X) || !std::isfinite(point.Y))
        return setStatus(InvalidParameter);
    center_ = point;
    return Ok;
}

Status PathGradientBrush::GetCenterPoint(PointF* point) const
{
    if (!point)
        return InvalidParameter;
    *point = center_;
    return Ok;
}

Status PathGradientBrush::SetCenterColor(const Color& color)
{
    centerColor_ = color;
    return Ok;
}

Status PathGradientBrush::GetCenterColor(Color* color) const
{
    if (!color)
        return InvalidParameter;
    *color = centerColor_;
    return Ok;
}

Status PathGradientBrush::SetSurroundColors(const Color* colors, int* count)
{
    if (!colors || !count || *count < 1 || *count > int(points_.size()))
        return setStatus(InvalidParameter);
    // The last colour given fills the remaining points: two colours on four points are used as 0,
    // 1, 1, 1.
    for (std::size_t i = 0; i < surround_.size(); ++i)
        surround_[i] = colors[std::min<std::size_t>(i, std::size_t(*count - 1))];
    return Ok;
}

int PathGradientBrush::GetPointCount() const { return int(points_.size()); }

Status PathGradientBrush::SetFocusScales(float xScale, float yScale)
{
    // The negated ranges refuse NaN as well, since its comparisons are false.
    if (!(xScale >= 0.0f && xScale <= 1.0f) || !(yScale >= 0.0f && yScale <= 1.0f))
        return setStatus(InvalidParameter);
    focusX_ = xScale;
    focusY_ = yScale;
    return Ok;
}

Status PathGradientBrush::GetFocusScales(float* xScale, float* yScale) const
{
    if (!xScale || !yScale)
        return InvalidParameter;
    *xScale = focusX_;
    *yScale = focusY_;
    return Ok;
}

Status PathGradientBrush::SetGammaCorrection(bool useGammaCorrection)
{
    gamma_ = useGammaCorrection;
    return Ok;
}

Brush* PathGradientBrush::Clone() const { return new PathGradientBrush(*this); }

std::unique_ptr<detail::BrushShader> PathGradientBrush::createShader(const detail::Affine& deviceToWorld,
                                                                     const detail::PixelBox& area) const
{
    // Starts out fully transparent. The early returns hand it back as it is, so the caller gets a
    // shader even when there is nothing to draw.
    auto shader = std::make_unique<PathGradientShader>(area);
    if (points_.size() < 2 || area.empty() || !deviceToWorld.invertible())
        return shader;
    const detail::Affine toDevice = deviceToWorld.inverse();
    // World length of one device pixel, averaged over both axes. A deviceToWorld scale of 0.5
    // gives 0.5, and so a flattening tolerance of 0.1 world units.
    const double worldPerPixel = std::sqrt(std::fabs(deviceToWorld.determinant()));
    const auto figures = detail::flattenPath(points_, types_, 0.2 * worldPerPixel);
    if (figures.empty())
        return shader;

    // Boundary vertices (world), without repeats, with their surround colours.
    const bool gamma = gamma_;
    std::vector<DPoint> outer;
    std::vector<MixColor> colours;
    for (const auto& v : figures.front().vertices) {
        if (!outer.empty() && std::fabs(outer.back().x - v.x) < 1e-9 && std::fabs(outer.back().y - v.y) < 1e-9)
            continue;
        outer.push_back(DPoint{v.x, v.y});
        const MixColor a = MixColor::from(surround_[std::size_t(v.from)], gamma);
        const MixColor b = MixColor::from(surround_[std::size_t(v.to)], gamma);
        colours.push_back(MixColor::lerp(a, b, v.t));
    }
    // A boundary that returns to its start repeats the first vertex, and the wrap from last to
    // first would then form an empty piece. colours is trimmed together with outer to keep their
    // indices matched.
    while (outer.size() > 1 && std::fabs(outer.back().x - outer.front().x) < 1e-9 &&
           std::fabs(outer.back().y - outer.front().y) < 1e-9) {
        outer.pop_back();
        colours.pop_back();
    }
    const std::size_t n = outer.size();
    if (n < 3)
        return shader;

    auto device = [&toDevice](const DPoint& p) { return DPoint{toDevice.mapX(p.x, p.y), toDevice.mapY(p.x, p.y)}; };
    const DPoint centre{center_.X, center_.Y};
    std::vector<DPoint> outerDev(n), innerDev(n);
    for (std::size_t i = 0; i < n; ++i) {
        outerDev[i] = device(outer[i]);
        // Shrinks in world space, before the mapping, because the focus scales act along the world
        // axes, which may be rotated on the device.
        const DPoint inner{centre.x + focusX_ * (outer[i].x - centre.x), centre.y + focusY_ * (outer[i].y - centre.y)};
        innerDev[i] = device(inner);
    }
    const MixColor centreColour = MixColor::from(centerColor_, gamma);
    std::vector<double> crossings;

    // The focus outline is filled with the centre colour.
    if (focusX_ > 0.0f && focusY_ > 0.0f) {
        const Px16 c = centreColour.toPx16(gamma);
        detail::forEachPolygonSpan(innerDev.data(), int(n), area, crossings, [&](int y, int x0, int x1) {
            for (int x = x0; x < x1; ++x)
                *shader->at(x, y) = c;
        });
    }

    // Pieces between the focus outline and the boundary. The outer corners are pushed a pixel outwards along the
    // piece's sides so that pixels on the anti-aliased rim of a fill get the boundary colour.
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        auto pushed = [&](std::size_t k) {
            DPoint dir = sub(outerDev[k], innerDev[k]);
            double len = std::hypot(dir.x, dir.y);
            // At a focus scale of 1 the inner and outer corners coincide, so the direction from
            // the centre is used instead. A corner that lies on the centre itself is not moved.
            if (len < 1e-9) {
                dir = sub(outerDev[k], device(centre));
                len = std::hypot(dir.x, dir.y);
            }
            if (len < 1e-9)
                return outerDev[k];
            return DPoint{outerDev[k].x + 1.5 * dir.x / len, outerDev[k].y + 1.5 * dir.y / len};
        };
        // Listed in order around the outline, unlike the corner pairs that inverseBilinear takes.
        // The pushed corners decide just which pixels are covered; colours are solved against the
        // unpushed ones, so pixels past the boundary get v above 1 and are clamped to the edge
        // colour.
        const DPoint piece[4] = {innerDev[i], pushed(i), pushed(j), innerDev[j]};
        detail::forEachPolygonSpan(piece, 4, area, crossings, [&](int y, int x0, int x1) {
            for (int x = x0; x < x1; ++x) {
                double u = 0.0, v = 0.0;
                const DPoint p{x + 0.5, y + 0.5};
                if (!inverseBilinear(p, innerDev[i], innerDev[j], outerDev[i], outerDev[j], &u, &v))
                    continue;
                u = std::clamp(u, 0.0, 1.0);
                v = std::clamp(v, 0.0, 1.0);
                // u blends the two end colours along the boundary edge, then v blends from the
                // centre colour at 0 to that edge colour at 1.
                const MixColor edge = MixColor::lerp(colours[i], colours[j], u);
                *shader->at(x, y) = MixColor::lerp(centreColour, edge, v).toPx16(gamma);
            }
        });
    }
    return shader;
}

} // namespace lx2d

#pragma once
// A gradient from a centre colour to colours on a closed boundary (a path or a polygon). With focus scales the
// centre colour fills the boundary shrunk by those factors about the centre, and the gradient runs from there
// to the boundary. Nothing is painted outside the boundary.
#include <cstdint>
#include <vector>

#include <lx2d/Brush.h>
#include <lx2d/Geometry.h>

namespace lx2d {

class GraphicsPath;

class PathGradientBrush : public Brush {
public:
    // The boundary is the path's first figure.
    explicit PathGradientBrush(const GraphicsPath* path);
    PathGradientBrush(const PointF* points, int count);

    Status SetCenterPoint(const PointF& point);
    Status GetCenterPoint(PointF* point) const;
    Status SetCenterColor(const Color& color);
    Status GetCenterColor(Color* color) const;
    // One colour for every boundary point, or one per point in order (points past the count take the last one).
    // `count` may not exceed the number of points.
    Status SetSurroundColors(const Color* colors, int* count);
    int GetPointCount() const;
    Status SetFocusScales(float xScale, float yScale);
    Status GetFocusScales(float* xScale, float* yScale) const;
    Status SetGammaCorrection(bool useGammaCorrection);
    bool GetGammaCorrection() const { return gamma_; }

    Brush* Clone() const override;
    std::unique_ptr<detail::BrushShader> createShader(const detail::Affine& deviceToWorld,
                                                      const detail::PixelBox& area) const override;

private:
    PathGradientBrush();
    PathGradientBrush(const PathGradientBrush&) = default;
    void setBoundary(const PointF* points, const std::uint8_t* types, int count);

    std::vector<PointF> points_;      // boundary as given (with curve control points)
    std::vector<std::uint8_t> types_; // point kinds, as in GraphicsPath
    std::vector<Color> surround_;     // one per point
    PointF center_;
    Color centerColor_ = Color(255, 0, 0, 0);
    float focusX_ = 0.0f;
    float focusY_ = 0.0f;
    bool gamma_ = false;
};

} // namespace lx2d

#pragma once
// A two-colour gradient along a direction, with optional blend shapes, preset interpolation colours and gamma
// correction. Colours are interpolated as straight ARGB.
#include <vector>

#include <lx2d/Brush.h>
#include <lx2d/Geometry.h>

namespace lx2d {

class LinearGradientBrush : public Brush {
public:
    // color1 at point1, color2 at point2; the brush rectangle is the box of the two points.
    LinearGradientBrush(const PointF& point1, const PointF& point2, const Color& color1, const Color& color2);
    LinearGradientBrush(const Point& point1, const Point& point2, const Color& color1, const Color& color2);
    // color1 on the rectangle's first corner and color2 on the opposite corner along the direction `angle`
    // (degrees, clockwise from the x axis). With isAngleScalable the gradient is laid out for a square and
    // stretched to the rectangle, so the angle follows the rectangle's proportions.
    LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2, float angle,
                        bool isAngleScalable = false);
    LinearGradientBrush(const Rect& rect, const Color& color1, const Color& color2, float angle,
                        bool isAngleScalable = false);

    Status SetLinearColors(const Color& color1, const Color& color2);
    Status GetLinearColors(Color colors[2]) const;
    Status GetRectangle(RectF* rect) const;

    // Tile (default) or one of the flips; clamping is not offered for linear gradients.
    Status SetWrapMode(WrapMode wrapMode);
    WrapMode GetWrapMode() const { return wrap_; }
    // Interpolate in linear light (gamma 2.2) instead of in the stored values.
    Status SetGammaCorrection(bool useGammaCorrection);
    bool GetGammaCorrection() const { return gamma_; }

    // Blend: the share of color2 (factor 0..1) at positions 0..1 along the gradient, linear in between. The
    // positions rise from 0 to 1. Setting a blend removes interpolation colours.
    Status SetBlend(const float* blendFactors, const float* blendPositions, int count);
    // Bell-shaped blend: color1 at both ends, rising as a normal-distribution curve to `scale` at `focus`.
    Status SetBlendBellShape(float focus, float scale = 1.0f);
    // Triangular blend: color1 at both ends, rising linearly to `scale` at `focus`.
    Status SetBlendTriangularShape(float focus, float scale = 1.0f);
    // Preset colours at positions 0..1 (rising, first 0, last 1); they replace the two colours and the blend.
    Status SetInterpolationColors(const Color* presetColors, const float* blendPositions, int count);

    Brush* Clone() const override;
    std::unique_ptr<detail::BrushShader> createShader(const detail::Affine& deviceToWorld,
                                                      const detail::PixelBox& area) const override;

private:
    LinearGradientBrush();
    LinearGradientBrush(const LinearGradientBrush&) = default;

    // Gradient position t = ax * x + ay * y + c in world coordinates.
    double ax_ = 0.0;
    double ay_ = 0.0;
    double c_ = 0.0;
    RectF rect_;
    Color colors_[2];
    WrapMode wrap_ = WrapModeTile;
    bool gamma_ = false;
    std::vector<float> blendFactors_; // empty: the share of color2 is t itself
    std::vector<float> blendPositions_;
    bool bell_ = false; // bell-shaped blend, evaluated exactly
    float bellFocus_ = 0.5f;
    float bellScale_ = 1.0f;
    std::vector<Color> presetColors_;
    std::vector<float> presetPositions_;
};

} // namespace lx2d

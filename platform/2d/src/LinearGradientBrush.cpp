/*
 * Fills along a straight line of colour: each point gets a position t = ax_ * x + ay_ * y + c_,
 * which is 0 at one end of the gradient and 1 at the other. The constructors work out those three
 * coefficients, and the setters choose how t becomes a colour: two colours mixed directly, through
 * blend factors or a bell, or a list of preset colours, which takes precedence. createShader
 * copies these settings into a colour function, carries the coefficients over to device pixels and
 * hands both to a LinearShader, which wraps t into 0..1 and looks up its ramp row by row.
 */
#include <lx2d/LinearGradientBrush.h>

#include <algorithm>
#include <cmath>

#include "Affine.h"
#include "BrushShader.h"
#include "ColorMix.h"
#include "GradientRamp.h"

namespace lx2d {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Rising half of the bell: a normal-distribution curve (sigma a quarter of the span) centred on the middle of
// 0..1, scaled to run exactly from 0 to 1.
double bellRise(double x)
{
    const double k = 1.0 / (0.25 * std::sqrt(2.0));
    // About -0.954 and 0.954: the curve is cut off two sigmas from its middle, so it needs
    // stretching to reach 0 and 1. An x of 0.25 gives about 0.14, and 0.5 gives 0.5.
    const double lo = std::erf(-0.5 * k), hi = std::erf(0.5 * k);
    return (std::erf((x - 0.5) * k) - lo) / (hi - lo);
}

// Positions must start at exactly 0, end at exactly 1 and never fall; equal neighbours are allowed
// and make a hard step. The negated comparison also refuses NaN.
bool validPositions(const float* positions, int count)
{
    if (!positions || count < 2 || positions[0] != 0.0f || positions[count - 1] != 1.0f)
        return false;
    for (int i = 1; i < count; ++i)
        if (!(positions[i] >= positions[i - 1]))
            return false;
    return true;
}

// Piecewise-linear value through (positions, values) at t.
double piecewise(const std::vector<float>& positions, const std::vector<float>& values, double t)
{
    if (t <= positions.front())
        return values.front();
    // The first segment whose end reaches t wins, so at a doubled position the earlier value
    // counts: with positions 0, 0.5, 0.5, 1, t = 0.5 gives the second value, and anything just
    // above it starts from the third.
    for (std::size_t k = 0; k + 1 < positions.size(); ++k) {
        if (t <= positions[k + 1]) {
            const double span = double(positions[k + 1]) - positions[k];
            if (span <= 0.0)
                return values[k + 1];
            return values[k] + (double(values[k + 1]) - values[k]) * ((t - positions[k]) / span);
        }
    }
    return values.back();
}

double wrapPosition(double t, WrapMode mode)
{
    if (mode == WrapModeTileFlipX || mode == WrapModeTileFlipXY) {
        const double r = t - 2.0 * std::floor(t * 0.5);
        return r <= 1.0 ? r : 2.0 - r;
    }
    return t - std::floor(t);
}

class LinearShader final : public detail::BrushShader {
public:
    LinearShader(const std::function<detail::Px16(double)>& colourAt, double a, double b, double c, WrapMode wrap)
        : ramp_(colourAt), a_(a), b_(b), c_(c), wrap_(wrap)
    {}

    void shadeRow(int y, int x0, int n, detail::Px16* out) override
    {
        // Sampled at pixel centres, hence the halves; the part that depends on y is the same for
        // the whole row.
        const double rowStart = b_ * (y + 0.5) + c_;
        if (a_ == 0.0) {
            // Vertical gradients (a box's top-to-bottom fill, its border and shadow) hold one colour along a row:
            // a zero slope adds a zero to each position, so the row's one colour is every pixel's. Looked up per
            // pixel, the ramp took 7 % of a 1080p timer frame with its box on.
            std::fill(out, out + n, ramp_.at(wrapPosition(rowStart, wrap_)));
            return;
        }
        for (int i = 0; i < n; ++i) {
            const double t = a_ * (x0 + i + 0.5) + rowStart;
            out[i] = ramp_.at(wrapPosition(t, wrap_));
        }
    }

private:
    detail::GradientRamp ramp_;
    double a_, b_, c_;
    WrapMode wrap_;
};

} // namespace

LinearGradientBrush::LinearGradientBrush() : Brush(BrushTypeLinearGradient) {}

LinearGradientBrush::LinearGradientBrush(const PointF& point1, const PointF& point2, const Color& color1,
                                         const Color& color2)
    : LinearGradientBrush()
{
    colors_[0] = color1;
    colors_[1] = color2;
    const double dx = double(point2.X) - point1.X, dy = double(point2.Y) - point1.Y;
    const double length2 = dx * dx + dy * dy;
    rect_ = RectF(std::min(point1.X, point2.X), std::min(point1.Y, point2.Y), std::fabs(point2.X - point1.X),
                  std::fabs(point2.Y - point1.Y));
    // Coinciding points give no direction and would divide by zero. Written as a negation, the
    // test catches NaN too.
    if (!(length2 > 0.0) || !std::isfinite(length2)) {
        setStatus(InvalidParameter);
        return;
    }
    // Projects a point on the line from point1 to point2, divided by the squared length so that
    // point2 lands on 1. From (10, 0) to (30, 0): ax_ = 20 / 400 = 0.05 and c_ = -200 / 400 =
    // -0.5, so x = 20 gives 0.5.
    ax_ = dx / length2;
    ay_ = dy / length2;
    c_ = -(point1.X * dx + point1.Y * dy) / length2;
}

LinearGradientBrush::LinearGradientBrush(const Point& point1, const Point& point2, const Color& color1,
                                         const Color& color2)
    : LinearGradientBrush(PointF(point1), PointF(point2), color1, color2)
{}

LinearGradientBrush::LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2, float angle,
                                         bool isAngleScalable)
    : LinearGradientBrush()
{
    colors_[0] = color1;
    colors_[1] = color2;
    rect_ = rect;
    // A rectangle that is not finite has no positions along it (the gradient would be all one colour at best);
    // like an empty one it is refused.
    const bool finite = std::isfinite(rect.X) && std::isfinite(rect.Y) && std::isfinite(rect.Width) &&
                        std::isfinite(rect.Height) && std::isfinite(angle);
    if (!(rect.Width > 0.0f) || !(rect.Height > 0.0f) || !finite) {
        setStatus(InvalidParameter);
        return;
    }
    const double a = std::fmod(double(angle), 360.0) * kPi / 180.0;
    double cs = std::cos(a), sn = std::sin(a);
    // At quarter turns cos and sin leave tiny remainders instead of zero. Rounding makes the slope
    // exactly 0, which LinearShader's one-colour row test relies on.
    if (std::fmod(double(angle), 90.0) == 0.0) {
        cs = std::round(cs);
        sn = std::round(sn);
    }
    // Project the rectangle's corners on the direction: the lowest projection is position 0, the highest 1.
    // With a scalable angle this happens in the rectangle's own unit square, so the gradient stretches with it.
    const double w = isAngleScalable ? 1.0 : rect.Width;
    const double h = isAngleScalable ? 1.0 : rect.Height;
    const double p[4] = {0.0, w * cs, h * sn, w * cs + h * sn};
    const double lo = *std::min_element(p, p + 4), hi = *std::max_element(p, p + 4);
    const double span = hi - lo;
    const double sx = isAngleScalable ? 1.0 / rect.Width : 1.0;
    const double sy = isAngleScalable ? 1.0 / rect.Height : 1.0;
    // Subtracting lo shifts the lowest corner to 0. At 180 degrees with X = 10 and Width = 100, lo
    // = -100 and span = 100, so ax_ = -0.01 and c_ = 1.1: the left edge gets 1 and the right edge
    // 0.
    ax_ = cs * sx / span;
    ay_ = sn * sy / span;
    c_ = (-(rect.X * sx) * cs - (rect.Y * sy) * sn - lo) / span;
}

LinearGradientBrush::LinearGradientBrush(const Rect& rect, const Color& color1, const Color& color2, float angle,
                                         bool isAngleScalable)
    : LinearGradientBrush(RectF(rect), color1, color2, angle, isAngleScalable)
{}

Status LinearGradientBrush::SetLinearColors(const Color& color1, const Color& color2)
{
    // These are not read by createShader while preset colours are set.
    colors_[0] = color1;
    colors_[1] = color2;
    return Ok;
}

Status LinearGradientBrush::GetLinearColors(Color colors[2]) const
{
    if (!colors)
        return InvalidParameter;
    colors[0] = colors_[0];
    colors[1] = colors_[1];
    return Ok;
}

Status LinearGradientBrush::GetRectangle(RectF* rect) const
{
    if (!rect)
        return InvalidParameter;
    *rect = rect_;
    return Ok;
}

Status LinearGradientBrush::SetWrapMode(WrapMode wrapMode)
{
    if (wrapMode < WrapModeTile || wrapMode > WrapModeTileFlipXY)
        return setStatus(InvalidParameter);
    wrap_ = wrapMode;
    return Ok;
}

Status LinearGradientBrush::SetGammaCorrection(bool useGammaCorrection)
{
    gamma_ = useGammaCorrection;
    return Ok;
}

Status LinearGradientBrush::SetBlend(const float* blendFactors, const float* blendPositions, int count)
{
    if (!blendFactors || !validPositions(blendPositions, count))
        return setStatus(InvalidParameter);
    // Everything is checked before anything is stored, so a refused call leaves the previous blend
    // in place.
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(blendFactors[i]))
            return setStatus(InvalidParameter);
    blendFactors_.assign(blendFactors, blendFactors + count);
    blendPositions_.assign(blendPositions, blendPositions + count);
    // Only one blend is in force at a time: createShader looks at the presets first, then the
    // bell, then the factors, so the two that rank higher must be cleared here.
    bell_ = false;
    presetColors_.clear();
    presetPositions_.clear();
    return Ok;
}

Status LinearGradientBrush::SetBlendBellShape(float focus, float scale)
{
    if (!(focus >= 0.0f && focus <= 1.0f) || !(scale >= 0.0f && scale <= 1.0f))
        return setStatus(InvalidParameter);
    blendFactors_.clear();
    blendPositions_.clear();
    bell_ = true;
    bellFocus_ = focus;
    bellScale_ = scale;
    presetColors_.clear();
    presetPositions_.clear();
    return Ok;
}

Status LinearGradientBrush::SetBlendTriangularShape(float focus, float scale)
{
    if (!(focus >= 0.0f && focus <= 1.0f) || !(scale >= 0.0f && scale <= 1.0f))
        return setStatus(InvalidParameter);
    // A focus at either end needs only two points. With three, a focus of 0 would double position
    // 0, and piecewise would return the leading 0 there instead of scale.
    if (focus == 0.0f) {
        const float factors[] = {scale, 0.0f}, positions[] = {0.0f, 1.0f};
        return SetBlend(factors, positions, 2);
    }
    if (focus == 1.0f) {
        const float factors[] = {0.0f, scale}, positions[] = {0.0f, 1.0f};
        return SetBlend(factors, positions, 2);
    }
    // Rises to scale at the focus and falls back: focus 0.25 and scale 0.8 give 0.8 * 0.5 = 0.4 at
    // t = 0.625.
    const float factors[] = {0.0f, scale, 0.0f}, positions[] = {0.0f, focus, 1.0f};
    return SetBlend(factors, positions, 3);
}

Status LinearGradientBrush::SetInterpolationColors(const Color* presetColors, const float* blendPositions, int count)
{
    if (!presetColors || !validPositions(blendPositions, count))
        return setStatus(InvalidParameter);
    // The blend factors and bell stay stored but are passed over while presets exist.
    presetColors_.assign(presetColors, presetColors + count);
    presetPositions_.assign(blendPositions, blendPositions + count);
    return Ok;
}

// The caller owns the copy.
Brush* LinearGradientBrush::Clone() const { return new LinearGradientBrush(*this); }

std::unique_ptr<detail::BrushShader> LinearGradientBrush::createShader(const detail::Affine& deviceToWorld,
                                                                       const detail::PixelBox&) const
{
    using detail::MixColor;
    const bool gamma = gamma_;
    std::function<detail::Px16(double)> colourAt;
    if (!presetColors_.empty()) {
        // Colours are converted once here, with the same gamma flag that toPx16 later receives;
        // the two must agree.
        std::vector<MixColor> colours;
        for (const Color& c : presetColors_)
            colours.push_back(MixColor::from(c, gamma));
        const std::vector<float> positions = presetPositions_;
        colourAt = [colours, positions, gamma](double t) {
            std::size_t k = 0;
            // Stopping at the second-last position keeps k + 1 within the list.
            while (k + 2 < positions.size() && t > positions[k + 1])
                ++k;
            const double span = double(positions[k + 1]) - positions[k];
            // A segment of no length takes its later colour, which also avoids dividing by zero.
            const double f = span > 0.0 ? std::clamp((t - positions[k]) / span, 0.0, 1.0) : 1.0;
            return MixColor::lerp(colours[k], colours[k + 1], f).toPx16(gamma);
        };
    } else {
        const MixColor c1 = MixColor::from(colors_[0], gamma), c2 = MixColor::from(colors_[1], gamma);
        const std::vector<float> factors = blendFactors_, positions = blendPositions_;
        const bool bell = bell_;
        const double focus = bellFocus_, scale = bellScale_;
        // Captures copies only, so later changes to the brush don't reach a shader already made.
        colourAt = [=](double t) {
            double f = t;
            if (bell) {
                // The strict comparisons keep both divisions sound: for t in 0..1, a focus of 0
                // never reaches t / focus, nor a focus of 1 the other branch.
                if (t < focus)
                    f = scale * bellRise(t / focus);
                else if (t > focus)
                    f = scale * bellRise((1.0 - t) / (1.0 - focus));
                else
                    f = scale;
            } else if (!factors.empty()) {
                f = piecewise(positions, factors, t);
            }
            return MixColor::lerp(c1, c2, f).toPx16(gamma);
        };
    }
    // Position in device pixels: t = a * x + b * y + c.
    const detail::Affine& m = deviceToWorld;
    // Substitutes the device-to-world map into the brush's own equation, so no point needs mapping
    // per pixel. If the device is twice the world's size, m11 is 0.5 and an ax_ of 0.05 becomes
    // 0.025.
    const double a = ax_ * m.m11 + ay_ * m.m12;
    const double b = ax_ * m.m21 + ay_ * m.m22;
    const double c = ax_ * m.dx + ay_ * m.dy + c_;
    return std::make_unique<LinearShader>(colourAt, a, b, c, wrap_);
}

} // namespace lx2d

/*
 * Holds what is needed to stroke a line: an owned brush, a width, a join, a miter limit and two
 * caps. The constructors and brush setters give brush_ an object made for this pen, and GetColor
 * relies on it being there. A single-property setter that refuses its input leaves the property as
 * it was and records an error that lasts until GetLastStatus reads it.
 */
#include <lx2d/Pen.h>

#include <cmath>

namespace lx2d {

Pen::Pen(const Color& color, float width) : brush_(new SolidBrush(color)), width_(width)
{
    if (!(width >= 0.0f) || !std::isfinite(width))
        lastStatus_ = InvalidParameter;
}

Pen::Pen(const Brush* brush, float width) : width_(width)
{
    // The negated test also catches NaN. An opaque black brush is installed so that the pen has a
    // brush even after a failed construction.
    if (!brush || !(width >= 0.0f) || !std::isfinite(width)) {
        brush_.reset(new SolidBrush(Color(255, 0, 0, 0)));
        lastStatus_ = InvalidParameter;
        return;
    }
    brush_.reset(brush->Clone());
}

Pen::~Pen() = default;

Status Pen::setStatus(Status status)
{
    if (status != Ok)
        lastStatus_ = status;
    return status;
}

Status Pen::GetLastStatus()
{
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
}

Status Pen::SetWidth(float width)
{
    if (!(width >= 0.0f) || !std::isfinite(width))
        return setStatus(InvalidParameter);
    width_ = width;
    return Ok;
}

Status Pen::SetColor(const Color& color)
{
    brush_.reset(new SolidBrush(color));
    return Ok;
}

Status Pen::GetColor(Color* color) const
{
    // A brush whose solidColour reports false gives InvalidParameter, which is returned but not
    // recorded.
    if (!color || !brush_->solidColour(color))
        return InvalidParameter;
    return Ok;
}

Status Pen::SetBrush(const Brush* brush)
{
    if (!brush)
        return setStatus(InvalidParameter);
    brush_.reset(brush->Clone());
    return Ok;
}

Status Pen::SetLineJoin(LineJoin lineJoin)
{
    if (lineJoin < LineJoinMiter || lineJoin > LineJoinMiterClipped)
        return setStatus(InvalidParameter);
    join_ = lineJoin;
    return Ok;
}

Status Pen::SetMiterLimit(float miterLimit)
{
    if (!std::isfinite(miterLimit))
        return setStatus(InvalidParameter);
    // Values below 1 are raised instead of refused, so 0.5 and -3 both store 1.
    miterLimit_ = miterLimit < 1.0f ? 1.0f : miterLimit;
    return Ok;
}

Status Pen::SetStartCap(LineCap cap)
{
    if (cap < LineCapFlat || cap > LineCapRound)
        return setStatus(InvalidParameter);
    startCap_ = cap;
    return Ok;
}

Status Pen::SetEndCap(LineCap cap)
{
    if (cap < LineCapFlat || cap > LineCapRound)
        return setStatus(InvalidParameter);
    endCap_ = cap;
    return Ok;
}

Status Pen::SetLineCap(LineCap startCap, LineCap endCap)
{
    // A bad start cap leaves both caps alone, while a bad end cap is found after the start cap has
    // been changed.
    Status s = SetStartCap(startCap);
    return s == Ok ? SetEndCap(endCap) : s;
}

} // namespace lx2d

/*
 * Handles the status of brushes and implements the one-colour brush, whose shader fills a row with
 * a colour widened once to 16-bit samples. A failure stays stored until GetLastStatus reads it,
 * which resets it to Ok.
 */
#include <lx2d/Brush.h>

#include "Affine.h"
#include "BrushShader.h"

namespace lx2d {

Brush::~Brush() = default;

Status Brush::setStatus(Status status)
{
    // Ok is passed through without being stored, so a later success does not wipe out an earlier
    // failure.
    if (status != Ok)
        lastStatus_ = status;
    return status;
}

Status Brush::GetLastStatus()
{
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
}

bool Brush::solidColour(Color*) const { return false; }

namespace {

class SolidShader final : public detail::BrushShader {
public:
    explicit SolidShader(const Color& c) : colour_(detail::widenArgb(c.GetValue())) {}
    void shadeRow(int, int, int n, detail::Px16* out) override
    {
        for (int i = 0; i < n; ++i)
            out[i] = colour_;
    }

private:
    detail::Px16 colour_;
};

} // namespace

SolidBrush::SolidBrush(const Color& color) : Brush(BrushTypeSolidColor), color_(color) {}

Status SolidBrush::GetColor(Color* color) const
{
    if (!color)
        return InvalidParameter;
    *color = color_;
    return Ok;
}

Status SolidBrush::SetColor(const Color& color)
{
    color_ = color;
    return Ok;
}

Brush* SolidBrush::Clone() const { return new SolidBrush(color_); }

bool SolidBrush::solidColour(Color* colour) const
{
    *colour = color_;
    return true;
}

// The transform and the pixel box are ignored because the colour is the same at every pixel.
std::unique_ptr<detail::BrushShader> SolidBrush::createShader(const detail::Affine&, const detail::PixelBox&) const
{
    return std::make_unique<SolidShader>(color_);
}

} // namespace lx2d

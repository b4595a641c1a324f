// Text: glyph outlines filled into a coverage mask and coloured by the brush; measured by the shared layout.
#include <lx2d/Graphics.h>

#include <cmath>

#include "Affine.h"
#include "CairoCanvas.h"
#include "GraphicsScratch.h"
#include "TextLayout.h"

namespace lx2d {

namespace {

detail::FontKey keyOf(const Font& font)
{
    return detail::FontKey{font.familyName(), font.pixelSize(), font.GetStyle()};
}

} // namespace

Status Graphics::DrawString(const wchar_t* string, int length, const Font* font, const PointF& origin,
                            const Brush* brush)
{
    Status s = checkTarget();
    if (s != Ok)
        return setStatus(s);
    if (!string || !font || !brush || !font->IsAvailable() || !std::isfinite(origin.X) || !std::isfinite(origin.Y))
        return setStatus(InvalidParameter);
    const detail::TextLayout layout(string, length, keyOf(*font));
    const detail::Affine toDevice = shapeToDevice();
    if (!toDevice.invertible())
        return Ok;
    // Glyphs are filled as outlines: positions stay fractional (glyph images would snap to whole pixels) and the
    // ink is exactly that of the same text added to a path.
    const detail::TextLayout::Outline outline = layout.outline(origin);
    if (!outline)
        return setStatus(OutOfMemory);
    if (outline->num_data == 0)
        return Ok;
    const cairo_matrix_t cm = detail::toCairo(toDevice);

    detail::PixelBox box = detail::deviceBoxOfPath(*outline, cm, 1);
    box = box.intersect(detail::PixelBox{0, 0, int(image_->GetWidth()), int(image_->GetHeight())});
    if (box.empty())
        return Ok;

    cairo_t* cr = scratch_->mask.begin(box);
    cairo_transform(cr, &cm);
    cairo_append_path(cr, outline.get());
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
    scratch_->mask.end();
    if (textHint_ == TextRenderingHintSingleBitPerPixel || textHint_ == TextRenderingHintSingleBitPerPixelGridFit) {
        // One bit a pixel: a glyph pixel is in or out.
        for (int y = 0; y < box.h; ++y) {
            std::uint8_t* row = scratch_->mask.mutableRow(y);
            for (int x = 0; x < box.w; ++x)
                row[x] = row[x] >= 128 ? 255 : 0;
        }
    }
    return setStatus(paintBox(brush, box, toDevice.inverse(), true));
}

Status Graphics::MeasureString(const wchar_t* string, int length, const Font* font, const PointF& origin,
                               RectF* boundingBox) const
{
    if (!string || !font || !boundingBox || !font->IsAvailable())
        return setStatus(InvalidParameter);
    const detail::TextLayout layout(string, length, keyOf(*font));
    *boundingBox = layout.box(origin);
    return Ok;
}

Status Graphics::MeasureString(const wchar_t* string, int length, const Font* font, const RectF& layoutRect,
                               RectF* boundingBox) const
{
    if (layoutRect.Width != 0.0f || layoutRect.Height != 0.0f)
        return setStatus(NotImplemented);
    return MeasureString(string, length, font, PointF(layoutRect.X, layoutRect.Y), boundingBox);
}

} // namespace lx2d

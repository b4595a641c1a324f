/*
 * Measures and draws a caption in layers: box, shadow, then text, each over the one before.
 * drawCaption takes its box from measureCaption, so a caller who measures first gets the same
 * size.
 */
#include "Caption.h"

#include <lx2d/Brush.h>
#include <lx2d/GraphicsModes.h>

namespace allplugins {

lx2d::RectF measureCaption(lx2d::Graphics& graphics, const std::wstring& text, const lx2d::Font& font,
                           const lx2d::PointF& origin)
{
    lx2d::RectF box;
    graphics.MeasureString(text.c_str(), -1, &font, origin, &box);
    // The box starts at the origin whatever the layer reports for its corner.
    box.X = origin.X;
    box.Y = origin.Y;
    return box;
}

lx2d::RectF drawCaption(lx2d::Graphics& graphics, const std::wstring& text, const lx2d::Font& font,
                        const lx2d::PointF& origin, const CaptionStyle& style)
{
    // Measured even without a box to draw, since the caller gets the size back either way.
    const lx2d::RectF box = measureCaption(graphics, text, font, origin);
    if (style.boxed) {
        const lx2d::SolidBrush boxBrush(lx2d::Color(style.box));
        graphics.FillRectangle(&boxBrush, box);
    }
    // The hint stays set on the caller's graphics afterwards.
    graphics.SetTextRenderingHint(lx2d::TextRenderingHintAntiAlias);
    // With the default offsets the shadow lies one unit right of and below the text.
    const lx2d::SolidBrush shadowBrush(lx2d::Color(style.shadow));
    graphics.DrawString(text.c_str(), -1, &font,
                        lx2d::PointF(origin.X + style.shadowOffset.X, origin.Y + style.shadowOffset.Y), &shadowBrush);
    const lx2d::SolidBrush textBrush(lx2d::Color(style.text));
    graphics.DrawString(text.c_str(), -1, &font,
                        lx2d::PointF(origin.X + style.textOffset.X, origin.Y + style.textOffset.Y), &textBrush);
    return box;
}

} // namespace allplugins

/*
 * Fills a box on the page with a picture or, when there is no picture, uses the box to find how
 * many pixels a grid unit spans. A control with a picture never measures, so stretching relies on
 * unit sizes that are already set.
 */
#include "ui/ImageControl.h"

#include "helpers/ColourHelpers.h"
#include "lx2d/Bitmap.h"
#include "lx2d/Graphics.h"
#include "helpers/ImageView.h"

namespace allplugins {

ImageControl::ImageControl(lx2d::Bitmap* picture, const std::wstring& name, float x, float y, float width, float height,
                           const cColour& background, bool stretch)
    : m_Picture(picture), m_Background(background), m_Stretch(stretch)
{
    m_Name = name;
    m_X = x;
    m_Y = y;
    m_Width = width;
    m_Height = height;
}

void ImageControl::create(cPtr<tplugin::iUiBuilder> builder, int, int, const std::wstring&)
{
    if (!builder)
        return;
    // When drawing into an existing box, a widget called m_Name must already be there; if none is
    // found, create returns without drawing.
    if (!m_DrawIntoBox)
        builder->addBox(m_Name, rect(), m_Background);
    cPtr<tplugin::iWidget> widget = builder->getWidget(m_Name);
    if (!widget)
        return;
    const ImageView box = viewImage(widget->getImage());
    if (!box)
        return;
    if (!m_Picture)
        measureGrid(box.width, box.height);
    else
        drawPicture(*widget, box.pixels, box.pitch, box.width, box.height);
}

void ImageControl::measureGrid(int boxWidth, int boxHeight) const
{
    // A box of no extent in grid units says nothing about the grid (and would divide by
    // zero), so the grid keeps what it had.
    if (!(m_Width > 0.0f) || !(m_Height > 0.0f))
        return;
    // Adding 0.5 before the cast rounds to the nearest pixel: 95 pixels over 4 units is 23.75,
    // stored as 24.
    gridUnitWidth = static_cast<int>(static_cast<double>(boxWidth) / m_Width + 0.5);
    gridUnitHeight = static_cast<int>(static_cast<double>(boxHeight) / m_Height + 0.5);
}

void ImageControl::drawPicture(tplugin::iWidget& widget, unsigned char* pixels, int pitch, int boxWidth, int boxHeight)
{
    if (boxWidth <= 0 || boxHeight <= 0)
        return;
    // Wraps the widget's own pixels, so the drawing lands in the box without a copy back.
    lx2d::Bitmap target(boxWidth, boxHeight, pitch, lx2d::PixelFormat32bppARGB, pixels);
    lx2d::Graphics graphics(&target);
    unsigned char red = 0, green = 0, blue = 0;
    colourToRGBBytes(m_Background, red, green, blue);
    graphics.Clear(lx2d::Color(255, red, green, blue));
    if (m_Stretch) {
        // Sized from the rounded units, not the box: with the 24 above, 4 units give 96 pixels for
        // a 95-pixel box.
        const int width = static_cast<int>(static_cast<float>(gridUnitWidth) * m_Width);
        const int height = static_cast<int>(static_cast<float>(gridUnitHeight) * m_Height);
        graphics.DrawImage(m_Picture, 0, 0, width, height);
    } else {
        graphics.DrawImage(m_Picture, 0, 0);
    }
    // Drawing must be finished in the pixels before the widget is told to update.
    graphics.Flush(lx2d::FlushIntentionSync);
    widget.update();
}

} // namespace allplugins

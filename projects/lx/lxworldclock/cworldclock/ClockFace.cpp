/*
 * Holds the pictures of one clock and draws them for a given time, each turned about its pivot on
 * the shared centre. Pictures and positions must be set before drawClock, which stacks the layers
 * from the face up to the cap.
 */
#include "ClockFace.h"

#include "lx2d/Graphics.h"

namespace allplugins::worldclock {

void ClockLayer::clear()
{
    m_Bitmap.reset();
    m_PivotX = m_PivotY = 0.0f;
    m_PosX = m_PosY = 0.0f;
}

// Pivot and position stay, unlike after clear().
void ClockLayer::releaseImage() { m_Bitmap.reset(); }

void ClockLayer::setImage(lx2d::Bitmap* bitmap, float pivotX, float pivotY)
{
    releaseImage();
    m_PivotX = pivotX;
    m_PivotY = pivotY;
    m_Bitmap.reset(bitmap);
}

void ClockLayer::setPosition(float x, float y)
{
    m_PosX = x;
    m_PosY = y;
}

void ClockFace::clear()
{
    for (ClockLayer& layer : m_Layers)
        layer.clear();
}

void ClockFace::setPosition(float x, float y)
{
    for (ClockLayer& layer : m_Layers)
        layer.setPosition(x, y);
}

void drawLayerRotated(const ClockLayer& layer, lx2d::Graphics& graphics, float angle)
{
    if (!layer.bitmap())
        return;
    lx2d::Matrix saved;
    graphics.GetTransform(&saved);
    // Prepended, so the turn happens inside whatever scale the caller set.
    graphics.TranslateTransform(layer.posX(), layer.posY());
    // The turn follows the move, so it happens about the layer's position; drawing at minus the
    // pivot then puts the pivot there.
    graphics.RotateTransform(angle - 90.0f);
    graphics.DrawImage(layer.bitmap(), -layer.pivotX(), -layer.pivotY());
    graphics.SetTransform(&saved);
}

void drawClock(const ClockFace& face, lx2d::Graphics& graphics, int hour, int minute, int second, int millisecond)
{
    // Taken as doubles so that hands creep between marks: 3:30:00 gives (0.5 + 3) x 30 = 105
    // degrees, halfway from 3 to 4.
    const double h = hour, m = minute, s = second, ms = millisecond;
    drawLayerRotated(face.layer(ClockFace::Face), graphics, 90.0f);
    drawLayerRotated(face.layer(ClockFace::HourHand), graphics,
                     static_cast<float>((m / 60.0 + h + s / 3600.0) * 360.0 / 12.0));
    drawLayerRotated(face.layer(ClockFace::MinuteHand), graphics, static_cast<float>((s / 60.0 + m) * 360.0 / 60.0));
    drawLayerRotated(face.layer(ClockFace::SecondHand), graphics, static_cast<float>((ms / 1000.0 + s) * 360.0 / 60.0));
    drawLayerRotated(face.layer(ClockFace::CentreCap), graphics, 90.0f);
}

} // namespace allplugins::worldclock

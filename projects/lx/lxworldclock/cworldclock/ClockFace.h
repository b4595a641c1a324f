#pragma once
// One analogue clock of the world clock, built of pictures: a face, three hands and a centre cap, each a layer
// that turns its picture about a pivot placed on the clock centre.
#include <array>
#include <memory>

#include "lx2d/Bitmap.h"

namespace lx2d {
class Graphics;
}

namespace allplugins::worldclock {

// One picture of a clock, which it owns.
class ClockLayer {
public:
    // No picture, pivot and position at (0, 0).
    void clear();
    void releaseImage();
    // Takes the bitmap (none is allowed) and the point of it, in picture pixels, placed on the position.
    void setImage(lx2d::Bitmap* bitmap, float pivotX, float pivotY);
    // Where the pivot is drawn, in the world coordinates of the graphics drawn on.
    void setPosition(float x, float y);

    const lx2d::Bitmap* bitmap() const { return m_Bitmap.get(); }
    float pivotX() const { return m_PivotX; }
    float pivotY() const { return m_PivotY; }
    float posX() const { return m_PosX; }
    float posY() const { return m_PosY; }

private:
    std::unique_ptr<lx2d::Bitmap> m_Bitmap;
    float m_PivotX = 0.0f;
    float m_PivotY = 0.0f;
    float m_PosX = 0.0f;
    float m_PosY = 0.0f;
};

class ClockFace {
public:
    enum Layer { Face, HourHand, MinuteHand, SecondHand, CentreCap, LayerCount };

    void clear();
    // All layers share the clock centre.
    void setPosition(float x, float y);
    ClockLayer& layer(Layer which) { return m_Layers[which]; }
    const ClockLayer& layer(Layer which) const { return m_Layers[which]; }

private:
    std::array<ClockLayer, LayerCount> m_Layers;
};

// Draws the layer's picture turned clockwise by (angle - 90) degrees about its pivot, inside the graphics' world
// transform: at 90 a picture stands as painted, at 0 a hand turns from 3 o'clock to 12. No picture, no drawing.
void drawLayerRotated(const ClockLayer& layer, lx2d::Graphics& graphics, float angle);

// Draws face, hour, minute and second hands and cap for the time. The values are not wrapped: an hour of 13
// shows 1 o'clock, surplus or negative minutes move the hour hand on or back.
void drawClock(const ClockFace& face, lx2d::Graphics& graphics, int hour, int minute, int second, int millisecond);

} // namespace allplugins::worldclock

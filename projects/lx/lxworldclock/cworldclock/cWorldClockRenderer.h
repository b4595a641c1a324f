#pragma once
// The world clock's renderer: draws, in its 2-D pass over the output frame, one analogue clock for every city
// switched on, side by side from the position pad to the right, each with its name in a caption box below.
#include "ClockFace.h"
#include "render/OpenglRenderer.h"

namespace allplugins {

class cWorldClockRenderer : public OpenglRenderer {
public:
    cWorldClockRenderer();

    void render2D(lx2d::Graphics* graphics) override { drawWorldClocks(graphics); }
    void drawWorldClocks(lx2d::Graphics* graphics);

    // Fills the face for a style code: 2 x look - 1 is the light variant, 2 x look the dark one of looks 1 to 6.
    // A code outside 1 to 12 changes nothing.
    void loadFaceStyle(int code);
    const worldclock::ClockFace& face() const { return m_Face; }

private:
    // The whole-number frame rate: the render object's, else the module's, else 25.
    int frameRate();

    worldclock::ClockFace m_Face;
};

} // namespace allplugins

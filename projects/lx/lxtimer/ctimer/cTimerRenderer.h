#pragma once
// The timer's renderer: draws one frame of the running clock over the picture in the frame's 2-D target. The
// text is the template with its digits counted on to the frame; it fades in and out along an S-curve at the ends
// of the visible window, sits on an optional box with a gradient and a shadow, turns about its position, and
// moves sideways on the right eye of a stereo render. It is drawn straight onto the picture ("quality" on) or
// through two off-screen layers that soften the shadow and smooth the face.
#include <random>
#include <string>

#include "TextLayers.h"
#include "render/OpenglRenderer.h"

namespace allplugins {

class StyledText;

class cTimerRenderer : public OpenglRenderer {
public:
    // The thousandths' noise is drawn from the render object's generator, never a process-wide one.
    // The layers are drawn in `layers`, which the render object keeps from frame to frame.
    cTimerRenderer(std::minstd_rand& random, TextLayerStore& layers);

    void render2D(lx2d::Graphics* graphics) override;

    // The template's text at the renderer's frame.
    std::wstring getStringToDisplay();
    // The text's and its shadow's styles at the frame's fade (percent); both stay at (0, 0).
    void setupTextStyles(StyledText& text, StyledText& shadow, float fade);
    // The box behind the text at (x, y, w, h) with its gradient, border and shadow, as the box parameters ask.
    // Returns whether its shadow had to be drawn at a lower resolution than asked.
    bool drawTimerBox(lx2d::Graphics& graphics, int x, int y, int w, int h, float fade, int spreadHalf);

private:
    // Opacity of the frame in percent: "fade", eased in and out over the fades at the window's ends.
    float fadeOfFrame();
    // Output width over the input's frame width, by which the text pad's values are scaled.
    float pictureScale() const;

    std::minstd_rand& m_Random;
    TextLayerStore& m_Layers;
};

} // namespace allplugins

#pragma once
// The counter's renderer: draws one frame of the counter over the picture in the frame's 2-D target, from the
// parameter set and the frame size that the render driver hands it. Its text is the "Text" parameter with the
// "Counter" value written at the "~"; it is drawn with a background box, a shadow and the styled main text,
// either straight onto the picture ("quality" on) or through soft off-screen layers ("quality" off).
//
// The counter plug-in's render object makes one per render call, like any renderer; the drawing needs nothing
// else of the plug-in.
#include <string>

#include "TextLayers.h"
#include "render/OpenglRenderer.h"

namespace allplugins {

class StyledText;

class CounterRenderer : public OpenglRenderer {
public:
    // 2-D pass only; looks up the default font family once so that later frames find it cached.
    CounterRenderer();

    void doOpenglDrawing() override {}
    void render2D(lx2d::Graphics* graphics) override;

    // The memory the layers are drawn in, kept by the caller from frame to frame; without it the renderer's own,
    // which lives as long as the renderer.
    void setLayerStore(TextLayerStore* store) { m_Layers = store ? store : &m_OwnLayers; }

    // The display text of the frame: "Text" with the number in the chosen format at its "~".
    std::wstring buildCounterText();
    // Sets the main text's and the shadow's styles from the parameters; both stay at (0, 0).
    void setUpTextStyles(StyledText& main, StyledText& shadow);
    // The background box at (x, y, w, h) with its gradient, sheen band, border and shadow as the box parameters
    // ask. Returns whether its shadow had to be drawn at a lower resolution than asked.
    bool drawTextBox(lx2d::Graphics& graphics, int x, int y, int w, int h, bool sheenOn, int sheenAngle, int sheenWidth,
                     int sheenOpacity);

private:
    TextLayerStore m_OwnLayers;
    TextLayerStore* m_Layers = &m_OwnLayers;
};

} // namespace allplugins

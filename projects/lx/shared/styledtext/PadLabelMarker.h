#pragma once
// The marker of the styled-text generators' XY pads (text position and the two shadows): the framework's
// outward arrows on the monitor, and while the pad is selected its label on a grey strip across the overlay's
// top-left corner. What the label says is the generator's: it overrides labelText.
#include <string>

#include "ui/XYControlRenderer.h"

namespace allplugins {

class PadLabelMarker : public XYControlRenderer {
public:
    // The label and where its text starts on the overlay, in pixels.
    PadLabelMarker(std::wstring label, float labelX, float labelY);

    void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected) override;
    // Selected only: the strip (0, 0, 350, 40) in opaque mid grey, then the text in white one pixel down and
    // right of its place, and in black at it, so that it reads on any picture.
    void drawLabel(lx2d::Graphics* graphics, int x, int y, bool selected) override;

    const std::wstring& label() const { return m_Label; }

protected:
    // The text shown for the pad at (x, y); the label alone in the base.
    virtual std::wstring labelText(int x, int y) const;
    // "<label>:  x: <x>\ty: <y>".
    std::wstring positionText(int x, int y) const;

private:
    std::wstring m_Label;
    float m_LabelX;
    float m_LabelY;
};

} // namespace allplugins

#pragma once
// A coloured box on the page that shows a picture, or, without a picture, measures the
// page grid on its box.
#include <string>

#include "torvane/cColour.h"
#include "ui/LXUiControl.h"

namespace lx2d {
class Bitmap;
}

namespace allplugins {
using torvane::cColour;

class ImageControl : public LXUiControl {
public:
    // The picture is not owned: the user-interface object that handed it out keeps it.
    ImageControl(lx2d::Bitmap* picture, const std::wstring& name, float x, float y, float width, float height,
                 const cColour& background, bool stretch);

    // Adds the box (unless drawing into an existing one), then draws the picture into it,
    // or measures the grid on it when there is no picture.
    void create(cPtr<tplugin::iUiBuilder> builder, int pageWidth, int pageHeight, const std::wstring& text) override;

    lx2d::Bitmap* m_Picture = nullptr;
    cColour m_Background;
    // Scale the picture to the control's rectangle rather than drawing it at its own size.
    bool m_Stretch = false;
    // Draw into the host box of this name that the page already has; add no box.
    bool m_DrawIntoBox = false;

private:
    void measureGrid(int boxWidth, int boxHeight) const;
    void drawPicture(tplugin::iWidget& widget, unsigned char* pixels, int pitch, int boxWidth, int boxHeight);
};

} // namespace allplugins

#pragma once
// An XY pad: a point on the picture that the user places on the monitor. On the page it
// is a row of a toggle (marks the selected pad) and two sliders (X and Y); on the monitor
// overlay it is a marker drawn by its XYControlRenderer. Hovering over a marker selects
// its pad, dragging moves the selected pad, and while F11 or Z is held the selected pad
// can show a magnified view of the picture around its point.
//
// m_X and m_Y first give the page column and row of the widget row; from the first read
// of the parameter set on they hold the pad's X and Y values in picture pixels (from the
// top-left corner, or from the centre when centred).
#include <string>

#include "torvane/cPtr.h"
#include "tplugin/iParameterSet.h"
#include "tplugin/iSource.h"
#include "tplugin/iWidget.h"
#include "ui/LXUiControl.h"
#include "ui/XYControlRenderer.h"

namespace lx2d {
class Graphics;
}

namespace allplugins {

class LXBasePluginUI;

// The keys an XY pad of that name owns: its position (floats, picture pixels) and whether
// it is the selected pad (bool).
inline std::wstring xyPadXKey(const std::wstring& pad) { return pad + L".x"; }
inline std::wstring xyPadYKey(const std::wstring& pad) { return pad + L".y"; }
inline std::wstring xyPadToggleKey(const std::wstring& pad) { return pad + L".toggle"; }

class XYControl : public LXUiControl {
public:
    // x, y: the page column (truncated) and row of the pad's widget row. A null renderer
    // gives the plain cross marker. The pad does not own its renderer.
    XYControl(const std::wstring& name, float x, float y, int radius, int sliderDigits, int sliderDecimals,
              bool selected, bool centred, XYControlRenderer* renderer);

    // Toggle "<name>.toggle" and the sliders "<name>.x" and "<name>.y" in one row.
    void create(cPtr<tplugin::iUiBuilder> builder, int pageWidth, int pageHeight, const std::wstring& text) override;

    // Writes the toggle key and the selected flag.
    void select(const cPtr<tplugin::iParameterSet>& parameters, bool on);
    // Re-reads X and Y, the current position being the fallback.
    void readValues(const cPtr<tplugin::iParameterSet>& parameters);
    // True when the pointer (monitor picture pixels) lies strictly within the hit radius.
    bool hitTest(const cPtr<tplugin::iParameterSet>& parameters, const cPtr<tplugin::iSource>& input, int pointerX,
                 int pointerY);
    // Moves the pad to the pointer: writes X, reports it to the owner, writes Y, reports it.
    void setValueFromPointer(LXBasePluginUI* owner, const cPtr<tplugin::iParameterSet>& parameters,
                             const cPtr<tplugin::iSource>& input, int pointerX, int pointerY);
    void setDragging(bool dragging) { m_Dragging = dragging; }

    // The marker on the overlay (first overlay pass).
    void drawOnOverlay(const cPtr<tplugin::iWidget>& overlay, const cPtr<tplugin::iSource>& input, int frame);
    // The label, and the magnifier while wanted, on the overlay picture (second pass).
    void drawOnImage(const cPtr<tplugin::iWidget>& overlay, const cPtr<tplugin::iSource>& input, int frame);
    // A square of the input picture around (x, y) (picture pixels), enlarged, framed in
    // the renderer's marker colour, in the top-left corner of the overlay.
    void drawMagnifier(lx2d::Graphics* graphics, const cPtr<tplugin::iSource>& input, int frame, int x, int y);

    // True while this pad is the selected one.
    bool m_Selected = false;
    // True while the selected pad follows a drag.
    bool m_Dragging = false;
    // Show the magnifier while the pad is selected and F11 or Z is held.
    bool m_Magnifier = false;
    // X and Y count from the picture centre instead of its top-left corner.
    bool m_Centred = false;
    XYControlRenderer* m_Renderer = nullptr;
    // Hit radius in picture pixels.
    int m_Radius = 0;
    // Widths in grid columns of the toggle and of each slider (0 takes no room).
    int m_ToggleWidth = 5;
    int m_SliderWidth = 5;
    std::wstring m_XKey;
    std::wstring m_YKey;
    std::wstring m_ToggleKey;
    // Slider defaults (percent of the page size when m_DefaultsInPercent is set).
    float m_DefaultX = 0.0f;
    float m_DefaultY = 0.0f;
    // The magnifier shows m_MagnifierSize by m_MagnifierSize picture pixels, m_Zoom times.
    float m_Zoom = 10.0f;
    int m_MagnifierSize = 16;
    // Handed unchanged to the host with both sliders.
    int m_SliderDigits = 0;
    int m_SliderDecimals = 0;
    bool m_DefaultsInPercent = false;
    // Caption of the pad's toggle; the pad's name unless the effect sets another.
    std::wstring m_DisplayName;

private:
    // The pointer in the pad's coordinates; false when a centred pad has no input.
    bool pointerToPicture(const cPtr<tplugin::iSource>& input, int pointerX, int pointerY, int& px, int& py,
                          const wchar_t* context) const;
    // Where the marker goes in overlay pixels; false when a centred pad has no input.
    bool markerPosition(const cPtr<tplugin::iSource>& input, int& mx, int& my, const wchar_t* context) const;
};

} // namespace allplugins

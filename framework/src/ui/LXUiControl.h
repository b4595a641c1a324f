#pragma once
// The base of every control that the framework puts on a settings page, and the page
// grid that converts grid units to pixels.
#include <string>

#include "torvane/cPtr.h"
#include "tplugin/Geometry.h"
#include "tplugin/iUiBuilder.h"

namespace allplugins {
using torvane::cPtr;

// Pixels of one page-grid unit across and down, one pair per plug-in module. The host
// lays out grid units its own way, so the framework learns the size by measuring a box
// of known size ("MeasureMe"); until then a unit counts as 20 by 20 pixels.
extern int gridUnitWidth;
extern int gridUnitHeight;

class LXUiControl {
public:
    LXUiControl() = default;
    LXUiControl(const LXUiControl&) = default;
    LXUiControl& operator=(const LXUiControl&) = default;
    virtual ~LXUiControl() = default;

    // Makes the control's host widgets. The page size is the input picture's size; the
    // text is the module text (empty for XY pads).
    virtual void create(cPtr<tplugin::iUiBuilder> builder, int pageWidth, int pageHeight, const std::wstring& text) = 0;

    // The rectangle in grid units.
    tplugin::cRect rect() const { return tplugin::cRect{m_X, m_Y, m_Width, m_Height}; }

    // The parameter key the control edits; for boxes also the widget name.
    std::wstring m_Name = L"None";
    // The page box that holds the control ("Page1W"), or empty.
    std::wstring m_Page;
    // Animation tag of the sliders the control creates.
    std::wstring m_AnimTag;
    // Rectangle in grid units: column, row, columns, rows.
    float m_X = 0.0f;
    float m_Y = 0.0f;
    float m_Width = 15.0f;
    float m_Height = 1.0f;
};

} // namespace allplugins

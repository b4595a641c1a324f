#pragma once
#include <string>
#include <vector>

#include "torvane/Export.h"
#include "torvane/cColour.h"
#include "torvane/cPtr.h"
#include "tplugin/Geometry.h"
#include "tplugin/iWidget.h"

namespace tplugin {

// Builds a settings page. Each add binds a control (its widget name) to a parameter key;
// rectangles are in page grid units.
class TORVANE_API iUiBuilder {
public:
    virtual ~iUiBuilder();
    // A box, or a page when other controls are named after it.
    virtual void addBox(const std::wstring& name, const cRect& rect, const cColour& colour) = 0;
    virtual void addLabel(const std::wstring& control, const std::wstring& key, const cRect& rect,
                          const std::wstring& text) = 0;
    // A bool key. With a page it is a tab that shows that page; with a group a radio
    // member (the group is the first member's control name).
    virtual void addToggle(const std::wstring& control, const std::wstring& key, bool initial,
                           const std::wstring& group, const std::wstring& page, const cRect& rect,
                           const std::wstring& caption, int flag) = 0;
    // A float key.
    virtual void addSlider(const std::wstring& control, const std::wstring& key, const cRect& rect,
                           const std::wstring& animationTag, const std::wstring& caption, const std::wstring& unit,
                           float defaultValue, float minimum, float maximum, int digits, int decimals, float smallStep,
                           float largeStep) = 0;
    virtual void addMenu(const std::wstring& control, const std::wstring& key, const cRect& rect,
                         const std::vector<std::wstring>& items, int selected) = 0;
    virtual void addColour(const std::wstring& control, const std::wstring& key, const cRect& rect,
                           const cColour& defaultColour) = 0;
    virtual void addClipSelector(const std::wstring& control, const std::wstring& key, const cRect& rect,
                                 const std::wstring& caption) = 0;
    virtual void addTextInput(const std::wstring& control, const std::wstring& key, const cRect& rect,
                              const std::wstring& defaultText) = 0;
    // A press arrives as onParamChange with the key.
    virtual void addButton(const std::wstring& control, const std::wstring& key, const cRect& rect,
                           const std::wstring& caption) = 0;
    // Presses and releases on the box reach onWidgetPress / onWidgetRelease.
    virtual void enableBoxEvents(const std::wstring& box) = 0;
    virtual cPtr<iWidget> getWidget(const std::wstring& box) = 0;
    virtual void show(const std::wstring& control, bool visible) = 0;
    virtual void setProperty(const std::wstring& control, const std::wstring& property, const std::wstring& value) = 0;
    virtual std::wstring getValueText(const std::wstring& key) = 0;
};

} // namespace tplugin

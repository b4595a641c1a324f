#pragma once
// A page control that follows the page: parameter changes, mouse events on the monitor
// and events of its own box reach it through the user-interface object that owns it, and
// it may draw on the monitor overlay. Effects derive their own and hand them over with
// LXBasePluginUI::attachGenericControl.
#include <string>

#include "torvane/cPtr.h"
#include "tplugin/Geometry.h"
#include "tplugin/iParameterSet.h"
#include "tplugin/iWidget.h"
#include "ui/LXUiControl.h"

namespace lx2d {
class Graphics;
}

namespace allplugins {

class LXBasePluginUI;

class GenericControl : public LXUiControl {
public:
    GenericControl(const std::wstring& name, float x, float y);
    GenericControl(const GenericControl&) = default;
    GenericControl& operator=(const GenericControl&) = default;
    ~GenericControl() override;

    // Draws on the monitor overlay picture: graphics over it, its size, the current frame,
    // the input picture's size and its aspect pair (two ints).
    virtual void draw(lx2d::Graphics* graphics, int overlayWidth, int overlayHeight, int frame, int inputWidth,
                      int inputHeight, const int* aspect);
    virtual void setParameterSet(cPtr<tplugin::iParameterSet> parameters);
    virtual void onParamChange(const std::wstring& key);
    virtual void onMouseDown(const tplugin::cPoint& point);
    virtual void onMouseUp(int argument);
    virtual void onMouseMove(float x, float y);
    // Events of the control's box; the widget handed in is released on return.
    virtual void onWidgetPress(cPtr<tplugin::iWidget> widget, int value);
    virtual void onWidgetRelease(cPtr<tplugin::iWidget> widget, int value);
    virtual void onWidgetEvent(cPtr<tplugin::iWidget> widget, int value);

    cPtr<tplugin::iParameterSet> m_Params;
    // The user-interface object that attached the control; it outlives the control.
    LXBasePluginUI* m_Owner = nullptr;
};

} // namespace allplugins

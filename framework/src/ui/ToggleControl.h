#pragma once
// An on/off button drawn as one of two pictures. A click (press, then release on its box)
// flips it, stores the state in the bool parameter named after the control, tells the
// owner and beeps.
#include <string>

#include "ui/GenericControl.h"

namespace allplugins {

class ToggleControl : public GenericControl {
public:
    ToggleControl(const std::wstring& name, float x, float y, bool state);

    // Takes the stored state when the host has one, adds a black box with events, and
    // draws the current picture into it. The text is the module text: the prefix of both
    // picture paths.
    void create(cPtr<tplugin::iUiBuilder> builder, int pageWidth, int pageHeight, const std::wstring& text) override;
    void onWidgetPress(cPtr<tplugin::iWidget> widget, int value) override;
    void onWidgetRelease(cPtr<tplugin::iWidget> widget, int value) override;

    // Shows the picture of the current state in the box.
    void drawState(const cPtr<tplugin::iWidget>& widget);
    void setState(bool on);

    bool m_State = false;
    // Picture paths relative to the module folder, such as "UI\HQ_On.bmp".
    std::wstring m_OnPicture;
    std::wstring m_OffPicture;
    // The module text handed to create; the prefix of both picture paths.
    std::wstring m_BasePath;
};

} // namespace allplugins

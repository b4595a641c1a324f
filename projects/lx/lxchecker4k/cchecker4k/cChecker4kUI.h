#pragma once
// Settings page of the checkerboard alpha: four tile-size radios and a label that tells
// how many tiles the picture has; an info page.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cChecker4kUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cChecker4kUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
    void onParamChange(const std::wstring& key) override;
};

} // namespace allplugins

#pragma once
// The reverse's settings page: no controls, one tab and the information page.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cReverseUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cReverseUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
};

} // namespace allplugins

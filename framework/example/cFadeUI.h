#pragma once
// Settings page of the fade: its strength and colour, and an info page.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cFadeUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cFadeUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
};

} // namespace allplugins

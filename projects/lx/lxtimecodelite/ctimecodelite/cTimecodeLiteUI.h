#pragma once
// Settings page of the light time-code burn-in: an information page that says it has no settings.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cTimecodeLiteUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cTimecodeLiteUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
    void onParamChange(const std::wstring& key) override;
};

} // namespace allplugins

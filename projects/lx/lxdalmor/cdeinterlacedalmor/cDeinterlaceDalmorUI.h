#pragma once
// Settings page of the half-line deinterlacer: a picture of what it does, and an info page.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cDeinterlaceDalmorUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cDeinterlaceDalmorUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
};

} // namespace allplugins

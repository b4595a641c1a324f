#pragma once
// Settings page of the chroma delay: the delay in pixels, colour kept or taken out, and
// an info page.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cChromaDelayUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cChromaDelayUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
};

} // namespace allplugins

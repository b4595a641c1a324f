#pragma once
// Settings page of the sharpen effect: source type (interlaced or progressive), seven
// strengths, the high-quality toggle (5 x 5 kernels) and a brightness trim; an info page.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cSharpenUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cSharpenUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
};

} // namespace allplugins

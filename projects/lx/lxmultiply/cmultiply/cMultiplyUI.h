#pragma once
// The multiply's settings page: the repeat count, spread and the border switch on the
// first tab, the background colour and the border's corner radius and softness on the
// page the border shows, an info page, and the centre pad.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cMultiplyUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cMultiplyUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;

private:
    void buildPage(LXPage& page);
};

} // namespace allplugins

#pragma once
// The quad split's settings page: a clip selector and a source menu for each quarter, the
// zoom and the centre pad on a second tab, and an info page.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cQuadSplitUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cQuadSplitUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;

private:
    void buildPage(LXPage& page);
};

} // namespace allplugins

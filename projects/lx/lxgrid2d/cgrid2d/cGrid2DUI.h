#pragma once
// The 3-D grid's settings page: the grid's lines, the camera with its look-at and eye
// pads, the four clip selectors of the picture planes, and an info page.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cGrid2DUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cGrid2DUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;

private:
    void buildPage(LXPage& page);
};

} // namespace allplugins

#pragma once
// The stretch's settings page: the strip stretch page with its amount, trim and squeeze
// sliders and five protect buttons.
#include "LXStripStretchUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cStretchUI : public LXStripStretchUI {
    LX_UI_CLASS_IDENTITY(cStretchUI)
public:
    cStretchUI();
};

} // namespace allplugins

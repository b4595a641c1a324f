#pragma once
// The double stretch's settings page: the strip stretch page with its growth, left and right
// amount, trim and squeeze sliders and nine protect buttons.
#include "LXStripStretchUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cDoubleStretchUI : public LXStripStretchUI {
    LX_UI_CLASS_IDENTITY(cDoubleStretchUI)
public:
    cDoubleStretchUI();
};

} // namespace allplugins

#pragma once
// The rounded corners' render object: clears the output to transparent black and lets its
// renderer draw the window over it.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cRoundCornerRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cRoundCornerRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins

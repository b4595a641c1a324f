#pragma once
// The world clock's render object: the input frame with the city clocks drawn over it, in 8-bit RGB.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cWorldClockRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cWorldClockRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins

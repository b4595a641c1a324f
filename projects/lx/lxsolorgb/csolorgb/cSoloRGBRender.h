#pragma once
// The channel solo: after the frame pipeline has copied the input into the output, every
// pixel's blue, green and red samples take the value of the chosen channel, so the
// picture shows that channel as grey. Works on the output as 8-bit RGB (the host's view
// of the same output), alpha untouched. Bypass renders nothing at all.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cSoloRGBRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cSoloRGBRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins

#pragma once
// The chroma delay's render object: the input frame, copied into the output in the host's
// 8-bit Y'CbCr form, has its colour moved sideways against its brightness, or taken out,
// on the render thread.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cChromaDelayRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cChromaDelayRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins

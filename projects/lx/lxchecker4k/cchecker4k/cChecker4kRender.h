#pragma once
// The checkerboard alpha: the input frame with a checkerboard in its alpha (key) channel,
// every other tile opaque and slightly tinted, the others fully transparent. Written on
// the calling thread straight into the output in 8-bit BGRA; no drawing pass runs.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cChecker4kRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cChecker4kRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins

#pragma once
// The viewfinder's render object: the input frame, copied into the output untouched, with the viewfinder's
// marks burnt over it by its renderer.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cCamcorderRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cCamcorderRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins

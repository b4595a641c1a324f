#pragma once
// The half-line deinterlacer's render object: every line of the frame becomes the mean of
// itself and the line below, averaged by the GPU's texture filter.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cDeinterlaceDalmorRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cDeinterlaceDalmorRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins

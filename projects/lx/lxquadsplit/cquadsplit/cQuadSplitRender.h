#pragma once
// The quad split's render object: draws the quarters over the input frame, or leaves the
// output as the host handed it when no quarter has a source.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cQuadSplitRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cQuadSplitRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins

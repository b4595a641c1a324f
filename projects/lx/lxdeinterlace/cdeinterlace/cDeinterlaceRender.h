#pragma once
// The deinterlacer's render object: the input frame, copied into the output in the pixel
// layout the page chose, has one field rebuilt from the other (or every row blended with
// the next) in place, in column strips on half the host's workers.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cDeinterlaceRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cDeinterlaceRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins

#pragma once
// The 3-D grid's render object: the input frame is not shown; the output is cleared to
// black of the chosen alpha and the grid and the picture planes are laid over it, in 8 or
// 16 bits a sample.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cGrid2DRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cGrid2DRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins

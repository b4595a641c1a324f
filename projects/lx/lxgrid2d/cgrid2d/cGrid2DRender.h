#pragma once
// The 3-D grid's render object: the input frame is not shown; the output is cleared to
// black of the chosen alpha and the grid and the picture planes are laid over it, in 8 or
// 16 bits a sample.
#include "cGrid2DRenderer.h"
#include "module/LXClassRegistration.h"
#include "render/LXRendererOnlyRender.h"

namespace allplugins {

class cGrid2DRender : public LXRendererOnlyRender<cGrid2DRenderer, RenderCallOptions{.fpsMeter = true}> {
    LX_RENDER_CLASS_IDENTITY(cGrid2DRender)

protected:
    RenderCallOptions callOptions(tplugin::iParameterSet& parameters) const override;
};

} // namespace allplugins

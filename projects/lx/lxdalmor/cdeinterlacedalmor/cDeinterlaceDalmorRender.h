#pragma once
// The half-line deinterlacer's render object: every line of the frame becomes the mean of
// itself and the line below, averaged by the GPU's texture filter.
#include "cDeinterlaceDalmorRenderer.h"
#include "module/LXClassRegistration.h"
#include "render/LXRendererOnlyRender.h"

namespace allplugins {

class cDeinterlaceDalmorRender
    : public LXRendererOnlyRender<cDeinterlaceDalmorRenderer, RenderCallOptions{.fpsMeter = true}> {
    LX_RENDER_CLASS_IDENTITY(cDeinterlaceDalmorRender)

protected:
    RenderCallOptions callOptions(tplugin::iParameterSet& parameters) const override;
};

} // namespace allplugins

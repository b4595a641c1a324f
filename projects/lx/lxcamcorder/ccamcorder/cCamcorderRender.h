#pragma once
// The viewfinder's render object: the input frame, copied into the output untouched, with the viewfinder's
// marks burnt over it by its renderer.
#include "cCamcorderRenderer.h"
#include "module/LXClassRegistration.h"
#include "render/LXRendererOnlyRender.h"

namespace allplugins {

// The picture stays under the marks: no clear.
class cCamcorderRender : public LXRendererOnlyRender<cCamcorderRenderer, RenderCallOptions{.noClear = true}> {
    LX_RENDER_CLASS_IDENTITY(cCamcorderRender)
};

} // namespace allplugins

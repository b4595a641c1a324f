#pragma once
// The graduated filter's render object: the frame pipeline clears the output to
// transparent black and lays over it the OpenGL picture that the renderer draws (the
// frame, then the colour bands blended over it).
#include "cGradFilterRenderer.h"
#include "module/LXClassRegistration.h"
#include "render/LXRendererOnlyRender.h"

namespace allplugins {

// The OpenGL picture carries the whole result, alpha included: the copy of the input under
// it is cleared so that it does not show through where the bands lower alpha.
class cGradFilterRender
    : public LXRendererOnlyRender<cGradFilterRenderer, RenderCallOptions{.fpsMeter = true, .noClear = false}> {
    LX_RENDER_CLASS_IDENTITY(cGradFilterRender)
};

} // namespace allplugins

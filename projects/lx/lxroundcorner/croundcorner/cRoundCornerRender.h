#pragma once
// The rounded corners' render object: clears the output to transparent black and lets its
// renderer draw the window over it.
#include "cRoundCornerRenderer.h"
#include "module/LXClassRegistration.h"
#include "render/LXRendererOnlyRender.h"

namespace allplugins {

// Outside the window the output is transparent black.
class cRoundCornerRender
    : public LXRendererOnlyRender<cRoundCornerRenderer, RenderCallOptions{.fpsMeter = true, .noClear = false}> {
    LX_RENDER_CLASS_IDENTITY(cRoundCornerRender)
};

} // namespace allplugins

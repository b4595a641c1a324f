#pragma once
// The glass bevel's render object: the pane drawn with OpenGL over an output cleared to
// transparent black, in 8-bit BGRA.
#include "cGlassBevelRenderer.h"
#include "module/LXClassRegistration.h"
#include "render/LXRendererOnlyRender.h"

namespace allplugins {

// Only the pane is drawn: the picture outside it is cleared away.
class cGlassBevelRender
    : public LXRendererOnlyRender<cGlassBevelRenderer,
                                  RenderCallOptions{.noClear = false, .bufferFormat = tplugin::kBufferRGBA8}> {
    LX_RENDER_CLASS_IDENTITY(cGlassBevelRender)
};

} // namespace allplugins

#pragma once
// The world clock's render object: the input frame with the city clocks drawn over it, in 8-bit RGB.
#include "cWorldClockRenderer.h"
#include "module/LXClassRegistration.h"
#include "render/LXRendererOnlyRender.h"

namespace allplugins {

class cWorldClockRender
    : public LXRendererOnlyRender<cWorldClockRenderer,
                                  RenderCallOptions{.fpsMeter = true, .bufferFormat = tplugin::kBufferRGB8}> {
    LX_RENDER_CLASS_IDENTITY(cWorldClockRender)
};

} // namespace allplugins

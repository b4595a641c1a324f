#pragma once
// The multiply's render object: clears the output to a transparent colour and lets its
// renderer paint the background and the tiles over it.
#include "cMultiplyRenderer.h"
#include "module/LXClassRegistration.h"
#include "render/LXRendererOnlyRender.h"

namespace allplugins {

// Transparent: with the first tab off the output holds nothing.
class cMultiplyRender
    : public LXRendererOnlyRender<cMultiplyRenderer,
                                  RenderCallOptions{.clearColour = {.red = 0, .green = 1, .blue = 0, .alpha = 0},
                                                    .noClear = false}> {
    LX_RENDER_CLASS_IDENTITY(cMultiplyRender)
};

} // namespace allplugins

/*
 * Switches the renderer to its 2-D pass alone, which stretches the owner's frame image 0 to the
 * output size, cut to whole pixels.
 */
#include "LXHeldFrameRenderer.h"

#include "helpers/NumberConversions.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

LXHeldFrameRenderer::LXHeldFrameRenderer()
{
    setUseGL(false);
    setUse2D(true);
}

void LXHeldFrameRenderer::render2D(lx2d::Graphics* graphics)
{
    if (!graphics || !getOwner())
        return;
    getOwner()->getFrameImage(0).drawTo(*graphics, 0, 0, truncToInt(getWidth()), truncToInt(getHeight()), 1.0f, 0, 0,
                                        -1, -1);
}

} // namespace allplugins

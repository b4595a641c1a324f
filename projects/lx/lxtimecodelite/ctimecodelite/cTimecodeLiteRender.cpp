/*
 * Chooses the renderer and an 8-bit RGB buffer before the base class renders the frame.
 */
#include "cTimecodeLiteRender.h"

#include "cTimecodeLiteRenderer.h"

namespace allplugins {

void cTimecodeLiteRender::onRender(int frame, int lastFrame, int third)
{
    useRenderer<cTimecodeLiteRenderer>();
    setBufferFormat(tplugin::kBufferRGB8);
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins

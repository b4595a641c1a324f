/*
 * Selects the burn-in's renderer before the base class carries out the render call.
 */
#include "cTimecodeRender.h"

#include "cTimecodeRenderer.h"

namespace allplugins {

void cTimecodeRender::onRender(int frame, int lastFrame, int third)
{
    useRenderer<cTimecodeRenderer>();
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins

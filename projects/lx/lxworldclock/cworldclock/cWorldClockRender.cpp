/*
 * Makes a fresh renderer for each render call and sets the rate meter and 8-bit RGB buffer before
 * the base renders.
 */
#include "cWorldClockRender.h"

#include <memory>

#include "cWorldClockRenderer.h"

namespace allplugins {

void cWorldClockRender::onRender(int frame, int lastFrame, int third)
{
    m_Renderer = std::make_unique<cWorldClockRenderer>();
    m_Renderer->setOwner(this);
    setFpsMeterOn(true);
    setBufferFormat(tplugin::kBufferRGB8);
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins

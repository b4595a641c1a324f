#include "cProjectorRender.h"

#include "cProjectorRenderer.h"

namespace allplugins {

void cProjectorRender::onRender(int frame, int lastFrame, int third)
{
    useRenderer<cProjectorRenderer>(m_Random);
    setFpsMeterOn(true);
    if (!m_Input || !m_RenderResult || !m_Parameters)
        return;
    // Red, green, blue and alpha 1 of 255: an almost transparent black beneath the film.
    setClearColour(1, 1, 1, 1);
    setNoClear(false);
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins

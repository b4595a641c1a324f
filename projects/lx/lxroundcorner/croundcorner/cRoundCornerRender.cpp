#include "cRoundCornerRender.h"

#include <memory>

#include "cRoundCornerRenderer.h"

namespace allplugins {

void cRoundCornerRender::onRender(int frame, int lastFrame, int third)
{
    m_Renderer = std::make_unique<cRoundCornerRenderer>();
    m_Renderer->setOwner(this);
    setFpsMeterOn(true);
    // Outside the window the output is transparent black.
    setClearColour(0, 0, 0, 0);
    setNoClear(false);
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins

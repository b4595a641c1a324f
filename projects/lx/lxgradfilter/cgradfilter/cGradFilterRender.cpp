#include "cGradFilterRender.h"

#include <memory>

#include "cGradFilterRenderer.h"

namespace allplugins {

void cGradFilterRender::onRender(int frame, int lastFrame, int third)
{
    m_Renderer = std::make_unique<cGradFilterRenderer>();
    m_Renderer->setOwner(this);
    setFpsMeterOn(true);
    // The OpenGL picture carries the whole result, alpha included: the copy of the input
    // under it is cleared so that it does not show through where the bands lower alpha.
    setClearColour(0, 0, 0, 0);
    setNoClear(false);
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins

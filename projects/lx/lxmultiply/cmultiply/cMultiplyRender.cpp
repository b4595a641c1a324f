#include "cMultiplyRender.h"

#include <memory>

#include "cMultiplyRenderer.h"

namespace allplugins {

void cMultiplyRender::onRender(int frame, int lastFrame, int third)
{
    m_Renderer = std::make_unique<cMultiplyRenderer>();
    m_Renderer->setOwner(this);
    // Transparent: with the first tab off the output holds nothing.
    setClearColour(0, 1, 0, 0);
    setNoClear(false);
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins

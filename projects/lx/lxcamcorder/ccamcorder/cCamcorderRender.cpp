#include "cCamcorderRender.h"

#include <memory>

#include "cCamcorderRenderer.h"

namespace allplugins {

void cCamcorderRender::onRender(int frame, int lastFrame, int third)
{
    m_Renderer = std::make_unique<cCamcorderRenderer>();
    m_Renderer->setOwner(this);
    // The picture stays under the marks.
    setClearColour(0, 0, 0, 0);
    setNoClear(true);
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins

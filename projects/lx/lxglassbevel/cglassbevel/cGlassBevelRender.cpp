#include "cGlassBevelRender.h"

#include <memory>

#include "cGlassBevelRenderer.h"
#include "tplugin/BufferFormat.h"

namespace allplugins {

void cGlassBevelRender::onRender(int frame, int lastFrame, int third)
{
    m_Renderer = std::make_unique<cGlassBevelRenderer>();
    m_Renderer->setOwner(this);
    // Only the pane is drawn: the picture outside it is cleared away.
    setClearColour(0, 0, 0, 0);
    setNoClear(false);
    setBufferFormat(tplugin::kBufferRGBA8);
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins

#include "cTimecodeLiteRender.h"

#include <memory>

#include "cTimecodeLiteRenderer.h"

namespace allplugins {

void cTimecodeLiteRender::onRender(int frame, int lastFrame, int third)
{
    m_Renderer = std::make_unique<cTimecodeLiteRenderer>();
    m_Renderer->setOwner(this);
    setBufferFormat(tplugin::kBufferRGB8);
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins

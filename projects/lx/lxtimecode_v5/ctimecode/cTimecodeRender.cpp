#include "cTimecodeRender.h"

#include <memory>

#include "cTimecodeRenderer.h"

namespace allplugins {

void cTimecodeRender::onRender(int frame, int lastFrame, int third)
{
    m_Renderer = std::make_unique<cTimecodeRenderer>();
    m_Renderer->setOwner(this);
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins

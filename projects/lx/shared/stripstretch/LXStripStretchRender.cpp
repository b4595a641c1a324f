#include "LXStripStretchRender.h"

#include <memory>

#include "cStripStretchRenderer.h"

namespace allplugins {

LXStripStretchRender::LXStripStretchRender(const StripStretchVariant& variant) : m_Variant(variant) {}

void LXStripStretchRender::onRender(int frame, int lastFrame, int third)
{
    m_Renderer = std::make_unique<cStripStretchRenderer>(m_Variant);
    m_Renderer->setOwner(this);
    setClearColour(0, 0, 0, 0);
    setNoClear(false);
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins

/*
 * Sets up each call with the strip renderer and a transparent clear, then enters the base's
 * pipeline, which needs both in place.
 */
#include "LXStripStretchRender.h"

#include "cStripStretchRenderer.h"

namespace allplugins {

LXStripStretchRender::LXStripStretchRender(const StripStretchVariant& variant) : m_Variant(variant) {}

void LXStripStretchRender::onRender(int frame, int lastFrame, int third)
{
    useRenderer<cStripStretchRenderer>(m_Variant);
    setClearColour(0, 0, 0, 0);
    setNoClear(false);
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins

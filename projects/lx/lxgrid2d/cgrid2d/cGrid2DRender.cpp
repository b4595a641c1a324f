#include "cGrid2DRender.h"

#include <memory>

#include "Grid2DKeys.h"
#include "cGrid2DRenderer.h"
#include "helpers/NumberConversions.h"

namespace allplugins {

void cGrid2DRender::onRender(int frame, int lastFrame, int third)
{
    m_Renderer = std::make_unique<cGrid2DRenderer>();
    m_Renderer->setOwner(this);
    setFpsMeterOn(true);
    if (!m_Parameters)
        return;
    setClearColour(0, 0, 0, alphaByte(m_Parameters->getFloat(grid2d::kBackAlpha, 0.0f)));
    setNoClear(false);
    setColourDepth64(m_Parameters->getBool(grid2d::kSixteenBit, false));
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins

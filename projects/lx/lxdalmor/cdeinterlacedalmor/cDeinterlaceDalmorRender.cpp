#include "cDeinterlaceDalmorRender.h"

#include <memory>

#include "DeinterlaceDalmorKeys.h"
#include "cDeinterlaceDalmorRenderer.h"
#include "helpers/NumberConversions.h"

namespace allplugins {

void cDeinterlaceDalmorRender::onRender(int frame, int lastFrame, int third)
{
    m_Renderer = std::make_unique<cDeinterlaceDalmorRenderer>();
    m_Renderer->setOwner(this);
    setFpsMeterOn(true);
    if (m_Parameters) {
        // A stored alpha beyond 0..255 is held at the nearer end, never wrapped round.
        setClearColour(0, 0, 0, alphaByte(m_Parameters->getFloat(dalmor::kBackAlpha, 0.0f)));
        setNoClear(m_Parameters->getBool(dalmor::kSourceOn, true));
        setColourDepth64(m_Parameters->getBool(dalmor::kSixteenBit, false));
    }
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins

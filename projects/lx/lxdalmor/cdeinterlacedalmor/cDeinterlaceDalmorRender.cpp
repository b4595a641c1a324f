#include "cDeinterlaceDalmorRender.h"

#include "DeinterlaceDalmorKeys.h"
#include "helpers/NumberConversions.h"

namespace allplugins {

RenderCallOptions cDeinterlaceDalmorRender::callOptions(tplugin::iParameterSet& parameters) const
{
    // A stored alpha beyond 0..255 is held at the nearer end, never wrapped round.
    return {.fpsMeter = true,
            .clearColour = {.alpha = alphaByte(parameters.getFloat(dalmor::kBackAlpha, 0.0f))},
            .noClear = parameters.getBool(dalmor::kSourceOn, true),
            .bufferFormat = parameters.getBool(dalmor::kSixteenBit, false) ? tplugin::kBufferRGBA16
                                                                           : tplugin::kBufferRGBA8};
}

} // namespace allplugins

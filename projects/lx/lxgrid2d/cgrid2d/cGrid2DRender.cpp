/*
 * Turns two of the effect's settings into the options of one render call: the alpha the output is
 * cleared to and the bit depth of its buffer.
 */
#include "cGrid2DRender.h"

#include "Grid2DKeys.h"
#include "helpers/NumberConversions.h"

namespace allplugins {

RenderCallOptions cGrid2DRender::callOptions(tplugin::iParameterSet& parameters) const
{
    return {.fpsMeter = true,
            .clearColour = {.alpha = alphaByte(parameters.getFloat(grid2d::kBackAlpha, 0.0f))},
            .noClear = false,
            .bufferFormat = parameters.getBool(grid2d::kSixteenBit, false) ? tplugin::kBufferRGBA16
                                                                           : tplugin::kBufferRGBA8};
}

} // namespace allplugins

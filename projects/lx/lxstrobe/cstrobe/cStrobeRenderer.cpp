#include "cStrobeRenderer.h"

#include "StrobeKeys.h"
#include "StrobeTiming.h"
#include "helpers/NumberConversions.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

cStrobeRenderer::cStrobeRenderer()
{
    setUseGL(true);
    setUse2D(true);
}

void cStrobeRenderer::render2D(lx2d::Graphics* graphics)
{
    if (!graphics || !getOwner() || !getParameters())
        return;
    tplugin::iParameterSet& parameters = *getParameters();
    // The S-shaped fade wins; with neither shape on (the page keeps one on) the fade is linear.
    const bool sCurveFade = parameters.getBool(strobe::kSCurve, true);
    const float share = StrobeTiming::fromParameters(parameters).fadeShare(getFrame(), sCurveFade);

    const int width = truncToInt(getWidth()), height = truncToInt(getHeight());
    getOwner()->getFrameImage(0).drawTo(*graphics, 0, 0, width, height, 1.0f, 0, 0, -1, -1);
    if (share > 0.0f) // at 0 the second layer leaves every pixel as it is
        getOwner()->getFrameImage(1).drawTo(*graphics, 0, 0, width, height, share, 0, 0, -1, -1);
}

} // namespace allplugins

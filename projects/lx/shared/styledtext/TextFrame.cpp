/*
 * Draws one frame by one of two routes. The straight route places the text records and lets
 * drawTextStraight call the box and draw the text; the layered one sizes two off-screen layers,
 * fills them, draws the box and lays the layers over it. Both gather any loss of resolution in one
 * flag, which is read once at the end.
 */
#include "TextFrame.h"

#include "StraightText.h"
#include "StyledText.h"
#include "TextLayers.h"
#include "helpers/NumberConversions.h"
#include "image/ConvEffect.h"
#include "image/LXGraphics.h"

namespace allplugins {

void drawTextFrame(lx2d::Graphics& graphics, const TextFrame& frame, const std::function<bool()>& drawBox)
{
    // Must not be null. The frame is const but the record behind the pointer is not: the straight
    // route moves it, while the layered one draws it at the position it already holds and uses
    // textX and textY to place the layer.
    StyledText& main = *frame.main;
    bool lowered = false;
    if (frame.straight) {
        if (frame.shadow)
            frame.shadow->setPosition(frame.shadowX, frame.shadowY);
        main.setPosition(frame.textX, frame.textY);
        drawTextStraight(
            graphics,
            [&] {
                if (frame.boxShows)
                    lowered |= drawBox();
            },
            frame.shadow, main, frame.text, frame.sheenX, frame.sheenY);
    } else {
        // Both layers share this width: a measured 300 gives 325. The two fitting calls below only
        // ever set lowered, so neither can undo the other's result.
        const int layerWidth = truncToInt(frame.textWidth + 25.0);
        const float faceScale = fittedLayerScale(layerWidth, frame.textHeight,
                                                 textLayerScale(frame.fontHeight, frame.frameHeight), lowered);
        const float shadowScale = fittedLayerScale(layerWidth, frame.textHeight, textShadowSoftness(frame.shadowType),
                                                   lowered);
        LXGraphics faceLayer(layerWidth, frame.textHeight, faceScale, faceScale, &frame.layers->face);
        faceLayer.setGreyscaleOpacity(false, frame.faceOpacity);
        LXGraphics shadowLayer(layerWidth, frame.textHeight, shadowScale, shadowScale, &frame.layers->shadow);
        shadowLayer.setGreyscaleOpacity(false, frame.shadowOpacity);

        // A copy, because the filter choice may double it: 3 passes with filterType 2 become 6,
        // and the filter is then applied 5 times. With 1 pass or fewer it is not applied at all.
        int facePasses = frame.passes;
        ConvEffect filter;
        const bool filtered = faceSmoothingFilter(frame.filterType, facePasses, frame.shadeBias, filter);
        fillTextLayers(
            shadowLayer,
            [&](lx2d::Graphics& layer) {
                if (frame.shadow)
                    frame.shadow->draw(layer, frame.text, false, frame.sheenX, frame.sheenY);
            },
            faceLayer, [&](lx2d::Graphics& layer) { main.draw(layer, frame.text, false, frame.sheenX, frame.sheenY); },
            filtered ? &filter : nullptr, facePasses - 1);

        // The box has to reach the picture before the layers do, or it would cover the text.
        // Unlike ||, the |= calls drawBox even when lowered is already true.
        lowered |= drawBox();
        drawTextLayersBack(graphics, shadowLayer, truncToInt(frame.shadowX), truncToInt(frame.shadowY), faceLayer,
                           truncToInt(frame.textX), truncToInt(frame.textY));
    }
    if (lowered)
        warnLayersLowered(frame.fontHeight);
}

} // namespace allplugins

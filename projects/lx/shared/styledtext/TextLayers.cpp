/*
 * Supplies the steps of the layered drawing: choosing scales and a filter, filling the two layers
 * side by side, and drawing them back. The scale is needed before a layer is made, and the filter
 * before the fill; drawing back must wait until the fill has returned, since until then two
 * threads are still writing the layers.
 */
#include "TextLayers.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "image/ConvEffect.h"
#include "image/LXGraphics.h"
#include "image/RunAlongside.h"
#include "logging/LXLog.h"
#include "lx2d/Graphics.h"

namespace allplugins {

float textLayerScale(float fontHeight, float frameHeight)
{
    // On 1080 lines, height 100 gives max(1.8, 0.19) = 1.8 and height 800 gives max(0.4, 1.48) =
    // 1.48; the second term takes over at about 519. frameHeight must be above zero, as it
    // divides.
    return std::max(2.0f - std::fabs(fontHeight / 500.0f), fontHeight / (0.5f * frameHeight));
}

float textShadowSoftness(int shadowType)
{
    static constexpr float kScales[] = {0.99f, 0.4f, 0.25f, 0.18f, 0.1f};
    // The range test keeps the index inside the table: 2 gives 0.25, while -1 or 5 gives 1.
    return shadowType >= 0 && shadowType < 5 ? kScales[shadowType] : 1.0f;
}

float boxShadowSoftness(int shadowType)
{
    static constexpr float kScales[] = {0.9f, 0.4f, 0.2f, 0.1f, 0.05f};
    return shadowType >= 0 && shadowType < 5 ? kScales[shadowType] : 1.0f;
}

float fittedLayerScale(int width, int height, float scale, bool& lowered)
{
    const float fitted = layerScaleWithinLimit(width, height, scale);
    if (fitted < scale)
        lowered = true;
    // Leaves lowered alone when the scale fits, so one flag can collect the result of several
    // layers; the caller starts it as false.
    return fitted;
}

bool faceSmoothingFilter(int filterType, int& passes, int shadeBias, ConvEffect& filter)
{
    // In each kernel the number after the size equals the sum of the nine weights (9, 33 and 5),
    // so an evenly coloured area keeps its level apart from the lift. Change a weight and that
    // number has to follow.
    switch (filterType) {
    case 0: {
        static const int kBlur[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
        filter.setKernel(ConvKernel(kBlur, 3, 9, 0));
        return true;
    }
    case 1: {
        static const int kShade1[9] = {9, 9, 1, 9, 1, 1, 1, 1, 1};
        filter.setKernel(ConvKernel(kShade1, 3, 33, shadeBias));
        // The fourth channel, alpha, is left out, so shading changes the colours but not the
        // coverage of the glyphs.
        filter.setChannels(true, true, true, false);
        return true;
    }
    case 2: {
        static const int kShade2[9] = {-3, -3, 1, -3, 9, 1, 1, 1, 1};
        // Doubled before the kernel is made, because the lift is taken from the new count: 3
        // passes become 6 and the lift is 31. The caller sees the doubled count too.
        passes *= 2;
        filter.setKernel(ConvKernel(kShade2, 3, 5, passes + 25));
        filter.setChannels(true, true, true, false);
        return true;
    }
    default: return false;
    }
}

void blurShadowLayer(LXGraphics& layer) { layer.boxBlur(true); }

// On one thread, filling and smoothing the two layers and stretching them back were about half of a 1080p
// counter frame; shared out this way the frame takes about 0.8 of its time.
void fillTextLayers(LXGraphics& shadowLayer, const std::function<void(lx2d::Graphics&)>& drawShadow,
                    LXGraphics& faceLayer, const std::function<void(lx2d::Graphics&)>& drawFace, ConvEffect* filter,
                    int filterPasses)
{
    // Written by the shadow's side and read only after runAlongside has returned, when both sides
    // are done, so it needs no lock.
    std::exception_ptr shadowFailure;
    runAlongside(
        [&] {
            try {
                drawShadow(*shadowLayer.getGraphics());
                blurShadowLayer(shadowLayer);
            } catch (...) {
                shadowFailure = std::current_exception();
            }
        },
        [&] {
            // Colour 0 has no alpha either, so the layer starts fully transparent and only what
            // drawFace draws will cover the picture.
            faceLayer.getGraphics()->Clear(lx2d::Color(0));
            drawFace(*faceLayer.getGraphics());
            if (filter)
                for (int pass = 0; pass < filterPasses; ++pass)
                    faceLayer.applyEffect(*filter);
        });
    if (shadowFailure)
        std::rethrow_exception(shadowFailure);
}

void drawTextLayersBack(lx2d::Graphics& target, const LXGraphics& shadowLayer, int shadowX, int shadowY,
                        const LXGraphics& faceLayer, int faceX, int faceY)
{
    drawBackInBands(target, {{&shadowLayer, shadowX, shadowY, shadowLayer.opacity()},
                             {&faceLayer, faceX, faceY, faceLayer.opacity()}});
}

void warnLayersLowered(float fontHeight)
{
    logWarning(L"text of height %.0f pixels is too large for its smoothing layers: drawn at a lower resolution",
               static_cast<double>(fontHeight));
}

} // namespace allplugins

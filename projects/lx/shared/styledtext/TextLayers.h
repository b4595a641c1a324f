#pragma once
// What the layered ("good") drawing of the counter and the timer share: the face layer's supersampling scale,
// the shadow softness choices, the shadow layer's blur, filling both layers and drawing them back, and the size
// limit of the layers with its warning.
#include <functional>
#include <vector>

#include "image/RoundedBox.h"

namespace lx2d {
class Graphics;
}

namespace allplugins {

class ConvEffect;

// Pixel memory of the layered drawing's two off-screen surfaces, the face and the text shadow, held by the
// render object from frame to frame: a frame's layers then neither allocate nor fault in fresh memory, which on a
// 1080p counter had cost more than the drawing itself (page faults and the heap's top given back to the system
// and taken again every frame). With them, the box shadow last drawn, kept whole: the box stays the same while
// the text runs, and a shadow of one colour (the timer's) is then drawn without being filled and blurred again.
// Used under the render object's lock.
struct TextLayerStore {
    std::vector<unsigned char> face;
    std::vector<unsigned char> shadow;
    BoxShadowStore boxShadow;
};

// Scale of the face layer for text of height fontHeight on a frame of frameHeight lines: about twice the
// resolution for small text, falling as the text grows, never below the text's share of half the frame.
float textLayerScale(float fontHeight, float frameHeight);

// Scale of the text shadow layer by "shadType", 0 ("hard") to 4 ("ghost"): the lower, the softer the shadow
// once blurred and drawn back at full size. Any other choice draws the shadow at full resolution (1).
float textShadowSoftness(int shadowType);

// Scale of the box shadow by "boxShadType", 0 to 4; any other choice gives 1 (the sharpest).
float boxShadowSoftness(int shadowType);

// A layer of the nominal size at `scale`, kept within the layer size limit; `lowered` is set when the scale had
// to be lowered (and left as it was otherwise).
float fittedLayerScale(int width, int height, float scale, bool& lowered);

// The face layer's smoothing filter by "filterType", a 3 x 3 kernel applied passes - 1 times: 0 "FXblur" (box blur
// of all four channels), 1 "FXshade" (a shading kernel over the colours, lifted by shadeBias), 2 "FXshade2"
// (doubles the passes first). Any other choice filters nothing and gives false.
bool faceSmoothingFilter(int filterType, int& passes, int shadeBias, ConvEffect& filter);

// Softens the shadow layer once: a 3 x 3 box blur of all four channels.
void blurShadowLayer(LXGraphics& layer);

// Fills both layers of a frame: `drawShadow` draws the text shadow into its layer (it may draw nothing), which is
// then blurred (blurShadowLayer), on one of the host's workers, while this thread clears the face layer, lets
// `drawFace` draw into it and applies `filter` (when given) `filterPasses` times. The layers share nothing until
// they are drawn back, and a drawing thread's kept masks give the pixels a fresh thread gives. Returns when both
// are done; what either side throws leaves after both have run.
void fillTextLayers(LXGraphics& shadowLayer, const std::function<void(lx2d::Graphics&)>& drawShadow,
                    LXGraphics& faceLayer, const std::function<void(lx2d::Graphics&)>& drawFace, ConvEffect* filter,
                    int filterPasses);

// Draws the shadow layer and then the face layer back onto `target` at their nominal sizes, their top-left corners
// at the given drawing coordinates and each at its own opacity, in bands of rows on the host's workers: each band
// draws both in turn, so every pixel is blended as when drawn whole. Leaves the face layer's interpolation mode
// set on the target, as drawing it straight does.
void drawTextLayersBack(lx2d::Graphics& target, const LXGraphics& shadowLayer, int shadowX, int shadowY,
                        const LXGraphics& faceLayer, int faceX, int faceY);

// The one warning of a frame whose layers were drawn at a lower resolution than asked.
void warnLayersLowered(float fontHeight);

} // namespace allplugins

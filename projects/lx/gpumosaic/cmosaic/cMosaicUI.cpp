/*
 * Builds the mosaic's sliders in three columns, each bound to a key from MosaicKeys.h that the
 * renderer reads and scales, so a range changed here changes what reaches the shader.
 */
#include "cMosaicUI.h"

#include "MosaicKeys.h"

namespace allplugins {

// The size minimum of 2 keeps the tile width above zero: the renderer uses (size - 1) / 1000, so
// 10 gives 0.009 of the frame width, and 1 would make the shader divide by 0.
void cMosaicUI::addEffectControls(LXPage& page)
{
    // The size slider is three rows high; the toggle beside the third column is one column
    // wide and three rows high.
    page.slider({.control = L"Page1W_size",
                 .key = mosaic::kSize,
                 .rect = {0, 1, 8, 3},
                 .tag = L"anim",
                 .caption = L"mosaic size",
                 .initial = 10,
                 .minimum = 2,
                 .maximum = 500,
                 .digits = 2,
                 .decimals = 0});
    // The light's direction, X above Y.
    const LXPage::Slider light{
        .initial = 0, .minimum = -1, .maximum = 1, .digits = 1, .decimals = 1, .smallStep = 0.01f, .largeStep = 0.01f};
    // Halved by the renderer and measured in tiles from the centre, so 1 puts the lamp on the
    // tile's right edge.
    page.slider(light.at(L"Page1W_lightX", mosaic::kLightX, {9, 1, 8, 1}, L"light X"));
    page.slider(light.at(L"Page1W_lightY", mosaic::kLightY, {9, 2, 8, 1}, L"light Y"));
    // Multiplies the tile after its light is capped at 1, so only this can lift it above the
    // sampled colour; 200 doubles it.
    page.slider({.control = L"Page1W_trim",
                 .key = mosaic::kTrim,
                 .rect = {9, 3, 8, 1},
                 .tag = L"anim",
                 .caption = L"light boost",
                 .unit = L"%",
                 .initial = 200,
                 .minimum = 100,
                 .maximum = 999,
                 .digits = 3,
                 .decimals = 0});
    // At 0 the tile is lit evenly.
    page.slider({.control = L"Page1W_lamp",
                 .key = mosaic::kLamp,
                 .rect = {18, 1, 8, 1},
                 .tag = L"anim",
                 .caption = L"roundness",
                 .initial = 50,
                 .minimum = 0,
                 .maximum = 500,
                 .digits = 3,
                 .decimals = 0});
    // At 100 this leaves the falloff alone; lower values widen the fully lit middle, higher ones
    // dim the whole tile.
    page.slider({.control = L"Page1W_soft",
                 .key = mosaic::kSoft,
                 .rect = {18, 2, 8, 1},
                 .tag = L"anim",
                 .caption = L"edge softness",
                 .unit = L"%",
                 .initial = 150,
                 .minimum = 0,
                 .maximum = 500,
                 .digits = 3,
                 .decimals = 0});
    // The renderer sends the remainder as the picture's share: 100 becomes 0, tiles only.
    page.slider({.control = L"Page1W_srcMix",
                 .key = mosaic::kSourceMix,
                 .rect = {18, 3, 8, 1},
                 .tag = L"anim",
                 .caption = L"effect strength",
                 .unit = L"%",
                 .initial = 100,
                 .minimum = 0,
                 .maximum = 100,
                 .digits = 3,
                 .decimals = 0});
    page.toggle({.control = L"Page1W_preA", .key = mosaic::kPreAlpha, .rect = {26, 1, 1, 3}, .caption = L"*"});
}

} // namespace allplugins

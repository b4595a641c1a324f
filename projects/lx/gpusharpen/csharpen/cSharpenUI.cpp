/*
 * Builds the two sharpen sliders, whose values the renderer scales to a texture distance and a
 * blend factor.
 */
#include "cSharpenUI.h"

#include "GpuSharpenKeys.h"

namespace allplugins {

void cSharpenUI::addEffectControls(LXPage& page)
{
    // Divided by 100000, so 100 samples 0.001 of the frame away; at 0 all samples coincide and
    // nothing is sharpened.
    page.slider({.control = L"Page1W_lines",
                 .key = gpusharpen::kOffset,
                 .rect = {0, 1, 6, 1},
                 .tag = L"anim",
                 .caption = L"width",
                 .initial = 100,
                 .minimum = 0,
                 .maximum = 1000,
                 .digits = 3,
                 .decimals = 0});
    // 25 blends in a quarter of the sharpened pixel.
    page.slider({.control = L"Page1W_strength",
                 .key = gpusharpen::kStrength,
                 .rect = {0, 2, 6, 1},
                 .tag = L"anim",
                 .caption = L"strength",
                 .initial = 25,
                 .minimum = 0,
                 .maximum = 100,
                 .digits = 2,
                 .decimals = 1});
}

} // namespace allplugins

/*
 * Builds the two scanlines sliders, with limits shared with the renderer through ScanlinesKeys.h.
 */
#include "cScanlinesUI.h"

#include "ScanlinesKeys.h"

namespace allplugins {

void cScanlinesUI::addEffectControls(LXPage& page)
{
    // The renderer multiplies by 6 to get radians down the frame: 100 gives 600, about 95 dark
    // lines.
    page.slider({.control = L"Page1W_lines",
                 .key = scanlines::kLines,
                 .rect = {0, 1, 6, 1},
                 .tag = L"anim",
                 .caption = L"lines",
                 .initial = 100,
                 .minimum = scanlines::kLinesMinimum,
                 .maximum = scanlines::kLinesMaximum,
                 .digits = 3,
                 .decimals = 0});
    // Subtracted from 11 to give the divisor: 1 swings brightness by a tenth, 9 by a half.
    page.slider({.control = L"Page1W_strength",
                 .key = scanlines::kStrength,
                 .rect = {0, 2, 6, 1},
                 .tag = L"anim",
                 .caption = L"strength",
                 .initial = 1,
                 .minimum = scanlines::kStrengthMinimum,
                 .maximum = scanlines::kStrengthMaximum,
                 .digits = 2,
                 .decimals = 1});
}

} // namespace allplugins

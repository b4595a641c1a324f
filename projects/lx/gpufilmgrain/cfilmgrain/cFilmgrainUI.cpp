/*
 * Puts the two grain controls on the page, under the keys the renderer reads back.
 */
#include "cFilmgrainUI.h"

#include "FilmgrainKeys.h"

namespace allplugins {

void cFilmgrainUI::addEffectControls(LXPage& page)
{
    // The renderer divides by 100: the initial 10 becomes a noise_amount of 0.1, which moves a
    // channel by at most 0.05 either way.
    page.slider({.control = L"Page1W_strngth",
                 .key = filmgrain::kStrength,
                 .rect = {0, 1, 8, 1},
                 .tag = L"anim",
                 .caption = L"strength",
                 .initial = 10,
                 .minimum = 0,
                 .maximum = 50,
                 .digits = 3,
                 .decimals = 0});
    page.toggle(
        {.control = L"Page1W_monoC", .key = filmgrain::kMono, .rect = {0, 2, 8, 1}, .caption = L"monochrome grain"});
}

} // namespace allplugins

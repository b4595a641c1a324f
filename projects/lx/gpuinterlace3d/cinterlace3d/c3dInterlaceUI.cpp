/*
 * Offers the two line choices as one radio pair.
 */
#include "c3dInterlaceUI.h"

#include "Interlace3DKeys.h"

namespace allplugins {

void c3dInterlaceUI::addEffectControls(LXPage& page)
{
    // The renderer decides by kEven alone, true giving mode 2 and false mode 1, so starting on ODD
    // agrees with its fallback.
    page.radioGroup({{.control = L"Page1W_mode1C",
                      .key = interlace3d::kOdd,
                      .initial = true,
                      .rect = {7, 2, 7, 1},
                      .caption = L"keep ODD lines"},
                     {.control = L"Page1W_mode2C",
                      .key = interlace3d::kEven,
                      .rect = {14, 2, 6, 1},
                      .caption = L"keep EVEN lines"}});
}

} // namespace allplugins

#include "c3dInterlaceUI.h"

#include "Interlace3DKeys.h"

namespace allplugins {

void c3dInterlaceUI::addEffectControls(LXPage& page)
{
    page.toggle({.control = L"Page1W_mode1C",
                 .key = interlace3d::kOdd,
                 .initial = true,
                 .rect = {7, 2, 7, 1},
                 .caption = L"keep ODD lines"});
    page.toggle({.control = L"Page1W_mode2C",
                 .key = interlace3d::kEven,
                 .group = L"Page1W_mode1C",
                 .rect = {14, 2, 6, 1},
                 .caption = L"keep EVEN lines"});
}

} // namespace allplugins

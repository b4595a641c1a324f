#include "cDilateUI.h"

#include "DilateKeys.h"

namespace allplugins {

void cDilateUI::addEffectControls(LXPage& page)
{
    // Not animated: the slider passes an empty animation tag.
    page.slider({.control = L"Page1W_dilateA",
                 .key = dilate::kSpacing,
                 .rect = {1, 1, 8, 3},
                 .caption = L"dilate",
                 .initial = 9,
                 .minimum = 0,
                 .maximum = 100,
                 .digits = 1,
                 .decimals = 1,
                 .smallStep = 0.01f,
                 .largeStep = 0.01f});
}

} // namespace allplugins

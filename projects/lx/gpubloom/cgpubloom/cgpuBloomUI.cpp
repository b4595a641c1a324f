#include "cgpuBloomUI.h"

#include "BloomKeys.h"
#include "cgpuBloomRender.h"

namespace allplugins {

void cgpuBloomUI::addEffectControls(LXPage& page)
{
    page.slider({.control = L"Page1W_strngth",
                 .key = bloom::kStrength,
                 .rect = {0, 1, 10, 1},
                 .tag = L"anim",
                 .caption = L"strength",
                 .unit = L"%",
                 .initial = 50,
                 .minimum = bloom::kPercentMinimum,
                 .maximum = bloom::kPercentMaximum,
                 .digits = 3,
                 .decimals = 2});
    page.slider({.control = L"Page1W_mix",
                 .key = bloom::kMix,
                 .rect = {0, 2, 10, 1},
                 .tag = L"anim",
                 .caption = L"mix original<->Bloom",
                 .unit = L"%",
                 .initial = 50,
                 .minimum = bloom::kPercentMinimum,
                 .maximum = bloom::kPercentMaximum,
                 .digits = 3,
                 .decimals = 3});
    page.slider({.control = L"Page1W_iter",
                 .key = bloom::kIterations,
                 .rect = {12, 1, 10, 1},
                 .caption = L"passes",
                 .initial = 10,
                 .minimum = 0,
                 .maximum = static_cast<float>(kBloomMaxPasses),
                 .digits = 3,
                 .decimals = 0});
    page.slider({.control = L"Page1W_spread",
                 .key = bloom::kSpread,
                 .rect = {12, 2, 10, 1},
                 .tag = L"anim",
                 .caption = L"Bloom blur",
                 .unit = L"%",
                 .initial = 50,
                 .minimum = bloom::kPercentMinimum,
                 .maximum = bloom::kPercentMaximum,
                 .digits = 3,
                 .decimals = 1});
    page.slider({.control = L"Page1W_sat",
                 .key = bloom::kSaturation,
                 .rect = {12, 3, 10, 1},
                 .tag = L"anim",
                 .caption = L"Chroma level of Bloom",
                 .unit = L"%",
                 .initial = 75,
                 .minimum = bloom::kPercentMinimum,
                 .maximum = bloom::kPercentMaximum,
                 .digits = 3,
                 .decimals = 0});
}

} // namespace allplugins

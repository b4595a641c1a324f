/*
 * Fills the bloom page with sliders, each tied to a key that the renderer reads back. The
 * percentages go through one helper for their shared range and unit, while the pass count is
 * written out because its range differs.
 */
#include "cgpuBloomUI.h"

#include "BloomKeys.h"
#include "cgpuBloomRender.h"

namespace allplugins {

void cgpuBloomUI::addEffectControls(LXPage& page)
{
    // Strength, mix, blur and chroma level are animated percentages shown with three digits.
    const auto percent = [](LXPage::Slider slider) {
        // These fields are overwritten on the helper's own copy, so a value the caller gives for
        // them is lost.
        slider.tag = L"anim";
        slider.unit = L"%";
        slider.minimum = bloom::kPercentMinimum;
        slider.maximum = bloom::kPercentMaximum;
        slider.digits = 3;
        return slider;
    };
    // The renderer divides this by the passes and by 100: 50 at 10 passes weighs each sample 0.05.
    page.slider(percent({.control = L"Page1W_strngth",
                         .key = bloom::kStrength,
                         .rect = {0, 1, 10, 1},
                         .caption = L"strength",
                         .initial = 50,
                         .decimals = 2}));
    page.slider(percent({.control = L"Page1W_mix",
                         .key = bloom::kMix,
                         .rect = {0, 2, 10, 1},
                         .caption = L"mix original<->Bloom",
                         .initial = 50,
                         .decimals = 3}));
    // Shares its maximum with the renderer's clamp, so the page offers no count that would be cut.
    page.slider({.control = L"Page1W_iter",
                 .key = bloom::kIterations,
                 .rect = {12, 1, 10, 1},
                 .caption = L"passes",
                 .initial = 10,
                 .minimum = 0,
                 .maximum = static_cast<float>(kBloomMaxPasses),
                 .digits = 3,
                 .decimals = 0});
    // The renderer divides by 300: 50 gives a step of about 0.17 pixels down the frame.
    page.slider(percent({.control = L"Page1W_spread",
                         .key = bloom::kSpread,
                         .rect = {12, 2, 10, 1},
                         .caption = L"Bloom blur",
                         .initial = 50,
                         .decimals = 1}));
    // At 75 the glow keeps three quarters of its colour and takes one quarter from its grey value.
    page.slider(percent({.control = L"Page1W_sat",
                         .key = bloom::kSaturation,
                         .rect = {12, 3, 10, 1},
                         .caption = L"Chroma level of Bloom",
                         .initial = 75,
                         .decimals = 0}));
}

} // namespace allplugins

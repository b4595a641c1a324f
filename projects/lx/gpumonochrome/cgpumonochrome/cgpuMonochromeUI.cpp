/*
 * Builds the radio group that selects the conversion, with a white panel and three colour bars to
 * mark the single-channel buttons.
 */
#include "cgpuMonochromeUI.h"

#include "MonochromeKeys.h"

namespace allplugins {

void cgpuMonochromeUI::addEffectControls(LXPage& page)
{
    const std::wstring group = L"Page1W_mode1C";
    page.box({.name = L"Page1W_bg", .rect = {10, 1.1f, 9.4f, 3.5f}, .colour = cColour::kWhite});
    // The control numbers are not the shader's mode numbers throughout: buttons 1 to 5 give modes
    // 1 to 5, but button 6 is the bypass, mode 0, and button 7 gives mode 6.
    page.radioGroup(
        {{.control = group, .key = monochrome::kItu, .initial = true, .rect = {1, 1, 7, 1.4f}, .caption = L"ITU_R"},
         {.control = L"Page1W_mode2C", .key = monochrome::kCcir, .rect = {1, 2.4f, 7, 1.4f}, .caption = L"CCIR-601"},
         {.control = L"Page1W_mode3C", .key = monochrome::kBlueOnly, .rect = {16.2f, 2, 3, 2}, .caption = L"BLUE"},
         {.control = L"Page1W_mode4C", .key = monochrome::kGreenOnly, .rect = {13.2f, 2, 3, 2}, .caption = L"GREEN"},
         {.control = L"Page1W_mode5C", .key = monochrome::kRedOnly, .rect = {10.2f, 2, 3, 2}, .caption = L"RED"},
         {.control = L"Page1W_mode6C",
          .key = monochrome::kBypass,
          .rect = {10.2f, 1.2f, 9, 0.8f},
          .caption = L"BYPASS"},
         // A name of its own: "Page1W_mode6C" is the bypass button's.
         {.control = L"Page1W_mode7C", .key = monochrome::kLinear, .rect = {1, 3.8f, 7, 1.4f}, .caption = L"LINEAR"}});
    // Each bar shares x and width with its channel's button and starts at y 4, where the button (y
    // 2, height 2) ends.
    page.box({.name = L"Page1W_aa", .rect = {10.2f, 4, 3, 0.5f}, .colour = cColour::kRed});
    page.box({.name = L"Page1W_bb", .rect = {16.2f, 4, 3, 0.5f}, .colour = cColour::kBlue});
    page.box({.name = L"Page1W_cc", .rect = {13.2f, 4, 3, 0.5f}, .colour = cColour::kGreen});
}

} // namespace allplugins

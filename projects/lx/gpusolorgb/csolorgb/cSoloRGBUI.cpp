/*
 * Builds the channel radios on a white box and, in a second step, the colour bars beneath them.
 */
#include "cSoloRGBUI.h"

#include "GpuSoloRGBKeys.h"

namespace allplugins {

void cSoloRGBUI::addEffectControls(LXPage& page)
{
    // The first radio member names itself as its group.
    const std::wstring group = L"Page1W_mode3C";
    // Spans rows 1 to 4.8, enough to lie behind both the radios and the bars.
    page.box({.name = L"Page1W_bg", .rect = {0, 1, 9.4f, 3.8f}, .colour = cColour::kWhite});
    // Blue starts selected, so the initial picture is the blue channel in grey.
    page.radioGroup(
        {{.control = group, .key = gpusolorgb::kBlueOnly, .initial = true, .rect = {6.2f, 2, 3, 2}, .caption = L"BLUE"},
         {.control = L"Page1W_mode4C", .key = gpusolorgb::kGreenOnly, .rect = {3.2f, 2, 3, 2}, .caption = L"GREEN"},
         {.control = L"Page1W_mode5C", .key = gpusolorgb::kRedOnly, .rect = {0.2f, 2, 3, 2}, .caption = L"RED"},
         {.control = L"Page1W_mode6C",
          .key = gpusolorgb::kBypass,
          .rect = {0.2f, 1.2f, 9, 0.8f},
          .caption = L"BYPASS"}},
        group);
}

void cSoloRGBUI::addControlsAfterInfoLabels(LXPage& page)
{
    // Each bar shares its radio's left edge and width and starts at row 4, where the radio ends;
    // move them together.
    page.box({.name = L"Page1W_aa", .rect = {0.2f, 4, 3, 0.5f}, .colour = cColour::kRed});
    page.box({.name = L"Page1W_bb", .rect = {6.2f, 4, 3, 0.5f}, .colour = cColour::kBlue});
    page.box({.name = L"Page1W_cc", .rect = {3.2f, 4, 3, 0.5f}, .colour = cColour::kGreen});
}

} // namespace allplugins

#include "cSoloRGBUI.h"

#include "GpuSoloRGBKeys.h"

namespace allplugins {

void cSoloRGBUI::addEffectControls(LXPage& page)
{
    // The first radio member names itself as its group.
    const std::wstring group = L"Page1W_mode3C";
    page.box({.name = L"Page1W_bg", .rect = {0, 1, 9.4f, 3.8f}, .colour = cColour::kWhite});
    page.toggle({.control = group,
                 .key = gpusolorgb::kBlueOnly,
                 .initial = true,
                 .group = group,
                 .rect = {6.2f, 2, 3, 2},
                 .caption = L"BLUE"});
    page.toggle({.control = L"Page1W_mode4C",
                 .key = gpusolorgb::kGreenOnly,
                 .group = group,
                 .rect = {3.2f, 2, 3, 2},
                 .caption = L"GREEN"});
    page.toggle({.control = L"Page1W_mode5C",
                 .key = gpusolorgb::kRedOnly,
                 .group = group,
                 .rect = {0.2f, 2, 3, 2},
                 .caption = L"RED"});
    page.toggle({.control = L"Page1W_mode6C",
                 .key = gpusolorgb::kBypass,
                 .group = group,
                 .rect = {0.2f, 1.2f, 9, 0.8f},
                 .caption = L"BYPASS"});
}

void cSoloRGBUI::addControlsAfterInfoLabels(LXPage& page)
{
    page.box({.name = L"Page1W_aa", .rect = {0.2f, 4, 3, 0.5f}, .colour = cColour::kRed});
    page.box({.name = L"Page1W_bb", .rect = {6.2f, 4, 3, 0.5f}, .colour = cColour::kBlue});
    page.box({.name = L"Page1W_cc", .rect = {3.2f, 4, 3, 0.5f}, .colour = cColour::kGreen});
}

} // namespace allplugins

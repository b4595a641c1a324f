#include "cSoloRGBUI.h"

namespace allplugins {

using tplugin::cRect;

void cSoloRGBUI::addEffectControls(tplugin::iUiBuilder& builder)
{
    // The first radio member names itself as its group.
    const std::wstring group = L"Page1W_mode3C";
    builder.addBox(L"Page1W_bg", cRect{0.0f, 1.0f, 9.4f, 3.8f}, cColour::kWhite);
    builder.addToggle(group, L"BLUE_ONLY", true, group, L"", cRect{6.2f, 2.0f, 3.0f, 2.0f}, L"BLUE", 0);
    builder.addToggle(L"Page1W_mode4C", L"GREEN_ONLY", false, group, L"", cRect{3.2f, 2.0f, 3.0f, 2.0f}, L"GREEN", 0);
    builder.addToggle(L"Page1W_mode5C", L"RED_ONLY", false, group, L"", cRect{0.2f, 2.0f, 3.0f, 2.0f}, L"RED", 0);
    builder.addToggle(L"Page1W_mode6C", L"bypass", false, group, L"", cRect{0.2f, 1.2f, 9.0f, 0.8f}, L"BYPASS", 0);
}

void cSoloRGBUI::addControlsAfterInfoLabels(tplugin::iUiBuilder& builder)
{
    builder.addBox(L"Page1W_aa", cRect{0.2f, 4.0f, 3.0f, 0.5f}, cColour::kRed);
    builder.addBox(L"Page1W_bb", cRect{6.2f, 4.0f, 3.0f, 0.5f}, cColour::kBlue);
    builder.addBox(L"Page1W_cc", cRect{3.2f, 4.0f, 3.0f, 0.5f}, cColour::kGreen);
}

} // namespace allplugins

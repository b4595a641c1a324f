#include "cgpuMonochromeUI.h"

namespace allplugins {

using tplugin::cRect;

void cgpuMonochromeUI::addEffectControls(tplugin::iUiBuilder& builder)
{
    const std::wstring group = L"Page1W_mode1C";
    builder.addBox(L"Page1W_bg", cRect{10.0f, 1.1f, 9.4f, 3.5f}, cColour::kWhite);
    builder.addToggle(group, L"ITU", true, L"", L"", cRect{1.0f, 1.0f, 7.0f, 1.4f}, L"ITU_R", 0);
    builder.addToggle(L"Page1W_mode2C", L"CCIR", false, group, L"", cRect{1.0f, 2.4f, 7.0f, 1.4f}, L"CCIR-601", 0);
    builder.addToggle(L"Page1W_mode3C", L"BLUE_ONLY", false, group, L"", cRect{16.2f, 2.0f, 3.0f, 2.0f}, L"BLUE", 0);
    builder.addToggle(L"Page1W_mode4C", L"GREEN_ONLY", false, group, L"", cRect{13.2f, 2.0f, 3.0f, 2.0f}, L"GREEN", 0);
    builder.addToggle(L"Page1W_mode5C", L"RED_ONLY", false, group, L"", cRect{10.2f, 2.0f, 3.0f, 2.0f}, L"RED", 0);
    builder.addToggle(L"Page1W_mode6C", L"bypass", false, group, L"", cRect{10.2f, 1.2f, 9.0f, 0.8f}, L"BYPASS", 0);
    // A name of its own: "Page1W_mode6C" is the bypass button's.
    builder.addToggle(L"Page1W_mode7C", L"LINEAR", false, group, L"", cRect{1.0f, 3.8f, 7.0f, 1.4f}, L"LINEAR", 0);
    builder.addBox(L"Page1W_aa", cRect{10.2f, 4.0f, 3.0f, 0.5f}, cColour::kRed);
    builder.addBox(L"Page1W_bb", cRect{16.2f, 4.0f, 3.0f, 0.5f}, cColour::kBlue);
    builder.addBox(L"Page1W_cc", cRect{13.2f, 4.0f, 3.0f, 0.5f}, cColour::kGreen);
}

} // namespace allplugins

#include "cSoloRGBUI.h"

namespace allplugins {

using tplugin::cRect;

void cSoloRGBUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    cPtr<tplugin::iUiBuilder> builder = pageBuilder();
    if (!builder)
        return;
    m_Params->setBool(L"ForceSingleRenderProcess", true);
    m_Params->setBool(L"ResultHasKey", true);

    builder->addBox(L"MeasureMe", cRect{0.0f, 0.0f, 40.0f, 40.0f}, cColour::kDarkGrey);
    builder->addBox(L"masterBG", cRect{0.0f, 0.0f, 9.0f, 6.0f}, cColour::kBlack);
    builder->addToggle(L"master", L"SoloRGB", true, L"settings", L"Page1W", cRect{1.0f, 1.5f, 7.0f, 1.0f}, L"SoloRGB",
                       true);
    builder->addToggle(L"Page2B", L"+", false, L"master", L"Page2W", cRect{1.0f, 4.5f, 7.0f, 1.0f}, L"info", false);
    builder->addBox(L"Page1W", cRect{9.0f, 0.5f, 31.0f, 5.0f}, cColour::kBlack);
    builder->addBox(L"Page2W", cRect{9.0f, 0.5f, 31.0f, 5.0f}, cColour::kBlack);
    builder->addBox(L"Page1W_bg", cRect{0.0f, 1.0f, 9.4f, 3.8f}, cColour::kWhite);

    // One radio group, led by "BLUE", which starts selected.
    const wchar_t* const group = L"Page1W_mode3C";
    builder->addToggle(L"Page1W_mode3C", L"BLUE_ONLY", true, group, L"", cRect{6.2f, 2.0f, 3.0f, 2.0f}, L"BLUE", false);
    builder->addToggle(L"Page1W_mode4C", L"GREEN_ONLY", false, group, L"", cRect{3.2f, 2.0f, 3.0f, 2.0f}, L"GREEN",
                       false);
    builder->addToggle(L"Page1W_mode5C", L"RED_ONLY", false, group, L"", cRect{0.2f, 2.0f, 3.0f, 2.0f}, L"RED", false);
    builder->addToggle(L"Page1W_mode6C", L"bypass", false, group, L"", cRect{0.2f, 1.2f, 9.0f, 0.8f}, L"BYPASS", false);

    builder->addLabel(L"Page2W_spare1", L"spare1", cRect{0.0f, 1.0f, 29.5f, 1.0f}, L"");
    builder->addLabel(L"Page2W_spare2", L"spare2", cRect{0.0f, 2.0f, 29.5f, 1.0f}, L"");
    builder->addLabel(L"Page2W_version", L"version", cRect{0.0f, 3.0f, 29.5f, 1.0f}, L"");

    // Colour strips under the radios.
    builder->addBox(L"Page1W_aa", cRect{0.2f, 4.0f, 3.0f, 0.5f}, cColour::kRed);
    builder->addBox(L"Page1W_bb", cRect{6.2f, 4.0f, 3.0f, 0.5f}, cColour::kBlue);
    builder->addBox(L"Page1W_cc", cRect{3.2f, 4.0f, 3.0f, 0.5f}, cColour::kGreen);

    addMeasureAndBorders();
}

} // namespace allplugins

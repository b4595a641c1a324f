#include "cSharpenUI.h"

#include <memory>

#include "ui/ToggleControl.h"

namespace allplugins {

using tplugin::cRect;

void cSharpenUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    cPtr<tplugin::iUiBuilder> builder = pageBuilder();
    if (!builder)
        return;
    m_Params->setBool(L"ResultHasKey", true);

    builder->addBox(L"MeasureMe", cRect{0.0f, 0.0f, 40.0f, 40.0f}, cColour::kDarkGrey);
    builder->addBox(L"masterBG", cRect{0.0f, 0.0f, 9.0f, 6.0f}, cColour::kBlack);
    builder->addToggle(L"master", L"settings", true, L"settings", L"Page1W", cRect{1.0f, 1.5f, 7.0f, 1.0f}, L"sharpen",
                       true);
    builder->addToggle(L"Page2B", L"+", false, L"master", L"Page2W", cRect{1.0f, 2.5f, 7.0f, 1.0f}, L"info", false);
    builder->addBox(L"Page1W", cRect{9.0f, 0.5f, 31.0f, 5.0f}, cColour::kBlack);
    builder->addBox(L"Page2W", cRect{9.0f, 0.5f, 31.0f, 5.0f}, cColour::kBlack);

    builder->addLabel(L"Page1W_srcTypeC", L"srcType", cRect{2.0f, 1.0f, 10.0f, 0.8f}, L"source type");
    builder->addToggle(L"Page1W_ProcessFC", L"ProcessF", true, L"", L"", cRect{7.0f, 2.0f, 5.0f, 1.0f}, L"interlaced",
                       false);
    builder->addToggle(L"Page1W_ProcessAllC", L"ProcessAll", false, L"Page1W_ProcessFC", L"",
                       cRect{2.0f, 2.0f, 5.0f, 1.0f}, L"progressive", false);

    // The strength radios: "4" leads the group and starts selected.
    builder->addLabel(L"Page1W_strengthC", L"strength", cRect{14.0f, 1.0f, 7.0f, 0.8f}, L"strength");
    builder->addToggle(L"Page1W_StrengthDC", L"strengthD", true, L"", L"", cRect{17.0f, 2.0f, 1.0f, 1.0f}, L"4", false);
    const struct {
        const wchar_t* control;
        const wchar_t* key;
        float x;
        const wchar_t* caption;
    } others[] = {
        {L"Page1W_StrengthAC", L"strengthA", 14.0f, L"1"}, {L"Page1W_StrengthBC", L"strengthB", 15.0f, L"2"},
        {L"Page1W_StrengthCC", L"strengthC", 16.0f, L"3"}, {L"Page1W_StrengthEC", L"strengthE", 18.0f, L"5"},
        {L"Page1W_StrengthFC", L"strengthF", 19.0f, L"6"}, {L"Page1W_StrengthGC", L"strengthG", 20.0f, L"7"},
    };
    for (const auto& radio : others)
        builder->addToggle(radio.control, radio.key, false, L"Page1W_StrengthDC", L"", cRect{radio.x, 2.0f, 1.0f, 1.0f},
                           radio.caption, false);

    builder->addLabel(L"Page1W_trimBC", L"trimB", cRect{24.0f, 1.0f, 5.0f, 0.8f}, L"trim brightness");
    builder->addSlider(L"Page1W_trimBrightC", L"trimBright", cRect{24.0f, 2.0f, 5.0f, 1.0f}, L"", L"<-", L"     ->",
                       0.0f, -20.0f, 0.0f, 2, 0, 0.1f, 0.1f);

    builder->addLabel(L"Page2W_spare1", L"spare1", cRect{0.0f, 1.0f, 29.5f, 1.0f}, L"");
    builder->addLabel(L"Page2W_spare2", L"spare2", cRect{0.0f, 2.0f, 29.5f, 1.0f}, L"");
    builder->addLabel(L"Page2W_version", L"version", cRect{0.0f, 3.0f, 29.5f, 1.0f}, L"");

    // The render reads the toggle's key with the default true, so a new effect renders
    // with 5 x 5 kernels while the toggle, made off, shows its off picture until pressed.
    auto toggle = std::make_unique<ToggleControl>(L"Page1W_ToggleHQ", 21.5f, 1.0f, false);
    toggle->m_OnPicture = L"UI\\HQ_On.bmp";
    toggle->m_OffPicture = L"UI\\HQ_Off.bmp";
    toggle->m_Width = 2.0f;
    toggle->m_Height = 2.0f;
    attachGenericControl(toggle.release()); // the page builder is there, so the page takes it

    addMeasureAndBorders();
}

} // namespace allplugins

#include "LXGpuEffectUI.h"

#include "ui/BuiltinPictures.h"

namespace allplugins {

using tplugin::cRect;

LXGpuEffectUI::LXGpuEffectUI() = default;
LXGpuEffectUI::~LXGpuEffectUI() = default;

void LXGpuEffectUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    cPtr<tplugin::iUiBuilder> builder = pageBuilder();
    if (!builder)
        return;
    addFamilyFrame(*builder, masterTabKey(), pageTitle());
    if (showsInfoLogo())
        addInfoLogo();
    addEffectControls(*builder);
    addInfoLabels(*builder);
    addControlsAfterInfoLabels(*builder);
    finishFamilyPage();
}

void LXGpuEffectUI::addControlsAfterInfoLabels(tplugin::iUiBuilder&) {}

void LXGpuEffectUI::addFamilyFrame(tplugin::iUiBuilder& builder, const std::wstring& tabKey,
                                   const std::wstring& tabCaption)
{
    if (m_Params) {
        m_Params->setBool(L"ForceSingleRenderProcess", true);
        m_Params->setBool(L"ResultHasKey", true);
    }
    builder.addBox(L"MeasureMe", cRect{0.0f, 0.0f, 40.0f, 40.0f}, cColour::kDarkGrey);
    builder.addBox(L"masterBG", cRect{0.0f, 0.0f, 9.0f, 6.0f}, cColour::kBlack);
    builder.addToggle(L"master", tabKey, true, L"settings", L"Page1W", cRect{1.0f, 1.5f, 7.0f, 1.0f}, tabCaption, 1);
    builder.addToggle(L"Page2B", L"+", false, L"master", L"Page2W", cRect{1.0f, 4.5f, 7.0f, 1.0f}, L"info", 0);
    builder.addBox(L"Page1W", cRect{9.0f, 0.5f, 31.0f, 5.0f}, cColour::kBlack);
    builder.addBox(L"Page2W", cRect{9.0f, 0.5f, 31.0f, 5.0f}, cColour::kBlack);
}

void LXGpuEffectUI::addInfoLogo()
{
    attachImageControl(addImageToBox(logoBitmap(), L"Page2W", 0.0f, 0.0f, 3.0f, 1.0f, cColour::kBlack, true));
}

void LXGpuEffectUI::addInfoLabels(tplugin::iUiBuilder& builder)
{
    builder.addLabel(L"Page2W_spare1", L"spare1", cRect{0.0f, 1.0f, 29.5f, 1.0f}, L"");
    builder.addLabel(L"Page2W_spare2", L"spare2", cRect{0.0f, 2.0f, 29.5f, 1.0f}, L"");
    builder.addLabel(L"Page2W_version", L"version", cRect{0.0f, 3.0f, 29.5f, 1.0f}, L"");
}

void LXGpuEffectUI::finishFamilyPage()
{
    if (m_Params)
        m_Params->setString(L"spare1", L"openGL GPU plugin. System requirements apply.");
    addMeasureAndBorders();
}

} // namespace allplugins

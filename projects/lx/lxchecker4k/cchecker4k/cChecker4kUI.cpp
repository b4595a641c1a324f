#include "cChecker4kUI.h"

#include "CheckerTiles.h"
#include "helpers/TextFormat.h"

namespace allplugins {

using tplugin::cRect;

void cChecker4kUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    if (!m_Params)
        return;
    if (cPtr<tplugin::iUiBuilder> builder = pageBuilder()) {
        builder->addBox(L"MeasureMe", cRect{0.0f, 0.0f, 40.0f, 40.0f}, cColour::kDarkGrey);
        builder->addBox(L"masterBG", cRect{0.0f, 0.0f, 40.0f, 6.0f}, cColour::kBlack);
        builder->addToggle(L"master", L"master", true, L"master", L"Page1W", cRect{1.0f, 1.5f, 7.0f, 1.0f},
                           L"Checker4k", true);
        builder->addToggle(L"Page3B", L"info", false, L"master", L"Page3W", cRect{1.0f, 4.5f, 7.0f, 1.0f}, L"info",
                           false);
        builder->addBox(L"Page1W", cRect{9.0f, 0.0f, 30.5f, 5.0f}, cColour::kBlack);
        builder->addBox(L"Page3W", cRect{9.0f, 0.5f, 30.5f, 5.0f}, cColour::kBlack);
        // One radio group led by "medium", which starts selected; left to right the
        // radios read tiny, small, medium, large.
        builder->addToggle(L"Page1W_MedC", L"Medium", true, L"", L"", cRect{14.2f, 1.5f, 7.0f, 1.5f}, L"medium", false);
        builder->addToggle(L"Page1W_largeSmallC", L"SmallSize", false, L"Page1W_MedC", L"",
                           cRect{7.2f, 1.5f, 7.0f, 1.5f}, L"small", false);
        builder->addToggle(L"Page1W_LargeC", L"Large", false, L"Page1W_MedC", L"", cRect{21.2f, 1.5f, 7.0f, 1.5f},
                           L"large", false);
        builder->addToggle(L"Page1W_VSmallC", L"tiny", false, L"Page1W_MedC", L"", cRect{0.2f, 1.5f, 7.0f, 1.5f},
                           L"tiny", false);
        builder->addLabel(L"Page1W_Warning1", L"warning1", cRect{0.2f, 3.5f, 28.0f, 1.0f}, L"");
        builder->addLabel(L"Page3W_spare1", L"spare1", cRect{1.0f, 1.0f, 28.5f, 1.0f}, L"");
        builder->addLabel(L"Page3W_spare2", L"spare2", cRect{1.0f, 2.0f, 28.5f, 1.0f}, L"");
        builder->addLabel(L"Page3W_version", L"version", cRect{1.0f, 3.0f, 28.5f, 1.0f}, L"");

        m_Params->setString(L"spare1", L"Checkerboard alpha test pattern");
        m_Params->setString(L"spare2", L"--");
        m_Params->setString(L"version", L"Checker4k 1.0");
        m_Params->setString(L"warning1", L"-");
    }
    addMeasureAndBorders();
}

void cChecker4kUI::onParamChange(const std::wstring& key)
{
    LXBasePluginUI::onParamChange(key);
    if (!m_Params)
        return;
    // The page's count: 0 while no size is chosen, although the render then draws 90 x 90.
    const int tiles = checkerTilesPerSide(*m_Params, 0);
    wchar_t text[64];
    formatToBuffer(text, L"image has %d tiles.", tiles * tiles);
    m_Params->setString(L"warning1", text);
}

} // namespace allplugins

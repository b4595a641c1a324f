#include "cTimecodeLiteUI.h"

#include "TimecodeLiteKeys.h"
#include "logging/LXLog.h"

namespace allplugins {

void cTimecodeLiteUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    logInfo(L"is main input valid? y/n %d", m_Input ? 1 : 0);
    LXPage page = settingsPage();
    if (!page)
        return; // no parameter set, monitor or page builder: nothing to build
    // No tabs: the information page is the one page, always shown.
    addPageFrame(page, {.backdrop = {1, 1.5f, 7, 4},
                        .backdropName = L"BG",
                        .pages = {{.name = L"Page4W", .rect = {8, 0.5f, 31.3f, 5}}}});
    addInfoLabels(page, {.page = L"Page4W", .column = 1});
    setInfoTexts({.spare1 = L"no user controls"});
    // Written back so that the colour exists in the project with its default.
    m_Params->setColour(timecodelite::kTextColour, m_Params->getColour(timecodelite::kTextColour, cColour(1, 1, 0)));
    addMeasureAndBorders();
}

void cTimecodeLiteUI::onParamChange(const std::wstring& key)
{
    LXBasePluginUI::onParamChange(key);
    if (m_Params && m_Monitor)
        m_Monitor->refresh();
}

} // namespace allplugins

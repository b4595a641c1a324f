#include "cDeinterlaceDalmorUI.h"

#include "DalmorPicture.h"

namespace allplugins {

void cDeinterlaceDalmorUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    if (!m_Params)
        return;
    if (LXPage page = settingsPage()) {
        addPageFrame(page, {.tabs = {{.button = L"master",
                                      .key = L"master",
                                      .caption = L"Dalmor Deinterlace",
                                      .page = L"Page1W",
                                      .rect = {1, 1.5f, 7, 1},
                                      .flag = 1,
                                      .pageRect = {15, 0, 25, 6}},
                                     {.button = L"Page3B",
                                      .key = L"info",
                                      .caption = L"info",
                                      .page = L"Page3W",
                                      .rect = {1, 4.5f, 7, 1},
                                      .pageRect = {9, 0.5f, 30.5f, 5}}},
                            .backdrop = {0, 0, 40, 6}});
        addInfoLogo(page, L"Page3W");
        addInfoLabels(page, {.page = L"Page3W", .column = 1, .width = 28.5f});
        page.picture({.picture = dalmorPictureBitmap(),
                      .name = L"Page1W",
                      .rect = {0, 0, 25, 6},
                      .background = cColour::kBlack,
                      .stretch = true,
                      .intoExistingBox = true});
        setInfoTexts({.spare1 = L"openGL plugin. System requirements apply. Authentic recreation of the classic "
                                L"Dalmor effect"});
    }
    addMeasureAndBorders();
}

} // namespace allplugins

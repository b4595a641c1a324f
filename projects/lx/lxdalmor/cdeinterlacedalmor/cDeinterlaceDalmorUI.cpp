/*
 * Fills the deinterlacer's settings page when the parameters arrive: the frame with its two tabs
 * comes first, then the info tab's logo and labels, then the picture on the master tab.
 */
#include "cDeinterlaceDalmorUI.h"

#include "DalmorPicture.h"

namespace allplugins {

void cDeinterlaceDalmorUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    // The parameters are moved from here, so the code below must go through m_Params.
    LXBasePluginUI::onSetSettings(std::move(parameters));
    if (!m_Params)
        return;
    if (LXPage page = settingsPage()) {
        addPageFrame(page,
                     {.tabs = {masterTab({.caption = L"Dalmor Deinterlace", .pageRect = tplugin::cRect{15, 0, 25, 6}}),
                               infoTab({.number = 3, .pageRect = tplugin::cRect{9, 0.5f, 30.5f, 5}})},
                      .backdrop = {0, 0, 40, 6}});
        // Page3W matches the number 3 given to the info tab above; change both together.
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
    // Runs even when there was no page to fill.
    addMeasureAndBorders();
}

} // namespace allplugins

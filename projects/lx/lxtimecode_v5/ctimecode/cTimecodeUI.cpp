#include "cTimecodeUI.h"

#include "TimecodeKeys.h"

namespace allplugins {

void cTimecodeUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    LXPage page = settingsPage();
    if (!page)
        return; // no monitor or no page builder: nothing to build
    // The backdrop is a red box right behind the four tabs.
    const tplugin::cRect pageRect{8, 0.5f, 31.3f, 5};
    addPageFrame(
        page, {.tabs = {masterTab({.caption = L"TC", .pageRect = pageRect}),
                        numberedTab({.key = L"face", .caption = L"logos", .pageRect = pageRect}),
                        numberedTab(
                            {.number = 3, .key = L"copyright", .caption = L"more", .row = 3.5f, .pageRect = pageRect}),
                        infoTab({.row = 4.5f, .key = L"+", .number = 4, .pageRect = pageRect})},
               .backdrop = {1, 1.5f, 7, 4},
               .backdropName = L"BG",
               .backdropColour = cColour::kRed});

    addTimeCodeTab(page);
    addLogoTab(page);
    addMoreTab(page);
    addInfoLabels(page, {.page = L"Page4W", .column = 1});
    setInfoTexts({.spare1 = L"Burns time codes, frame counts, clip details, reel and studio names and a logo",
                  .spare2 = L"Place each element with its pad on the \"more\" tab"});
    addPads(page);
    // Written back so that the colour exists in the project with its default.
    m_Params->setColour(timecode::kStudioColour, m_Params->getColour(timecode::kStudioColour, cColour(1, 1, 0)));
    addMeasureAndBorders(cColour::kDarkGrey, cColour::kBlack);
}

} // namespace allplugins

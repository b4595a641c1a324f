#include "cTimecodeUI.h"

#include "TimecodeKeys.h"

namespace allplugins {

void cTimecodeUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    LXPage page = settingsPage();
    if (!page)
        return; // no monitor or no page builder: nothing to build
    page.box({.name = L"MeasureMe", .rect = {0, 0, 40, 40}, .colour = cColour::kDarkGrey});
    page.box({.name = L"BG", .rect = {1, 1.5f, 7, 4}, .colour = cColour::kRed});
    page.radioGroup(
        {{.control = L"master",
          .key = L"master",
          .initial = true,
          .page = L"Page1W",
          .rect = {1, 1.5f, 7, 1},
          .caption = L"TC",
          .flag = 1},
         {.control = L"Page2B", .key = L"face", .page = L"Page2W", .rect = {1, 2.5f, 7, 1}, .caption = L"logos"},
         {.control = L"Page3B", .key = L"copyright", .page = L"Page3W", .rect = {1, 3.5f, 7, 1}, .caption = L"more"},
         {.control = L"Page4B", .key = L"+", .page = L"Page4W", .rect = {1, 4.5f, 7, 1}, .caption = L"info"}},
        L"master");
    for (const wchar_t* box : {L"Page1W", L"Page2W", L"Page3W", L"Page4W"})
        page.box({.name = box, .rect = {8, 0.5f, 31.3f, 5}, .colour = cColour::kBlack});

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

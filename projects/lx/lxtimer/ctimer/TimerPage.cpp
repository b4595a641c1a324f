// The timer's settings page: the header (tab buttons, layer switches, the text pad's fields), the three pads, the
// page boxes, the master page (template, unit, direction, colours, look buttons) and the timing page; the style
// pages are made in between, in the order the host shows the controls.
#include "FontMenu.h"
#include "PageRows.h"
#include "ParameterValues.h"
#include "ShadowPads.h"
#include "StyledTextKeys.h"
#include "TimerKeys.h"
#include "TimerPadMarker.h"
#include "cTimerUI.h"
#include "helpers/FontHelpers.h"
#include "logging/LXLog.h"
#include "ui/HostOptions.h"

namespace allplugins {

using namespace pagerows;

void cTimerUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    logDebug(L"onSetSettings");
    if (!m_Input || !m_Params)
        return;
    m_Params->setBool(kExtraWideUI, true);
    const int chosenFont = m_Params->getInt(timer::kFontName);
    StringList families;
    listFontFamilies(families, L"A");
    const StringList initials = fontInitialItems();

    LXPage page = settingsPage();
    if (page) {
        addRows(page, {LXPage::Box{.name = L"MeasureMe", .rect = {0, 0, 40, 40}, .colour = cColour::kDarkGrey},
                       LXPage::Box{.name = L"masterBG", .rect = {0, 0, 72, 8}, .colour = cColour::kMenuBkgnd}});
        addHeader(page);
        addPads(page);
        addPageBoxes(page);
        addTextAndFormat(page);
        addNoVideo(page);
        addStereoPage(page);
        addCountAndColours(page);
        addQualityFontAndBox(page, families, initials);
        addLookButtons(page);
        addSpacing(page);
        addBoxFacePage(page);
        addBoxBorderPage(page);
        addBoxShadowPage(page);
        addTimingPage(page);
        restoreStyleColours(*m_Params);
        getSharedData();
    }
    updateFontList();
    // The refilled menu starts from the prompt; the font chosen before the rebuild stays chosen.
    m_Params->setInt(timer::kFontName, chosenFont);
    m_Looks.loadAllFromHidden(m_Params);
    recordShadowOffsets();
}

void cTimerUI::addHeader(LXPage& page)
{
    auto tab = [](const wchar_t* control, const wchar_t* key, const wchar_t* caption, const wchar_t* shows,
                  tplugin::cRect rect) {
        return LXPage::Toggle{
            .control = control, .key = key, .group = L"master", .page = shows, .rect = rect, .caption = caption};
    };
    // A switch beside each text and box tab: the layer on or off.
    auto layer = [](const wchar_t* key, float row) {
        return LXPage::Toggle{.control = key, .key = key, .rect = {9.2f, row, 0.6f, 0.6f}, .flag = 1};
    };
    // Rows 2 to 4 of the tab column style the text, rows 5 to 7 the box behind it.
    addRows(page,
            {LXPage::Toggle{.control = L"master",
                            .key = styledtext::kTabHome,
                            .initial = true,
                            .group = L"master",
                            .page = L"Page1W",
                            .rect = {0, 0, 1, 1},
                            .caption = L"*",
                            .flag = 1},
             tab(L"Page9B", timer::kTabTiming, L"timing-->", L"Page9W", {10, 0, 6, 2}),
             tab(L"Page10B", timer::kTabAppearance, L"appearance", L"Page10W", {5, 1, 4, 1}),
             tab(L"Page3B", styledtext::kTabFace, L"face", L"Page3W", {5, 2, 4, 1}),
             tab(L"Page2B", styledtext::kTabShadow, L"shadow", L"Page2W", {5, 3, 4, 1}),
             tab(L"Page6B", styledtext::kTabOutline, L"outline", L"Page6W", {5, 4, 4, 1}),
             tab(L"Page4B", styledtext::kTabBox, L"face", L"Page4W", {5, 5, 4, 1}),
             tab(L"Page8B", styledtext::kTabBoxShadow, L"shadow", L"Page8W", {5, 6, 4, 1}),
             tab(L"Page7B", styledtext::kTabBoxBorder, L"border", L"Page7W", {5, 7, 4, 1}),
             layer(styledtext::kFaceOn, 2.2f), layer(styledtext::kShadowOn, 3.2f), layer(styledtext::kOutlineOn, 4.2f),
             layer(styledtext::kBoxOn, 5.2f), layer(styledtext::kBoxShadowOn, 6.2f), layer(timer::kBoxBorderOn, 7.2f),
             tab(L"Page5B", styledtext::kTabStereo, L"3D", L"Page5W", {5, 0, 4, 1}),
             label(L"Clabel1", L"label1", {1, 2, 4, 3}, L"text"), label(L"Clabel2", L"label2", {1, 5, 4, 3}, L"box")});
}

void cTimerUI::addPads(LXPage& page)
{
    struct Pad {
        const wchar_t* name;
        const wchar_t* label;
        float column, row;
        int fieldWidth, digits;
        float x, y;
    };
    // Positions count from the picture centre; each pad starts selected. Only the text pad shows its fields (in
    // the header); the shadows are moved on the monitor alone.
    const Pad pads[] = {
        {kTextPositionPad, L"Text Position", 10, 2, 3, 3, -300, 100},
        {kTextShadowPad, L"Text Shadow", 0, 0, 0, 4, -250, 100},
        {kBoxShadowPad, L"Box Shadow", 0, 0, 0, 4, -200, 100},
    };
    for (const Pad& p : pads)
        page.xyPad({.name = p.name,
                    .column = p.column,
                    .row = p.row,
                    .toggleWidth = 0,
                    .fieldWidth = p.fieldWidth,
                    .digits = p.digits,
                    .defaultX = p.x,
                    .defaultY = p.y,
                    .centred = true,
                    .selected = true,
                    .radius = 5,
                    .marker = new cTimerPadMarker(p.label)});
}

void cTimerUI::addPageBoxes(LXPage& page)
{
    const tplugin::cRect wide{30, 0, 55, 8};
    // The text tabs' pages hold no controls (their colours are on the master page): white marks on the corners of
    // the master page's colour columns.
    auto mark = [](const wchar_t* name, float x) {
        return LXPage::Box{.name = name, .rect = {x, 0.2f, 0.6f, 0.6f}, .colour = cColour::kWhite};
    };
    addRows(page, {LXPage::Box{.name = L"Page1W", .rect = {17, 0, 72, 8}, .colour = cColour::kMenuBkgnd},
                   LXPage::Box{.name = L"Page10W", .rect = {30, 0, 80, 8}, .colour = cColour::kMenuBkgnd},
                   mark(L"Page3W", 30.2f), mark(L"Page2W", 39.2f), mark(L"Page6W", 48.2f),
                   LXPage::Box{.name = L"Page4W", .rect = wide, .colour = cColour::kMenuBkgnd},
                   LXPage::Box{.name = L"Page8W", .rect = wide, .colour = cColour::kMenuBkgnd},
                   LXPage::Box{.name = L"Page7W", .rect = wide, .colour = cColour::kMenuBkgnd},
                   LXPage::Box{.name = L"Page9W", .rect = wide, .colour = cColour::kMenuBkgnd},
                   LXPage::Box{.name = L"Page5W", .rect = wide, .colour = cColour::kMenuBkgnd},
                   // The black backing of the text column.
                   LXPage::Box{.name = L"Page1W_Ca", .rect = {0, 0, 13, 8}, .colour = cColour::kBlack}});
}

void cTimerUI::addTextAndFormat(LXPage& page)
{
    addRows(page, {label(L"Page1W_TextLabel1", L"TextLabel1", {0.5f, 0.2f, 12, 0.8f}, L"input text & start-time"),
                   LXPage::TextInput{.control = L"Page1W_TextC",
                                     .key = timer::kText,
                                     .rect = {0.5f, 1, 12, 1},
                                     .initial = L"Lap time: 30.00 secs."},
                   label(L"Page1W_TextLabel2", L"TextLabel2", {0.5f, 3.2f, 12, 0.8f}, L"decimal formatting"),
                   LXPage::Menu{.control = L"Page1W_TextTypeC",
                                .key = timer::kTextType,
                                .rect = {0.5f, 4, 12, 1},
                                .items = {L"seconds  00", L" tenths         00.0", L"hundredths  00.00",
                                          L"thousandths   00.000"},
                                .selected = 2}});
}

void cTimerUI::addCountAndColours(LXPage& page)
{
    addRows(page,
            {radio(L"Page1W_upC", timer::kCountUp, L"Page1W_upC", {0.5f, 6, 6, 0.7f}, L"count UP", true, 1),
             radio(L"Page1W_downC", timer::kCountDown, L"Page1W_upC", {6.5f, 6, 6, 0.7f}, L"count DOWN", false, 1)});
    addTextColourColumns(page, 13, cColour(1, 1, 1));
}

void cTimerUI::addLookButtons(LXPage& page)
{
    // Each button's key is the name of its look; there is no look "I".
    static const wchar_t* const kLooks[] = {L"A", L"B", L"C", L"D", L"E", L"F", L"G", L"H", L"J", L"K"};
    float x = 1;
    for (const wchar_t* letter : kLooks) {
        page.button({.control = std::wstring(L"Page1W_CDemo") + letter,
                     .key = std::wstring(L"demo") + letter,
                     .rect = {x, 7, 0.7f, 0.7f},
                     .caption = letter});
        x += 1;
    }
    // Turned off when a look is stored.
    page.toggle({.control = L"Page1W_Cupdate", .key = styledtext::kUpdatePresets, .rect = {0, 0, 0.1f, 0.1f}});
}

void cTimerUI::addTimingPage(LXPage& page)
{
    // Frames, but for the opacity (percent). The start hold reaches back from the start, so it is negative; the
    // fade-out is counted back from the end, so it is negative too.
    addRows(
        page,
        {check(L"Page9W_CholdStartTC", timer::kHoldStart, {1, 2, 1, 1}, L"", 0),
         slider(L"Page9W_CholdStartLengthC", timer::kHoldStartLength, {2, 2, 8, 1}, L"start hold",
                {-15, -999, -15, 0.1f, 3, 0}),
         slider(L"Page9W_startTimeC", timer::kStartTime, {10, 1, 8, 3}, L"start timer", {1, 1, 9999998, 0.2f, 7, 0}),
         slider(L"Page9W_endTimeC", timer::kEndTime, {24, 1, 8, 3}, L"end timer", {999, 2, 9999999, 0.2f, 7, 0}),
         LXPage::Button{.control = L"Page9W_setInC", .key = timer::kSetIn, .rect = {10, 0, 8, 1}, .caption = L"set in"},
         LXPage::Button{
             .control = L"Page9W_setOutC", .key = timer::kSetOut, .rect = {24, 0, 8, 1}, .caption = L"set out"},
         LXPage::Button{.control = L"Page9W_setAllC",
                        .key = timer::kSetAll,
                        .rect = {18, 0, 6, 0.9f},
                        .caption = L"<- select full clip ->"},
         slider(L"Page9W_CfadeIn", timer::kFadeIn, {1, 3, 9, 1}, L"fadeIn", {0, 0, 99, 0.1f, 2, 0}),
         slider(L"Page9W_CfadeOut", timer::kFadeOut, {32, 3, 9, 1}, L"fadeOut", {0, -99, 0, 0.1f, 2, 0}),
         check(L"Page9W_CholdEndTC", timer::kHoldEnd, {40, 2, 1, 1}, L"", 0),
         slider(L"Page9W_CholdEndLength", timer::kHoldEndLength, {32, 2, 8, 1}, L"end hold", {15, 15, 999, 0.1f, 3, 0}),
         label(L"Page9W_Cduration", timer::kDuration, {1, 4, 40, 0.9f}, L"frames."),
         slider(L"Page9W_Cfade", timer::kFade, {18, 3, 6, 1}, L"opacity", {100, 0, 100, 0.1f, 3, 0}, L"LX")});
}

} // namespace allplugins

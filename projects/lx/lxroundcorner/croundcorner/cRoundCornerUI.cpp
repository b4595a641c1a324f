/*
 * Builds the rounded corners' settings page, whose controls create the values the renderer reads
 * under the shared keys. The base class takes the parameters first, then the key option is set,
 * the page filled and the measure and borders added; without a page everything after the base call
 * is skipped. The three pads start from one template and differ in name, row, marker and starting
 * position.
 */
#include "cRoundCornerUI.h"

#include "RoundCornerKeys.h"
#include "RoundCornerMarkers.h"
#include "ui/HostOptions.h"
#include "ui/XYMarkers.h"

namespace allplugins {

void cRoundCornerUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    LXPage page = settingsPage();
    if (!page)
        return;
    // Outside the window the output is transparent, but the host is not to key with it.
    m_Params->setBool(kResultHasKey, false);
    buildPage(page);
    addMeasureAndBorders();
}

void cRoundCornerUI::buildPage(LXPage& page)
{
    using namespace roundcorner;
    // Tab number 3 goes with the page name Page3W used for the info logo and labels below.
    addPageFrame(page,
                 {.tabs = {masterTab({.caption = L"shape", .key = L"shape"}), infoTab({.key = L"+", .number = 3})},
                  .group = L"settings"});
    addInfoLogo(page, L"Page3W");

    // The renderer divides the value by 200 for each corner that is switched on, so the initial 50
    // gives a corner factor of 0.25.
    page.slider({.control = L"Page1W_RadiusC",
                 .key = kRadius,
                 .rect = {0, 1, 6, 1},
                 .caption = L"Radius",
                 .initial = 50,
                 .minimum = 0,
                 .maximum = 100,
                 .digits = 3,
                 .decimals = 2});
    // The limits are shared with the render, which holds stored values to them as well. It also
    // cuts the fraction off: 16.5 still gives 16 segments, so a half step does not always change
    // the picture.
    page.slider({.control = L"Page1W_facetsC",
                 .key = kFacets,
                 .rect = {0, 2, 6, 1},
                 .caption = L"facets",
                 .initial = 16,
                 .minimum = kFacetsMinimum,
                 .maximum = kFacetsMaximum,
                 .digits = 2,
                 .decimals = 0,
                 .smallStep = 0.5f,
                 .largeStep = 0.5f});
    page.slider({.control = L"Page1W_SoftC",
                 .key = kSoft,
                 .rect = {0, 3, 6, 1},
                 .caption = L"Soft",
                 .initial = 50,
                 .minimum = 0,
                 .maximum = 100,
                 .digits = 3,
                 .decimals = 2});
    page.label({.control = L"Page1W_RectBGC", .key = L"RectBG", .rect = {8, 1, 5, 3}, .text = L"choose corners"});

    // Every corner toggle has a control name of its own: a host that keys controls by
    // name would otherwise lose the bottom ones behind the top ones.
    struct Corner {
        const wchar_t* control;
        const wchar_t* key;
        float column, row;
        int flag;
    };
    // The toggles sit in the corners of the label's area, which spans columns 8 to 13 and rows 1
    // to 4: hence columns 8 and 12, rows 1 and 3.
    const Corner corners[] = {
        {L"Page1W_TLC", kTopLeft, 8, 1, 0},
        {L"Page1W_TRC", kTopRight, 12, 1, 1},
        {L"Page1W_BLC", kBottomLeft, 8, 3, 1},
        {L"Page1W_BRC", kBottomRight, 12, 3, 1},
    };
    for (const Corner& c : corners)
        page.toggle(
            {.control = c.control, .key = c.key, .rect = {c.column, c.row, 1, 1}, .caption = L"+", .flag = c.flag});

    addInfoLabels(page, {.page = L"Page3W"});
    setInfoTexts({.spare1 = L"openGL plugin. System requirements apply."});

    // Shared by the three pads: a change here reaches all of them, while each copy below sets its
    // own name, row and marker.
    const LXPage::XYPad pad{
        .page = L"Page1W", .column = 17, .toggleWidth = 5, .fieldWidth = 3, .digits = 4, .radius = 20};
    LXPage::XYPad centre = pad;
    centre.name = kCentrePad;
    centre.row = 3;
    centre.centred = true;
    centre.marker = new LXTargetMarker();
    page.xyPad(centre);
    // Its y starts at 90 because y counts from the top of the picture. With the other handle at 90
    // and 10, the window first covers the middle 80 percent each way: 1536 x 864 pixels in a 1920
    // x 1080 frame.
    LXPage::XYPad bottomLeft = pad;
    bottomLeft.name = kBottomLeftPad;
    bottomLeft.row = 1;
    bottomLeft.defaultX = 10;
    bottomLeft.defaultY = 90;
    bottomLeft.defaultsInPercent = true;
    bottomLeft.marker = new cRoundCornerBottomLeftMarker();
    page.xyPad(bottomLeft);
    // The renderer takes the window's size as right minus left and bottom minus top, so this
    // handle belongs to the right of and above the other one.
    LXPage::XYPad topRight = pad;
    topRight.name = kTopRightPad;
    topRight.row = 2;
    topRight.defaultX = 90;
    topRight.defaultY = 10;
    topRight.defaultsInPercent = true;
    topRight.marker = new cRoundCornerTopRightMarker();
    page.xyPad(topRight);
}

} // namespace allplugins

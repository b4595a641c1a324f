/*
 * Builds the projector's page when the settings arrive: lamp, weave and jitter sliders on the
 * first tab, the gate region's two corner pads on the second, information on the third. The
 * controls store their values under the keys the renderer reads for each frame, so nothing is
 * passed on from here. The two jitter cycles come from one table and the two pads from one
 * template, which keeps each pair alike.
 */
#include "cProjectorUI.h"

#include "ProjectorKeys.h"
#include "ProjectorMarkers.h"

namespace allplugins {

void cProjectorUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    if (!m_Params)
        return;
    if (LXPage page = settingsPage())
        buildPage(page);
    // Runs even when there is no settings page; only buildPage depends on one.
    addMeasureAndBorders();
}

void cProjectorUI::buildPage(LXPage& page)
{
    using namespace projector;
    const tplugin::cRect settingsArea{9, 0, 30.5f, 6};
    addPageFrame(page, {.tabs = {masterTab({.caption = L"projector", .pageRect = settingsArea}),
                                 numberedTab({.key = L"region", .caption = L"region select", .pageRect = settingsArea}),
                                 infoTab({.number = 3, .pageRect = tplugin::cRect{9, 0.5f, 30.5f, 5}})},
                        .backdrop = {0, 0, 40, 6}});
    addInfoLogo(page, L"Page3W");
    addInfoLabels(page, {.page = L"Page3W", .column = 1, .width = 28.5f});
    setInfoTexts({.spare1 = L"openGL plugin. System requirements apply. "});

    // The renderer divides this by 20, so the initial 10 lets the region move by up to half a
    // pixel and 99 by almost five.
    page.slider({.control = L"Page1W_weaveC",
                 .key = kWeave,
                 .rect = {1, 1, 8, 1},
                 .caption = L"max gate Weave",
                 .initial = 10,
                 .minimum = 1,
                 .maximum = 99,
                 .digits = 2,
                 .decimals = 0});
    // The lowest brightness of the lamp: at 90 it flickers between about 0.9 and full, and at 100
    // it stays full.
    page.slider({.control = L"Page1W_lampMinC",
                 .key = kLampMinimum,
                 .rect = {1, 2, 8, 1},
                 .caption = L"flicker to",
                 .unit = L"%",
                 .initial = 90,
                 .minimum = 80,
                 .maximum = 100,
                 .digits = 2,
                 .decimals = 0});
    // One cycle a column: its heading, then its still and jitter lengths.
    struct Cycle {
        const wchar_t* axis;
        const wchar_t* headingKey;
        const wchar_t* heading;
        const wchar_t* still;
        const wchar_t* jitter;
        float column;
        float stillFrames;
    };
    // The starting lengths differ so that the axes seldom jitter together. Horizontally the cycle
    // is 5 + 1 = 6 frames, which jitters on frames 5, 11, 17 and 23; vertically it is 7 + 1 = 8,
    // which jitters on 7, 15 and 23.
    const Cycle cycles[] = {{L"X", L"jitterH", L"horizontal jitter", kStillX, kJitterX, 12, 5},
                            {L"Y", L"jitterV", L"vertical jitter", kStillY, kJitterY, 20, 7}};
    for (const Cycle& c : cycles) {
        const std::wstring axis(c.axis);
        // Each heading has a control name of its own: a host that keys controls by name
        // would otherwise lose the horizontal one behind the vertical one.
        page.label({.control = L"Page1W_" + std::wstring(c.headingKey) + L"C",
                    .key = c.headingKey,
                    .rect = {c.column, 1, 7, 0.8f},
                    .text = c.heading});
        // Zero is allowed here: with no static frames the remainder is never below the still
        // length, so the axis jitters on each frame from 0 on.
        page.slider({.control = L"Page1W_" + axis + L"-offC",
                     .key = c.still,
                     .rect = {c.column, 2, 7, 1},
                     .caption = L"static for",
                     .unit = L"frames",
                     .initial = c.stillFrames,
                     .minimum = 0,
                     .maximum = 50,
                     .digits = 2,
                     .decimals = 0,
                     .smallStep = 0.01f,
                     .largeStep = 0.01f});
        // The minimum of 1 keeps the cycle at one frame or more, even with no static frames; an
        // empty cycle would never jitter.
        page.slider({.control = L"Page1W_" + axis + L"-ONC",
                     .key = c.jitter,
                     .rect = {c.column, 3, 7, 1},
                     .caption = L"jitter for",
                     .unit = L"frames",
                     .initial = 1,
                     .minimum = 1,
                     .maximum = 50,
                     .digits = 2,
                     .decimals = 0,
                     .smallStep = 0.01f,
                     .largeStep = 0.01f});
    }

    // What both pads have in common; each copy below adds its name, row, defaults and marker.
    const LXPage::XYPad pad{.page = L"Page2W",
                            .column = 15,
                            .toggleWidth = 5,
                            .fieldWidth = 3,
                            .digits = 4,
                            .defaultsInPercent = true,
                            .radius = 20};
    LXPage::XYPad topLeft = pad;
    topLeft.name = kTopLeftPad;
    topLeft.row = 3;
    // Percent, not pixels: with 95 for the other corner, the region starts as the middle 90
    // percent of the width and height.
    topLeft.defaultX = topLeft.defaultY = 5;
    topLeft.marker = new cProjectorTopLeftMarker();
    page.xyPad(topLeft);
    LXPage::XYPad bottomRight = pad;
    bottomRight.name = kBottomRightPad;
    bottomRight.row = 4;
    bottomRight.defaultX = bottomRight.defaultY = 95;
    bottomRight.marker = new cProjectorBottomRightMarker();
    page.xyPad(bottomRight);
}

} // namespace allplugins

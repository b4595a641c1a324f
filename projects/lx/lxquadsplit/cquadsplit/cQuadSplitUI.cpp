/*
 * Builds the quad split's settings page and creates the parameters that the render later reads
 * under the same keys. The base class takes the parameter set first, then the page is filled, and
 * the measure and borders come last. Each quarter gets a clip selector and a source menu, and both
 * loops run in the quarter order of the key arrays. A menu stores the index of its item, so the
 * items must stay in the order of kSourceNone, kSourceMain and kSourceClip.
 */
#include "cQuadSplitUI.h"

#include "QuadSplitKeys.h"
#include "ui/XYMarkers.h"

namespace allplugins {

void cQuadSplitUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    // The argument is moved from here; everything below works through m_Params.
    LXBasePluginUI::onSetSettings(std::move(parameters));
    if (!m_Params)
        return;
    if (LXPage page = settingsPage())
        buildPage(page);
    addMeasureAndBorders();
}

void cQuadSplitUI::buildPage(LXPage& page)
{
    const tplugin::cRect pageRect{9, 0.5f, 30.5f, 5};
    addPageFrame(page, {.tabs = {masterTab({.caption = L"QuadSplit", .pageRect = tplugin::cRect{9, 0, 30.5f, 5}}),
                                 infoTab({.number = 3, .pageRect = pageRect}),
                                 numberedTab({.number = 4, .key = L"xtra", .caption = L"zoom", .pageRect = pageRect})},
                        .backdrop = {0, 0, 40, 6}});
    addInfoLogo(page, L"Page3W");

    // The selectors are attached in quarter order: the n-th one's clip is texture slot n.
    const float columns[4] = {0, 0, 15, 15};
    const float rows[4] = {1, 3, 1, 3};
    // Quarter 2 lands at column 15, row 1, and its menu follows at column 27. In the left column
    // the menu ends at 14.5, just short of the next selector.
    for (int q = 0; q < 4; ++q)
        page.clip({.name = quadsplit::kClipKeys[q],
                   .page = L"Page1W",
                   .column = columns[q],
                   .row = rows[q],
                   .width = 12,
                   .height = 1});
    // Each menu's "<<-" names the selector to its left.
    for (int q = 0; q < 4; ++q)
        page.menu({.control = std::wstring(L"Page1W_v") + quadsplit::kSourceKeys[q] + L"C",
                   .key = quadsplit::kSourceKeys[q],
                   .rect = {columns[q] + 12, rows[q], 2.5f, 1},
                   .items = {L"-None", L"-Main", L"<<-"},
                   .selected = quadsplit::kSourceMain});

    addInfoLabels(page, {.page = L"Page3W", .column = 1, .width = 28.5f});
    setInfoTexts({.spare1 = L"openGL plugin. System requirements apply. "});

    page.xyPad({.name = quadsplit::kCentrePad,
                .page = L"Page4W",
                .column = 5,
                .row = 3,
                .toggleWidth = 5,
                .fieldWidth = 3,
                .digits = 4,
                .centred = true,
                .radius = 20,
                .marker = new LXWedgesMarker()});
    // The render adds crop / 400 to each margin: 50 raises 0.25 to 0.375, which leaves a quarter
    // of the source's width and height.
    page.slider({.control = L"Page4W_cropC",
                 .key = quadsplit::kCrop,
                 .rect = {5, 2, 11, 1},
                 .tag = L"LX",
                 .caption = L"zoom",
                 .initial = 0,
                 .minimum = 0,
                 .maximum = 100,
                 .digits = 3,
                 .decimals = 2,
                 .smallStep = 0.02f,
                 .largeStep = 0.02f});
}

} // namespace allplugins

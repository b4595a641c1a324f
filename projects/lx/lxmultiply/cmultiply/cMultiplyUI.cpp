#include "cMultiplyUI.h"

#include "MultiplyKeys.h"
#include "ui/XYMarkers.h"

namespace allplugins {

void cMultiplyUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    if (!m_Params)
        return;
    if (LXPage page = settingsPage())
        buildPage(page);
    // A project that never had the page gets a yellow background; the picker's black
    // default is kept where the page was built.
    m_Params->setColour(multiply::kBackground, m_Params->getColour(multiply::kBackground, cColour(1.0f, 1.0f, 0.0f)));
    addMeasureAndBorders();
}

void cMultiplyUI::buildPage(LXPage& page)
{
    // The border's page lies between the first tab's page and the info page: its box is
    // made between theirs, so the tab buttons and boxes are made here, not by the frame.
    addPageFrame(page, {.backdrop = {0, 0, 40, 6}});
    page.radioGroup(
        {{.control = L"master",
          .key = multiply::kFixed,
          .initial = true,
          .page = L"Page1W",
          .rect = {1, 1.5f, 7, 1},
          .caption = L"fixed",
          .flag = 1},
         {.control = L"Page4B", .key = L"info", .page = L"Page4W", .rect = {1, 4.5f, 7, 1}, .caption = L"info"}},
        L"master");
    page.box({.name = L"Page1W", .rect = {9, 0.5f, 27, 5}});
    page.box({.name = L"Page5W", .rect = {25, 1.5f, 15.5f, 5}});
    page.box({.name = L"Page4W", .rect = {9, 0.5f, 30.5f, 5}});

    page.label(
        {.control = L"Page1W_tFixedC", .key = L"tFixed", .rect = {0, 1, 10, 0.8f}, .text = L"fixed repeat size"});
    page.slider({.control = L"Page1W_xByxC",
                 .key = multiply::kRepeats,
                 .rect = {0, 2, 10, 2},
                 .unit = L"    horizontal repeats.",
                 .initial = 3,
                 .minimum = multiply::kRepeatsMinimum,
                 .maximum = multiply::kRepeatsMaximum,
                 .digits = 2,
                 .decimals = 0,
                 .smallStep = 0.01f,
                 .largeStep = 0.01f});
    page.label({.control = L"Page1W_tBorderC", .key = L"tBorder", .rect = {16, 0, 7, 1}, .text = L"border"});

    // The border switch is a radio group of its own: joined to the tab group, choosing
    // "on" would turn the first tab's key off, and with it every tile.
    page.radioGroup({{.control = L"Page1W_borderOffC",
                      .key = multiply::kBorderOff,
                      .initial = true,
                      .page = L"Page1W",
                      .rect = {23, 0, 2, 1},
                      .caption = L"off",
                      .flag = 1},
                     {.control = L"Page1W_borderOnC",
                      .key = multiply::kBorder,
                      .page = L"Page5W",
                      .rect = {25, 0, 2, 1},
                      .caption = L"on"}},
                    L"Page1W_borderOffC");
    page.toggle(
        {.control = L"Page1W_spaceMeOutC", .key = multiply::kSpread, .rect = {11, 2, 4, 1}, .caption = L"spread"});

    page.colour({.control = L"Page5W_colorBGC",
                 .key = multiply::kBackground,
                 .rect = {0, 0, 7, 4},
                 .initial = cColour::kBlack});
    page.slider({.control = L"Page5W_radC",
                 .key = multiply::kCornerRadius,
                 .rect = {7, 1, 6, 1},
                 .tag = L"LX",
                 .caption = L"cornerRadius",
                 .initial = 20,
                 .minimum = 0,
                 .maximum = 100,
                 .digits = 3,
                 .decimals = 0,
                 .smallStep = 0.01f,
                 .largeStep = 0.01f});
    page.slider({.control = L"Page5W_radSoftC",
                 .key = multiply::kSoftness,
                 .rect = {7, 2, 6, 1},
                 .tag = L"LX",
                 .caption = L"Softness",
                 .initial = 5,
                 .minimum = 1,
                 .maximum = 12,
                 .digits = 2,
                 .decimals = 0,
                 .smallStep = 0.01f,
                 .largeStep = 0.01f});

    addInfoLabels(page, {.page = L"Page4W", .column = 1, .width = 28.5f});
    setInfoTexts({.spare1 = L"openGL plugin. System requirements apply. ", .spare2 = L"--"});

    page.xyPad({.name = multiply::kCentrePad,
                .column = 32,
                .row = 4.5f,
                .toggleWidth = 0,
                .fieldWidth = 3,
                .digits = 4,
                .tag = L"LX",
                .centred = true,
                .radius = 20,
                .marker = new LXWedgesMarker()});
}

} // namespace allplugins

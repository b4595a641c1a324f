/*
 * Builds the viewfinder's settings page. The base class takes the parameters first; then, if there
 * is a page, the tabs, bracket sliders, indicator controls, clock controls and info labels are
 * added to it. Each control is tied to a parameter key, and the renderer reads the same camcorder
 * keys on every frame, so no code here passes values on.
 */
#include "cCamcorderUI.h"

#include "CamcorderKeys.h"
#include "ui/PageFrame.h"

namespace allplugins {

void cCamcorderUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters)); // also sets the host options
    // The base call has moved from parameters, so from here on the work goes through the page.
    // Without a page the controls are skipped, but the measure and borders are still added.
    if (LXPage page = settingsPage()) {
        addPageFrame(page, {.tabs = masterAndInfoTabs({.caption = L"layout"}, {.row = 2.5f, .number = 3})});
        addBracketControls(page);
        addIndicatorControls(page);
        addClockControls(page);
        addInfoLabels(page, {.page = L"Page3W", .column = 1.0f, .width = 28.5f});
    }
    addMeasureAndBorders(cColour::kBlue);
}

void cCamcorderUI::addBracketControls(LXPage& page)
{
    // The values are positional, so two numbers swapped in a row would still compile. Width, for
    // example, starts at 5, runs from 2 to 25, sits on row 1 and moves in steps of 0.1.
    struct Row {
        const wchar_t* control;
        const wchar_t* key;
        const wchar_t* caption;
        float initial, minimum, maximum, row, step;
    };
    const Row rows[] = {{L"Page1W_fadeC", camcorder::kWidth, L"width", 5, 2, 25, 1, 0.1f},
                        {L"Page1W_spreadC", camcorder::kSpread, L"spread", 8, 5, 10, 2, 0.01f},
                        {L"Page1W_lengthC", camcorder::kLength, L"length", 25, 1, 100, 3, 0.1f},
                        {L"Page1W_opacC", camcorder::kOpacity, L"opacity", 75, 0, 100, 4, 0.1f}};
    // Small and large steps are the same. Spread alone moves in hundredths, as its range is just 5
    // wide.
    for (const Row& r : rows)
        page.slider({.control = r.control,
                     .key = r.key,
                     .rect = {0, r.row, 5, 1},
                     .caption = r.caption,
                     .initial = r.initial,
                     .minimum = r.minimum,
                     .maximum = r.maximum,
                     .digits = 2,
                     .decimals = 2,
                     .smallStep = r.step,
                     .largeStep = r.step});
}

void cCamcorderUI::addIndicatorControls(LXPage& page)
{
    // The REC light starts on. A stored choice survives the page being built again: the user's "off" is
    // theirs to keep.
    page.toggle({.control = L"Page1W_recONC",
                 .key = camcorder::kRecording,
                 .initial = true,
                 .page = L"LX",
                 .rect = {22, 1, 7, 1},
                 .caption = L"flashing REC light",
                 .flag = 1});
    page.toggle({.control = L"Page1W_tapeEndC",
                 .key = camcorder::kTapeEnd,
                 .rect = {22, 2, 7, 1},
                 .caption = L"flashing tapeEnd"});
    page.toggle({.control = L"Page1W_battIndC",
                 .key = camcorder::kBatteryShown,
                 .rect = {22, 3, 7, 1},
                 .caption = L"battery ind."});
    // The limits match the gauge: the renderer raises anything below 10 to 10, and the bar's width
    // is level / 99, so 99 fills the body.
    page.slider({.control = L"Page1W_battLifeC",
                 .key = camcorder::kBatteryLife,
                 .rect = {22, 4, 7, 1},
                 .tag = L"LX",
                 .caption = L"% battery life ",
                 .initial = 75,
                 .minimum = 10,
                 .maximum = 99,
                 .digits = 2,
                 .decimals = 2});
    // The item order must agree with the style constants. The renderer tests for the square light
    // and for the round light with seconds; the third style fails both tests and so gets the round
    // lamp without seconds.
    page.menu(
        {.control = L"Page1W_styleC",
         .key = camcorder::kStyle,
         .rect = {7, 1, 12, 1},
         .items = {L"Style1 * Square light hh:mm ", L"Style2 * Round light hh:mm:ss", L"style3 * Round light hh:mm"},
         .selected = camcorder::kSquareLightMinutes});
    // The renderer takes a non-zero selection as twelve-hour, so swapping the two items would
    // reverse the choice.
    page.menu({.control = L"Page1W_is24HrC",
               .key = camcorder::kIs24Hour,
               .rect = {16, 4, 3, 1},
               .items = {L"24Hr.", L"12Hr."},
               .selected = 1});
}

void cCamcorderUI::addClockControls(LXPage& page)
{
    const struct {
        const wchar_t* control;
        const wchar_t* key;
        const wchar_t* text;
    } labels[] = {{L"Page1W_TextLabelHHC", L"TextLabelHH", L"Hours"},
                  {L"Page1W_TextLabelMMC", L"TextLabelMM", L"Minutes"},
                  {L"Page1W_TextLabelSSC", L"TextLabelSS", L"Seconds"},
                  {L"Page1W_TextLabelAMPMC", L"TextLabelAMPM", L"12hr - 24hr"}};
    // The labels stand at columns 7, 10, 13 and 16 on row 3. The fourth heads the 12/24-hour menu,
    // which addIndicatorControls puts at column 16, row 4.
    float column = 7;
    for (const auto& l : labels) {
        page.label({.control = l.control, .key = l.key, .rect = {column, 3, 3, 0.7f}, .text = l.text});
        column += 3;
    }
    // The page starts the clock at 9:59:55; the renderer's own fallbacks are 4, 30 and 56.
    const struct {
        const wchar_t* control;
        const wchar_t* key;
        float initial, maximum;
    } times[] = {{L"Page1W_HHC", camcorder::kHours, 9, 12},
                 {L"Page1W_MMC", camcorder::kMinutes, 59, 59},
                 {L"Page1W_SSC", camcorder::kSeconds, 55, 59}};
    // Back to the first column, so that each slider lands directly under its label.
    column = 7;
    for (const auto& t : times) {
        // No decimals are shown, and the renderer truncates the stored floats to whole hours,
        // minutes and seconds.
        page.slider({.control = t.control,
                     .key = t.key,
                     .rect = {column, 4, 3, 1},
                     .initial = t.initial,
                     .minimum = 0,
                     .maximum = t.maximum,
                     .digits = 2,
                     .decimals = 0});
        column += 3;
    }
}

} // namespace allplugins

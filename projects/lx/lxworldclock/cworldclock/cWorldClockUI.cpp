/*
 * Builds the settings page once the parameters arrive. onSetSettings passes them to the base, lays
 * out the page frame, adds the controls group by group and leaves measuring and borders to the
 * end. The controls store their values under the keys of WorldClockKeys.h, which the renderer
 * reads, so item orders and index meanings here must match the arithmetic there. The city tables
 * are all read with the same row number and must keep the same order and length.
 */
#include "cWorldClockUI.h"

#include <string>
#include <vector>

#include "WorldClockKeys.h"
#include "ui/XYMarkers.h"

namespace allplugins {

using namespace worldclock;

namespace {
// A city's row of the page as a new effect shows it.
struct CityDefaults {
    const wchar_t* name;
    int sign; // "none", "+", "-"
    // Hours and minutes are menu indexes. The hour index equals the hours, while the minute index
    // is multiplied by the city's minute step.
    int hours;
    int minutes;
};
// New York's sign index 2 is "-", which makes its offset minus 5 hours. Minute index 1 means 30
// for Mumbai but 45 for Kathmandu, so their offsets are 5:30 and 5:45.
constexpr CityDefaults kCityDefaults[] = {
    {L"London", 1, 0, 0}, {L"New York", 2, 5, 0}, {L"Sydney", 1, 10, 0}, {L"Mumbai", 1, 5, 1}, {L"Kathmandu", 1, 5, 1},
};
// Every control has a widget name of its own: the page keeps one control a name, so a second control under a
// name already used would take the first one's place and leave its key without a control on the page.
constexpr const wchar_t* kSignWidgets[] = {L"Page1W_vTimeZonePNC", L"Page1W_vTimeZoneBNC", L"Page1W_vTimeZoneCNC",
                                           L"Page1W_vTimeZoneDNC", L"Page1W_vTimeZoneENC"};
// One letter a city, in the order of kCities; it goes into the widget names that addCities puts
// together, which keeps them distinct.
constexpr wchar_t kCityLetters[] = L"ABCDE";

const wchar_t* const kPage = L"Page1W";
} // namespace

void cWorldClockUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    // The pointer is moved into the base here, so the parameter must not be used further down.
    LXBasePluginUI::onSetSettings(std::move(parameters));
    LXPage page = settingsPage();
    if (!page)
        return; // no monitor or no page builder: nothing to build
    addPageFrame(page, {.tabs = masterAndInfoTabs({.caption = L"WorldClock"}), // the first shows kPage
                        .backdrop = {0, 0, 40, 6}});
    addRadios(page);
    addStartTime(page);
    // The items must keep this order, because the renderer turns the index straight into a row of
    // its picture table. A new effect starts on index 1, classic.
    page.menu(
        {.control = L"Page1W_vStyleC",
         .key = kStyle,
         .rect = {24.5f, 4, 6, 1},
         .items = {L"plain", L"classic", L"red & chrome", L"green & chrome", L"roman & rosewood", L"roman & gold"},
         .selected = 1});
    // Moved only by dragging its marker on the monitor: no toggle or number fields on the page.
    page.xyPad({.name = kClockPos,
                .page = kPage,
                .column = 0,
                .row = 4,
                .toggleWidth = 0,
                .fieldWidth = 0,
                .digits = 4,
                .decimals = 0,
                .defaultX = 30,
                .defaultY = 20,
                .defaultsInPercent = true,
                .radius = 50,
                .marker = new LXInwardArrowsMarker()});
    addSwitches(page);
    addCities(page);
    addInfoLabels(page, {.page = L"Page2W", .column = 1, .width = 28.5f});
    setInfoTexts({.spare1 = L"Up to five city clocks over the picture",
                  .spare2 = L"Set the start time; each city adds its own offset",
                  .version = L"WorldClock 1.0"});
    addMeasureAndBorders();
}

void cWorldClockUI::addRadios(LXPage& page)
{
    const wchar_t* sizeWidgets[] = {L"Page1W_size1C", L"Page1W_size2C", L"Page1W_size3C", L"Page1W_size4C"};
    const wchar_t* gapWidgets[] = {L"Page1W_gap1C", L"Page1W_gap2C", L"Page1W_gap3C", L"Page1W_gap4C"};
    // Lays out one group of four. The widget names come in as a bare pointer without a length, so
    // each array passed must hold at least the four entries the loop reads.
    const auto addGroup = [&](const wchar_t* const* widgets, const std::array<const wchar_t*, 4>& keys,
                              const wchar_t* captionStem, float row) {
        std::vector<LXPage::Toggle> radios;
        // The members sit at columns 1, 3, 5 and 7, each 2 wide, so they touch without
        // overlapping. The first starts on, which agrees with the renderer's fallback of scale 1
        // and gap 10.
        for (int i = 0; i < 4; ++i)
            radios.push_back({.control = widgets[i],
                              .key = keys[i],
                              .initial = i == 0,
                              .rect = {1.0f + 2.0f * i, row, 2, 1},
                              .caption = captionStem + std::to_wstring(i + 1)});
        // The four go in with one call because they form one group; a separate call for each would
        // make four groups.
        page.radioGroup(radios);
    };
    addGroup(sizeWidgets, kSizeKeys, L"size ", 3);
    addGroup(gapWidgets, kGapKeys, L"gap", 4);
}

void cWorldClockUI::addStartTime(LXPage& page)
{
    page.label({.control = L"Page1W_setTimeC", .key = L"coarse", .rect = {0, 0, 9, 0.8f}, .text = L"set start time"});
    struct Slider {
        const wchar_t* control;
        const wchar_t* key;
        const wchar_t* unit;
        float column, maximum, step;
    };
    // The sliders stand side by side at columns 0, 3 and 6, each 3 wide. Small and large steps are
    // the same, and the renderer drops fractions, so the drawn hour changes only when the value
    // reaches the next whole number.
    for (const Slider& s :
         {Slider{L"Page1W_HHC", kHours, L"hrs", 0, 12, 0.01f}, Slider{L"Page1W_MMC", kMinutes, L"mins", 3, 59, 0.1f},
          Slider{L"Page1W_SSC", kSeconds, L"secs", 6, 59, 0.1f}})
        page.slider({.control = s.control,
                     .key = s.key,
                     .rect = {s.column, 1, 3, 1},
                     .unit = s.unit,
                     .initial = 0,
                     .minimum = 0,
                     .maximum = s.maximum,
                     .digits = 2,
                     .decimals = 0,
                     .smallStep = s.step,
                     .largeStep = s.step});
}

void cWorldClockUI::addSwitches(LXPage& page)
{
    // All start off and store nothing until pressed; the drawing takes the face and sweep switches as on until
    // then, which stored projects rely on.
    page.pictureToggle({.name = kSweepSeconds,
                        .rect = {24, 3, 3, 0.9f},
                        .onPicture = L"UI\\TickSweep_On.bmp",
                        .offPicture = L"UI\\TickSweep_Off.bmp"});
    page.pictureToggle({.name = kDarkFace,
                        .rect = {27, 0.5f, 3, 3},
                        .onPicture = L"UI\\ClockBWTog_On.bmp",
                        .offPicture = L"UI\\ClockBWTog_Off.bmp"});
    // Counts up through kCities just as addCities does, so each lamp lands on the row of its own
    // city, 0 to 4.
    float row = 0;
    for (const CityKeys& city : kCities)
        page.pictureToggle({.name = city.shown,
                            .rect = {22, row++, 1, 1},
                            .onPicture = L"UI\\BR_green_On.bmp",
                            .offPicture = L"UI\\BR_green_Off.bmp"});
}

void cWorldClockUI::addCities(LXPage& page)
{
    // A city's row is filled without gaps: name from column 10 to 18, sign to 19, hours to 20.5,
    // minutes to 22, where the lamp from addSwitches begins. Widening one control means moving
    // those to its right.
    for (std::size_t r = 0; r < kCities.size(); ++r)
        page.textInput({.control = L"Page1W_City" + std::wstring(1, kCityLetters[r]) + L"C",
                        .key = kCities[r].name,
                        .rect = {10, static_cast<float>(r), 8, 1},
                        .initial = kCityDefaults[r].name});
    // The items run from "00:" to "11:", so an item's index is its number of hours, which the
    // renderer uses directly.
    std::vector<std::wstring> hours;
    for (int h = 0; h < 12; ++h)
        hours.push_back((h < 10 ? L"0" : L"") + std::to_wstring(h) + L":");
    for (std::size_t r = 0; r < kCities.size(); ++r) {
        const CityKeys& city = kCities[r];
        const CityDefaults& defaults = kCityDefaults[r];
        const float row = static_cast<float>(r);
        const std::wstring letter(1, kCityLetters[r]);
        // "-" has to stay at index 2, the value of kSignMinus, or the renderer would add the
        // offset instead of taking it off.
        page.menu({.control = kSignWidgets[r],
                   .key = city.sign,
                   .rect = {18, row, 1, 1},
                   .items = {L"none", L"+", L"-"},
                   .selected = defaults.sign});
        page.menu({.control = L"Page1W_vTimeZone" + letter + L"HHC",
                   .key = city.hours,
                   .rect = {19, row, 1.5f, 1},
                   .items = hours,
                   .selected = defaults.hours});
        // Index 0 is no minutes and index 1 one minute step, so the text shown equals what the
        // renderer computes. A third item would count as twice the step, 90 for a city with 45.
        page.menu({.control = L"Page1W_vTimeZone" + letter + L"MMC",
                   .key = city.minutes,
                   .rect = {20.5f, row, 1.5f, 1},
                   .items = {L"00", std::to_wstring(city.minuteStep)},
                   .selected = defaults.minutes});
    }
}

} // namespace allplugins

// The counter's settings page: tab buttons and layer switches, the three pads, the page boxes, the look buttons,
// the master area (text, number and its format, opacity, quality, filter, font), then the tab pages' contents.
#include "CounterKeys.h"
#include "CounterPadMarker.h"
#include "FontMenu.h"
#include "PageRows.h"
#include "ParameterValues.h"
#include "ShadowPads.h"
#include "StyledTextKeys.h"
#include "cCounterUI.h"
#include "helpers/FontHelpers.h"
#include "ui/HostOptions.h"

namespace allplugins {

// Builds the settings page when a parameter set arrives, then puts back state that the rebuild
// would otherwise lose. The font choice is read before any control is made and written back once
// the font list has been refilled. In between, tables of rows become controls through addRows,
// which makes them in list order. The tab boxes are made before the controls whose names begin
// with a box's name, such as Page3W_ for Page3W. Controls and renderer are tied together by the
// parameter keys, so a key changed on one side must change on the other.
void cCounterUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    // The pointer is moved into the base class here, so parameters must not be used below; the
    // rest of the method works on m_Params.
    LXBasePluginUI::onSetSettings(std::move(parameters));
    if (!m_Params)
        return;
    m_Params->setBool(kExtraWideUI, true);
    // Read before the font menu's row is made and its list refilled, because the same key is
    // written back after updateFontList.
    const int chosenFont = m_Params->getInt(counter::kFontName);
    StringList families;
    listFontFamilies(families, L"A");
    const StringList initials = fontInitialItems();

    LXPage page = settingsPage();
    // Without a page, the controls and the colour restore are skipped, but the font list, the
    // looks, the logo and the shadow offsets are still handled.
    if (page) {
        addRows(page, {LXPage::Box{.name = L"MeasureMe", .rect = {0, 0, 40, 40}, .colour = cColour::kDarkGrey},
                       LXPage::Box{.name = L"masterBG", .rect = {0, 0, 72, 8}, .colour = cColour::kBlack}});
        addTabsAndLayerToggles(page);
        addPads(page);
        // Boxes come before what is placed in them: addLookButtons already makes Page1W_Cupdate,
        // and the tab page methods follow with their own prefixed controls.
        addPageBoxes(page);
        addLookButtons(page);
        addTextAndNumber(page);
        addHomePage(page);
        addFaceSheenPage(page);
        addBoxPage(page);
        addStereoPage(page);
        addOutlineSheenPage(page);
        addBoxBorderPage(page);
        addBoxShadowPage(page);
        addQualityAndFont(page, families, initials);
        // Stays behind the tab page methods, whose colour rows carry fixed initial colours.
        restoreStyleColours(*m_Params);
    }
    updateFontList();
    // The refilled menu starts from the prompt; the font chosen before the rebuild stays chosen.
    m_Params->setInt(counter::kFontName, chosenFont);
    m_Looks.loadAllFromHidden(m_Params);
    addMeasureAndLogo();
    recordShadowOffsets();
}

void cCounterUI::addTabsAndLayerToggles(LXPage& page)
{
    // The home argument decides three things at once: the initial state, the narrow width and the
    // flag. The other tabs run from column 1 to 5.8, which leaves column 6 free for the layer
    // switches.
    auto tab = [](const wchar_t* control, const wchar_t* key, const wchar_t* caption, const wchar_t* shows, float row,
                  bool home) {
        return LXPage::Toggle{.control = control,
                              .key = key,
                              .initial = home,
                              .group = L"master",
                              .page = shows,
                              .rect = {1, row, home ? 1.0f : 4.8f, 1},
                              .caption = caption,
                              .flag = home ? 1 : 0};
    };
    // A switch beside each style tab: the layer on or off.
    auto layer = [](const wchar_t* key, float row) {
        // The key doubles as the control's name. Callers pass the tab's row plus 0.2, which
        // centres the 0.6-high switch: 2.2 to 2.8 within row 2.
        return LXPage::Toggle{.control = key, .key = key, .rect = {6, row, 0.6f, 0.6f}, .flag = 1};
    };
    // A LeftJustify row finds its control by name, so it may stand further down the list but must
    // follow the row that makes the control. The switches run in the same order as the tabs of
    // rows 2 to 7. The tab captioned "text glow" goes with kShadowOn, which the renderer reads to
    // decide whether the text shadow is drawn.
    addRows(page, {tab(L"master", styledtext::kTabHome, L"home", L"Page1W", 0, true),
                   tab(L"Page3B", styledtext::kTabFace, L"text face", L"Page3W", 2, false),
                   tab(L"Page6B", styledtext::kTabOutline, L"text outline", L"Page6W", 3, false),
                   tab(L"Page2B", styledtext::kTabShadow, L"text glow", L"Page2W", 4, false),
                   tab(L"Page4B", styledtext::kTabBox, L"BG face", L"Page4W", 5, false),
                   tab(L"Page7B", styledtext::kTabBoxBorder, L"BG border", L"Page7W", 6, false),
                   tab(L"Page8B", styledtext::kTabBoxShadow, L"BG shadow", L"Page8W", 7, false), LeftJustify{L"Page3B"},
                   LeftJustify{L"Page2B"}, LeftJustify{L"Page6B"}, LeftJustify{L"Page4B"}, LeftJustify{L"Page8B"},
                   LeftJustify{L"Page7B"}, layer(styledtext::kFaceOn, 2.2f), layer(styledtext::kOutlineOn, 3.2f),
                   layer(styledtext::kShadowOn, 4.2f), layer(styledtext::kBoxOn, 5.2f),
                   layer(counter::kBoxBorderOn, 6.2f), layer(styledtext::kBoxShadowOn, 7.2f),
                   // Shares row 0 with the narrow "home" button.
                   tab(L"Page5B", styledtext::kTabStereo, L"Stereo3D", L"Page5W", 0, false)});
}

// Makes the pads from one table, so that they differ in name, label, start, radius and digits
// alone. The renderer takes the text shadow's place relative to the text pad, minus 46 across and
// plus 4 in y, in percent of the text height. The starting positions thus give -250 + 300 - 46 = 4
// percent across and 105 - 100 + 4 = 9 percent in y. Moving one default without the other changes
// the shadow's starting offset.
void cCounterUI::addPads(LXPage& page)
{
    struct Pad {
        const wchar_t* name;
        const wchar_t* label;
        float x, y;
        int radius;
        int digits;
    };
    // Positions count from the picture centre; each pad starts selected and takes no room on the page.
    const Pad pads[] = {
        {kTextPositionPad, L"Text Position", -300, 100, 15, 0},
        {kTextShadowPad, L"Text Shadow", -250, 105, 5, 4},
        {kBoxShadowPad, L"Box Shadow", -200, 115, 5, 4},
    };
    // Each pad gets a marker of its own from new, and no pointer to it is kept here.
    for (const Pad& p : pads)
        page.xyPad({.name = p.name,
                    .toggleWidth = 0,
                    .fieldWidth = 0,
                    .digits = p.digits,
                    .defaultX = p.x,
                    .defaultY = p.y,
                    .centred = true,
                    .selected = true,
                    .radius = p.radius,
                    .marker = new cCounterPadMarker(p.label)});
}

// The boxes start at column 26.5, half a column past the right edge of the master area's controls
// (18 + 8 and 22 + 4), or further right. A new tab needs a box here under the name given in the
// tab's .page.
void cCounterUI::addPageBoxes(LXPage& page)
{
    const tplugin::cRect wide{26.5f, 0, 55, 8};
    const tplugin::cRect narrow{54.5f, 0, 18, 8};
    addRows(page, {LXPage::Box{.name = L"Page1W", .rect = {26.5f, 0, 71, 8}, .colour = cColour::kMenuBkgnd},
                   LXPage::Box{.name = L"Page3W", .rect = narrow, .colour = cColour::kMenuBkgnd},
                   // The glow tab has no controls of its own (they are on the home page): a small white mark.
                   LXPage::Box{.name = L"Page2W", .rect = {55, 0.2f, 0.6f, 0.6f}, .colour = cColour::kWhite},
                   LXPage::Box{.name = L"Page6W", .rect = narrow, .colour = cColour::kMenuBkgnd},
                   LXPage::Box{.name = L"Page4W", .rect = wide, .colour = cColour::kMenuBkgnd},
                   LXPage::Box{.name = L"Page8W", .rect = wide, .colour = cColour::kMenuBkgnd},
                   LXPage::Box{.name = L"Page7W", .rect = wide, .colour = cColour::kMenuBkgnd},
                   LXPage::Box{.name = L"Page5W", .rect = wide, .colour = cColour::kMenuBkgnd}});
}

// The buttons are one column apart and 0.7 wide, which leaves a gap of 0.3. The small toggle is
// named as a control of Page1W, so this must run after addPageBoxes.
void cCounterUI::addLookButtons(LXPage& page)
{
    // Each button's key is the name of its look.
    addRows(page, {LXPage::Button{.control = L"CDemoA", .key = L"demoA", .rect = {8, 7, 0.7f, 0.7f}, .caption = L"A"},
                   LXPage::Button{.control = L"CDemoB", .key = L"demoB", .rect = {9, 7, 0.7f, 0.7f}, .caption = L"B"},
                   LXPage::Button{.control = L"CDemoC", .key = L"demoC", .rect = {10, 7, 0.7f, 0.7f}, .caption = L"C"},
                   LXPage::Button{.control = L"CDemoD", .key = L"demoD", .rect = {11, 7, 0.7f, 0.7f}, .caption = L"D"},
                   LXPage::Button{.control = L"CDemoE", .key = L"demoE", .rect = {12, 7, 0.7f, 0.7f}, .caption = L"E"},
                   // Turned off when a look is stored.
                   LXPage::Toggle{
                       .control = L"Page1W_Cupdate", .key = styledtext::kUpdatePresets, .rect = {1, 0, 0.1f, 0.1f}}});
}

// The number replaces the "~" in the text; if the text has none, render2D logs an error and draws
// nothing. With the initial values, 9575000 is shown as "$95,750.00 profit", because the decimal
// format takes the last two digits as the fraction.
void cCounterUI::addTextAndNumber(LXPage& page)
{
    // buildCounterText tests kThousands first, then kDecimalPoint, and falls back to plain digits
    // when both are off, so kNoFormat is not read there. For 9575000 the three choices give
    // 95,750.00, then 9,575,000, then 9575000. The toggles are 3 wide at 8, 11 and 14, filling the
    // same nine columns as the text field.
    auto format = [](const wchar_t* control, const wchar_t* key, const wchar_t* group, float x, const wchar_t* caption,
                     bool on) {
        return LXPage::Toggle{.control = control,
                              .key = key,
                              .initial = on,
                              .group = group,
                              .rect = {x, 3.2f, 3, 0.8f},
                              .caption = caption};
    };
    // A float holds every whole number up to 16777216; above that the counter takes the nearest
    // value a float can hold, so 16777217 becomes 16777216.
    addRows(
        page,
        {LXPage::Label{
             .control = L"TextLabel1", .key = L"TextLabel1", .rect = {8, 0, 9, 1}, .text = L"input text and ~"},
         LXPage::TextInput{.control = L"TextC", .key = counter::kText, .rect = {8, 1, 9, 1}, .initial = L"$~ profit"},
         // A float: its maximum 1e15 is held as 999999986991104.
         stepped({.control = L"CounterC",
                  .key = counter::kCounter,
                  .rect = {8, 2, 9, 1.2f},
                  .tag = L"LX",
                  .caption = L"counter",
                  .initial = 9575000,
                  .minimum = 0,
                  .maximum = 1e15f,
                  .digits = 15},
                 1),
         stepped({.control = L"Cfade",
                  .key = counter::kFade,
                  .rect = {18, 7, 8, 1},
                  .tag = L"LX",
                  .caption = L"global opacity",
                  .initial = 100,
                  .minimum = 0,
                  .maximum = 100,
                  .digits = 3},
                 0.1f),
         format(L"CdecimalPoint", counter::kDecimalPoint, L"", 8, L"x,xxx.00 ", true),
         format(L"Cthousands", counter::kThousands, L"CdecimalPoint", 11, L"x,xxx,xxx", false),
         format(L"CnoFormat", counter::kNoFormat, L"CdecimalPoint", 14, L"XXXXXXXXX", false)});
}

// Fills columns 18 to 26 with pairs of label and control. At the start "good" is on and "fast" is
// off, so the text goes through the layers.
void cCounterUI::addQualityAndFont(LXPage& page, const StringList& families, const StringList& initials)
{
    // A group carries the control name of its first member, Cbest or Cconv1. The toggle captioned
    // "fast" sets kQuality, and render2D looks at that key, not at kBest, to choose straight
    // drawing.
    auto radio = [](const wchar_t* control, const wchar_t* key, const wchar_t* group, tplugin::cRect rect,
                    const wchar_t* caption, bool on) {
        return LXPage::Toggle{
            .control = control, .key = key, .initial = on, .group = group, .rect = rect, .caption = caption};
    };
    auto rowLabel = [](const wchar_t* key, float row, const wchar_t* text) {
        // The control's name is the key with a C in front, so a LeftJustify row for label17 has to
        // name Clabel17.
        return LXPage::Label{.control = std::wstring(L"C") + key, .key = key, .rect = {18, row, 4, 1}, .text = text};
    };
    // Font height is relative to a picture 576 high: 50 on a picture of height 1080 becomes 50 *
    // 1080 / 576 = 93.75. The aspect starts at 0.2 because the renderer replaces a value of 0 or
    // less by 1. Padding counts the whole formatted number, separators included, and fills with
    // spaces on the left: a plain 42 at width 6 gets four spaces, while 95,750.00 is already
    // longer and gets none.
    addRows(page,
            {// "quality" on draws straight onto the picture; "good" draws through smoothing layers.
             radio(L"Cbest", styledtext::kBest, L"Cbest", {18, 5, 4, 1}, L"good", true),
             radio(L"Cquality", styledtext::kQuality, L"Cbest", {22, 5, 4, 1}, L"fast", false),
             radio(L"Cconv1", styledtext::kConvolutionOn1, L"Cconv1", {18, 6, 1, 1}, L"1", true),
             radio(L"Cconv2", styledtext::kConvolutionOn2, L"Cconv1", {19, 6, 1, 1}, L"2", false),
             radio(L"Cconv3", styledtext::kConvolutionOn3, L"Cconv1", {20, 6, 1, 1}, L"3", false),
             radio(L"Cconv4", styledtext::kConvolutionOn4, L"Cconv1", {21, 6, 1, 1}, L"4", false),
             LXPage::Menu{.control = L"filterTypeC",
                          .key = styledtext::kFilterType,
                          .rect = {22, 6, 4, 1},
                          .items = {L"FXblur", L"FXshade1", L"FXshade2"}},
             LeftJustify{L"filterTypeC"},
             LXPage::Menu{.control = L"CFontName", .key = counter::kFontName, .rect = {20, 0, 5, 1}, .items = families},
             LXPage::Menu{
                 .control = L"CFontInitial", .key = counter::kFontInitial, .rect = {18, 0, 2, 1}, .items = initials},
             rowLabel(L"label17", 1, L"font size"),
             LeftJustify{L"Clabel17"},
             stepped({.control = L"CFontHeight",
                      .key = styledtext::kFontHeight,
                      .rect = {22, 1, 4, 1},
                      .initial = 50,
                      .minimum = 20,
                      .maximum = 999,
                      .digits = 3},
                     0.1f),
             stepped({.control = L"Caspect",
                      .key = counter::kAspect,
                      .rect = {22, 2, 4, 1},
                      .initial = 1,
                      .minimum = 0.2f,
                      .maximum = 2,
                      .digits = 1,
                      .decimals = 2},
                     0.001f),
             rowLabel(L"label16", 2, L"font aspect"),
             LeftJustify{L"Clabel16"},
             rowLabel(L"label20", 3, L"padding"),
             LeftJustify{L"Clabel20"},
             stepped({.control = L"CPadNumbers",
                      .key = counter::kPadNumbers,
                      .rect = {22, 3, 4, 1},
                      .initial = 6,
                      .minimum = 3,
                      .maximum = 12,
                      .digits = 2},
                     0.1f),
             rowLabel(L"label19", 4, L"font style"),
             LeftJustify{L"Clabel19"},
             LXPage::Menu{.control = L"CfontStyle",
                          .key = styledtext::kFontStyle,
                          .rect = {22, 4, 4, 1},
                          .items = {L"Regular", L"Bold", L"Italic", L"BoldItalic", L"Underline", L"Strikeout"}},
             LeftJustify{L"CfontStyle"}});
}

} // namespace allplugins

// The metadata page's layout: the frame, the eight overlay rows, the time-code and user-text options, the five
// lamp rows, the position pads, the hidden key-name fields and the drop-downs that list the clip's keys.
#include <string>
#include <vector>

#include "KeyDiscovery.h"
#include "MetaDataKeys.h"
#include "MetaDataMarker.h"
#include "RowColours.h"
#include "cMetaDataUI.h"
#include "ui/LXRadioGroup.h"

namespace allplugins {

using namespace metadata;

namespace {
// rowKey indexes kRowTags with a row counted from 0, and that table has eight entries, so raising
// this count alone would read past its end.
constexpr int kRows = 8;
// The metadata rows are the last five of the eight, after time code, clip details and user text.
constexpr int kMetadataRows = 5;
// Controls that stay out of sight are parked at the page's right edge.
constexpr float kParked = 72.0f;

std::wstring number(int n) { return std::to_wstring(n); }
// The cast is explicit because a floating-point field in a braced initialiser refuses an int
// variable as a narrowing conversion.
float at(int row) { return static_cast<float>(row); }

// Six fixed choices, then the clip's keys.
std::vector<std::wstring> slotItems(const DiscoveredKeys& keys)
{
    // The fixed choices take positions 0 to 5, so the clip's first key is item 6 and key n is item
    // n + 5. With at most 25 names from discoverKeys a menu has no more than 31 items. Adding or
    // removing a fixed choice would shift the position of every key behind it.
    std::vector<std::wstring> items = {L"", L"-date", L"-SRC Fr#", L"-DST Fr#", L"-range", L"-originator"};
    items.insert(items.end(), keys.names.begin(), keys.names.end());
    return items;
}

void leftJustifiedMenu(LXPage& page, const LXPage::Menu& menu)
{
    // The property is set by control name, so the menu has to be made first.
    page.menu(menu);
    page.builder().setProperty(menu.control, L"text-justify", L"left");
}
} // namespace

void cMetaDataUI::addFrame(LXPage& page)
{
    // One page and no tabs.
    addPageFrame(
        page, {.backdrop = {}, .pages = {{.name = L"Page1W", .rect = {0, 0, 72, 8}, .colour = cColour::kMenuBkgnd}}});
    // The black strips lie behind the switches: the one at column 0 runs down all eight rows, the
    // one at column 38 only down the five lamp rows.
    page.box({.name = L"Page1W_aa", .rect = {0, 0, 1, 8}, .colour = cColour::kBlack});
    page.box({.name = L"Page1W_bb", .rect = {38, 0, 1, 5}, .colour = cColour::kBlack});
    // Covers columns 64 to 72, where the disparity, LED size and logo size sliders stand.
    page.box({.name = L"Page1W_cc", .rect = {64, 0, 8, 8}, .colour = cColour::kMenuBkgnd});
}

// Makes the controls that the eight overlay rows have in common. Here r counts from 0 for
// positions and for rowKey, while the switch, colour and colour-choice keys count from 1, hence
// the r + 1 in those.
void cMetaDataUI::addRows(LXPage& page)
{
    // Each kind of control is made for the eight rows before the next kind.
    for (int r = 0; r < kRows; ++r)
        page.toggle({.control = L"Page1W_xenable" + number(r + 1),
                     .key = rowSwitchKey(r + 1),
                     .rect = {0.2f, at(r) + 0.2f, 0.6f, 0.6f},
                     .flag = 1});
    // The key is the row's tag and "addF", so row 0 yields "TC1addF", the same text as
    // kTimeCodePrefix.
    for (int r = 0; r < kRows; ++r)
        page.toggle({.control = L"Page1W_" + rowKey(r, L"addFieldname"),
                     .key = rowKey(r, L"addF"),
                     .rect = {5, at(r), 2, 1},
                     .caption = L"name"});
    for (int r = 0; r < kRows; ++r)
        page.label({.control = L"Page1W_Cpos" + number(r),
                    .key = L"pos" + number(r),
                    .rect = {7, at(r), 2, 1},
                    .text = L"pos"});
    for (int r = 0; r < kRows; ++r)
        page.label({.control = L"Page1W_Csize" + number(r),
                    .key = L"size" + number(r),
                    .rect = {13, at(r), 2, 1},
                    .text = L"size"});
    // Row 0, the time code, has a key of its own, a range of 2 to 30 instead of 5 to 50, and a
    // finer step. The other rows build their key from the tag: row 4 gives "MD2TextSize".
    for (int r = 0; r < kRows; ++r) {
        const bool timeCode = r == 0;
        const float step = timeCode ? 0.02f : 0.1f;
        page.slider({.control = timeCode ? std::wstring(L"Page1W_Height") : L"Page1W_" + rowKey(r, L"TextSize"),
                     .key = timeCode ? std::wstring(kTimeCodeSize) : rowKey(r, L"TextSize"),
                     .rect = {15, at(r), 2, 1},
                     .initial = 12,
                     .minimum = timeCode ? 2.0f : 5.0f,
                     .maximum = timeCode ? 30.0f : 50.0f,
                     .digits = 2,
                     .decimals = 0,
                     .smallStep = step,
                     .largeStep = step});
    }
    // The colour itself is chosen with the drop-down; the eight pickers share one cell.
    for (int r = 0; r < kRows; ++r)
        page.colour({.control = L"Page1W_cLine" + number(r + 1),
                     .key = rowColourKey(r + 1),
                     .rect = {1, 1, 1, 1},
                     .initial = cColour(1.0f, 1.0f, 1.0f)});
    // The position of a name in this list is the choice, counted from 0, that showChosenSwatches
    // reads back, so names and kRowColourValues must keep the same order.
    const std::vector<std::wstring> colourItems(kRowColourNames.begin(), kRowColourNames.end());
    for (int r = 0; r < kRows; ++r)
        page.menu({.control = L"Page1W_CvColor" + number(r + 1),
                   .key = rowColourChoiceKey(r + 1),
                   .rect = {17, at(r), 2, 1},
                   .items = colourItems});
    // All six swatches of a row lie in the same cell, and showChosenSwatches decides which of them
    // is seen. Colour 1 is made last. The names count colours from 1 and the value table from 0,
    // hence c - 1.
    for (int c : {2, 3, 4, 5, 6, 1})
        for (int r = 0; r < kRows; ++r)
            page.box({.name = swatchName(c, r + 1),
                      .rect = {19, at(r), 1, 1},
                      .colour = kRowColourValues[static_cast<size_t>(c - 1)]});
    // One column of justification buttons: the suffix of its keys, its caption and where it
    // stands.
    struct Justify {
        const wchar_t* suffix;
        const wchar_t* caption;
        float column;
    };
    // A group of three for each row, made a column at a time; "L", made first, leads and
    // passes its own name.
    std::vector<LXRadioGroup> justify;
    // Each row needs a group of its own, so that choosing a side in one row leaves the others
    // alone. The group is named after the "L" button that is added to it first.
    for (int r = 0; r < kRows; ++r)
        justify.emplace_back(page, L"Page1W_" + rowKey(r, L"jL"));
    // The suffix is compared with a std::wstring so that the texts are compared and not two
    // pointers; only "L" starts switched on.
    for (const Justify& j : {Justify{L"jL", L"L", 20}, Justify{L"jC", L"C", 21}, Justify{L"jR", L"R", 22}})
        for (int r = 0; r < kRows; ++r)
            justify[static_cast<size_t>(r)].add({.control = L"Page1W_" + rowKey(r, j.suffix),
                                                 .key = rowKey(r, j.suffix),
                                                 .initial = j.suffix == std::wstring(L"jL"),
                                                 .rect = {j.column, at(r), 1, 1},
                                                 .caption = j.caption});
    for (int r = 0; r < kRows; ++r)
        page.label({.control = L"Page1W_Copac" + number(r),
                    .key = L"opac" + number(r),
                    .rect = {23, at(r), 2, 1},
                    .text = L"opac"});
    // Text opacity in percent. The first three rows step by 0.2 and the metadata rows by 0.1. The
    // control name ends in "Textopac" but the key in "TextOpac", so the two spellings can't be
    // swapped.
    for (int r = 0; r < kRows; ++r) {
        const float step = r < 3 ? 0.2f : 0.1f;
        page.slider({.control = r == 0 ? std::wstring(L"Page1W_TTransparency") : L"Page1W_" + rowKey(r, L"Textopac"),
                     .key = r == 0 ? std::wstring(kTimeCodeTextOpacity) : rowKey(r, L"TextOpac"),
                     .rect = {25, at(r), 2, 1},
                     .caption = L"t",
                     .initial = 75,
                     .minimum = 0,
                     .maximum = 99,
                     .digits = 2,
                     .decimals = 0,
                     .smallStep = step,
                     .largeStep = step});
    }
    // Box opacity follows the same pattern, with the spellings "Boxopac" and "BoxOpac". It starts
    // at 20, except for the clip details in row 1, which start at 25.
    for (int r = 0; r < kRows; ++r) {
        const float step = r < 3 ? 0.2f : 0.1f;
        page.slider({.control = r == 0 ? std::wstring(L"Page1W_BTransparency") : L"Page1W_" + rowKey(r, L"Boxopac"),
                     .key = r == 0 ? std::wstring(kTimeCodeBoxOpacity) : rowKey(r, L"BoxOpac"),
                     .rect = {27, at(r), 2, 1},
                     .caption = L"b",
                     .initial = r == 1 ? 25.0f : 20.0f,
                     .minimum = 0,
                     .maximum = 99,
                     .digits = 2,
                     .decimals = 0,
                     .smallStep = step,
                     .largeStep = step});
    }
}

// Fills columns 29 to 37 of the first three rows, one row for each source: the time code's
// switches in row 0, the clip details' in row 1 and the user text in row 2.
void cMetaDataUI::addBoxAndTextOptions(LXPage& page)
{
    page.toggle({.control = L"Page1W_CDNameOnly", .key = kAllDetails, .rect = {29, 1, 4, 1}, .caption = L"all data"});
    page.label({.control = L"Page1W_uUT1Text", .key = L"UT1Text", .rect = {29, 2, 4, 1}, .text = L"user text"});
    page.toggle({.control = L"Page1W_srcTc", .key = kShowSource, .rect = {29, 0, 2, 1}, .caption = L"SRC", .flag = 1});
    page.toggle({.control = L"Page1W_dstTc", .key = kShowDest, .rect = {31, 0, 2, 1}, .caption = L"DST", .flag = 1});
    page.toggle({.control = L"Page1W_Frames", .key = kFrames, .rect = {33, 0, 2, 1}, .caption = L"FRM"});
    page.textInput({.control = L"Page1W_UserText1", .key = kUserText, .rect = {33, 2, 4, 1}, .initial = L"StereoD"});
    page.toggle({.control = L"Page1W_Invert", .key = kInvert, .rect = {35, 0, 2, 1}, .caption = L"INV"});
}

// Makes only the switches and labels of the lamp rows. Their menus and search fields come from
// addSlotMenus and addChoicesAndSliders, and their positions from addPads.
void cMetaDataUI::addLampRows(LXPage& page)
{
    for (int n = 1; n <= kLamps; ++n)
        page.toggle({.control = L"Page1W_led" + number(n) + L"a",
                     .key = lampSwitchKey(n),
                     .rect = {38.2f, at(n - 1) + 0.2f, 0.6f, 0.6f},
                     .flag = 1});
    for (int n = 1; n <= kLamps; ++n)
        page.label({.control = L"Page1W_Cif" + number(n),
                    .key = L"if" + number(n),
                    .rect = {39, at(n - 1), 1, 1},
                    .text = L"if-"});
    for (int n = 1; n <= kLamps; ++n)
        page.label({.control = L"Page1W_Cflag as" + number(n),
                    .key = L"flag_as" + number(n),
                    .rect = {52, at(n - 1), 2, 1},
                    .text = L"flag as-"});
    // These labels count from 0, unlike the other lamp controls: "posB0" belongs to lamp 1.
    for (int r = 0; r < kLamps; ++r)
        page.label({.control = L"Page1W_CposB" + number(r),
                    .key = L"posB" + number(r),
                    .rect = {58, at(r), 2, 1},
                    .text = L"pos"});
    // The page is 72 units wide, so a control at column kParked begins exactly where the page
    // ends.
    page.slider({.control = L"Page1W_Cdummy",
                 .key = L"dummy",
                 .rect = {kParked, 1, 1, 1},
                 .initial = 0,
                 .minimum = 0,
                 .maximum = 9999,
                 .digits = 4,
                 .decimals = 0});
}

void cMetaDataUI::showChosenSwatches(LXPage& page)
{
    // Everything is hidden first, so that the swatch of an earlier choice doesn't stay visible
    // beside the new one. The swatches must already have been made by addRows.
    for (int row = 1; row <= kRows; ++row)
        for (int c = 1; c <= kRowColours; ++c)
            page.builder().show(swatchName(c, row), false);
    for (int row = 1; row <= kRows; ++row) {
        // The choice counts from 0 and the swatch names from 1: a choice of 2 shows swatch 3. A
        // stored number outside the range leaves the row without a swatch.
        const int choice = m_Params->getInt(rowColourChoiceKey(row));
        if (choice >= 0 && choice < kRowColours)
            page.builder().show(swatchName(choice + 1, row), true);
    }
}

void cMetaDataUI::addPads(LXPage& page)
{
    // What differs between the thirteen pads: the name, an optional display name, the place on the
    // page and the starting position in the picture.
    struct Pad {
        std::wstring name;
        std::wstring displayName;
        float column, row;
        float x, y; // percent of the picture
    };
    // The starting positions keep the items apart: the metadata rows go from 5 to 25 percent in
    // steps of 5, and the lamps from 3 to 23 in the same steps.
    const Pad pads[] = {
        {kTimeCodePad, L"", 9, 0, 50, 97},
        {kDetailsPad, L"", 9, 1, 10, 97},
        {kUserTextPad, L"user text 1", 9, 2, 75, 96},
        {metadataPad(1), L"", 9, 3, 50, 5},
        {metadataPad(2), L"", 9, 4, 50, 10},
        {metadataPad(3), L"", 9, 5, 50, 15},
        {metadataPad(4), L"", 9, 6, 50, 20},
        {metadataPad(5), L"", 9, 7, 50, 25},
        {lampPad(1), L"", 60, 0, 49, 3},
        {lampPad(2), L"", 60, 1, 49, 8},
        {lampPad(3), L"", 60, 2, 49, 13},
        {lampPad(4), L"", 60, 3, 49, 18},
        {lampPad(5), L"", 60, 4, 49, 23},
    };
    // Each pad receives a new marker object, so no two pads share one.
    for (const Pad& p : pads) {
        page.xyPad({.name = p.name,
                    .page = L"Page1W",
                    .column = p.column,
                    .row = p.row,
                    .toggleWidth = 0,
                    .fieldWidth = 2,
                    .digits = 4,
                    .decimals = 0,
                    .defaultX = p.x,
                    .defaultY = p.y,
                    .defaultsInPercent = true,
                    .radius = 20,
                    .marker = new cMetaDataMarker(),
                    .displayName = p.displayName});
        // p.name is a std::wstring, so this compares text. The control to hide is named by the
        // page, an underscore and the pad's name; renaming kUserTextPad means changing the literal
        // too. The pad has to exist before it can be hidden.
        if (p.name == kUserTextPad)
            page.builder().show(L"Page1W_userText1pos", false);
    }
}

// Puts the name of key n into field n and empties the fields beyond the clip's list. A clip with
// three keys fills fields 1 to 3 and clears 4 to 20.
void cMetaDataUI::addKeyFields(LXPage& page, const DiscoveredKeys& keys)
{
    // Written at every build, not only as defaults: the drop-downs list the keys of this build, and a field left
    // with the name of an earlier clip's key would make its row show another key's value.
    for (int n = 1; n <= kKeyFields; ++n) {
        // The size is checked before indexing, so a short or empty list never reads past its end.
        const std::wstring name = n <= static_cast<int>(keys.names.size()) ? keys.names[static_cast<size_t>(n - 1)]
                                                                           : std::wstring();
        page.textInput({.control = L"Page1W_vmetadataField" + number(n),
                        .key = keyFieldKey(n),
                        .rect = {kParked, 1, 1, 1},
                        .initial = name});
        m_Params->setString(keyFieldKey(n), name);
    }
}

// Rows and lamps offer the same choices. The keys passed here should be those given to
// addKeyFields, so that item 6 of a menu and field 1 name the same key.
void cMetaDataUI::addSlotMenus(LXPage& page, const DiscoveredKeys& keys)
{
    // Metadata row k stands at page row k + 2: row 1 goes to page row 3, below the three rows with
    // fixed sources.
    for (int k = 1; k <= kMetadataRows; ++k)
        leftJustifiedMenu(page, {.control = L"Page1W_vMetadataToSlot" + number(k),
                                 .key = slotChoiceKey(k),
                                 .rect = {1, at(k + 2), 4, 1},
                                 .items = slotItems(keys)});
    for (int n = 1; n <= kLamps; ++n)
        leftJustifiedMenu(page, {.control = L"Page1W_vMetadataSlot" + number(n) + L"Search",
                                 .key = lampSlotKey(n),
                                 .rect = {40, at(n - 1), 4, 1},
                                 .items = slotItems(keys)});
}

void cMetaDataUI::addChoicesAndSliders(LXPage& page)
{
    // The first three rows' sources are fixed; their drop-downs only name them.
    const wchar_t* const rowNames[] = {L"Timecode", L"Clip Details", L"User Text"};
    for (int r = 0; r < 3; ++r)
        page.menu({.control = L"Page1W_vTCSlot" + number(r + 1),
                   .key = L"TCSlot" + number(r + 1),
                   .rect = {1, at(r), 4, 1},
                   .items = {rowNames[r]}});
    // The item's position is the test number: 0 for contains, 1 for equals.
    for (int n = 1; n <= kLamps; ++n)
        page.menu({.control = L"Page1W_Contains" + number(n),
                   .key = lampTestKey(n),
                   .rect = {44, at(n - 1), 4, 1},
                   .items = {L"contains", L"equals"}});
    // Each field starts with its own key as the text, so lamp 1 looks for "search1" until
    // something else is typed.
    for (int n = 1; n <= kLamps; ++n)
        page.textInput({.control = L"Page1W_sSearch" + number(n),
                        .key = lampSearchKey(n),
                        .rect = {48, at(n - 1), 4, 1},
                        .initial = lampSearchKey(n)});
    // The choice is kept under the lamp's picture key, so changing the order of these colours
    // would change what a stored choice means.
    for (int n = 1; n <= kLamps; ++n)
        page.menu({.control = L"Page1W_LED" + number(n),
                   .key = lampPictureKey(n),
                   .rect = {54, at(n - 1), 4, 1},
                   .items = {L"red", L"green", L"blue", L"yellow", L"cyan", L"magenta", L"orange"}});
    // The step is much finer than the one decimal shown: it takes a hundred steps of 0.001 to move
    // the value by 0.1.
    page.slider({.control = L"Page1W_sDisparity",
                 .key = kDisparity,
                 .rect = {65, 0, 6, 4},
                 .caption = L"3D disp.",
                 .unit = L"px.",
                 .initial = -10,
                 .minimum = -30,
                 .maximum = 10,
                 .digits = 2,
                 .decimals = 1,
                 .smallStep = 0.001f,
                 .largeStep = 0.001f});
    page.slider({.control = L"Page1W_sLEDSize",
                 .key = kLampSize,
                 .rect = {65, 4, 6, 1},
                 .caption = L"LED size",
                 .initial = 25,
                 .minimum = 10,
                 .maximum = 99,
                 .digits = 2,
                 .decimals = 0});
    // Shown without decimals but moved by 0.005, so it takes 200 steps to go from one whole size
    // to the next, and the value can lie between them.
    page.slider({.control = L"Page1W_sLogoSize",
                 .key = kLogoSize,
                 .rect = {65, 5, 6, 1},
                 .caption = L"Logo size",
                 .initial = 2,
                 .minimum = 0,
                 .maximum = 4,
                 .digits = 2,
                 .decimals = 0,
                 .smallStep = 0.005f,
                 .largeStep = 0.005f});
}

} // namespace allplugins

// The contents of the counter's tab pages: the text layers' colours on the home page, the face and outline
// sheens, the background box with its gradient and sheen, its border and its shadow, and the stereo offset.
// Places are in the grid of each page's box.
#include "CounterKeys.h"
#include "PageRows.h"
#include "StyledTextKeys.h"
#include "cCounterUI.h"

namespace allplugins {

using namespace pagerows;

// Fills the tab boxes that addPageBoxes has made, so these methods must run after it, as
// onSetSettings sees to. Each method lists its rows and hands them to addRows, which makes them in
// that order. A control's name begins with its box's name, while its key names the parameter that
// holds the value. The braces at the end of a slider give its initial value, minimum, maximum,
// step, digits and decimals. The methods keep no state of their own and can be changed one by one,
// as long as keys and box names stay the same.
void cCounterUI::addHomePage(LXPage& page)
{
    addTextColourColumns(page, 1, cColour(0.7f, 0.7f, 0.7f));
    // These controls sit in row 6 at columns 10, 19 and 28, nine apart and eight wide. The
    // renderer reads the shadow type as a number, so the order of the menu's items carries
    // meaning: a new type inserted in the middle would shift the ones after it.
    addRows(page, {LXPage::Menu{.control = L"Page1W_shadTypeC",
                                .key = styledtext::kShadowType,
                                .rect = {10, 6, 8, 1},
                                .items = {L"text shadow hard", L"text shadow medium", L"text shadow soft",
                                          L"text shadow velvet", L"text shadow ghost"}},
                   LeftJustify{L"Page1W_shadTypeC"},
                   slider(L"Page1W_CBorderWidth", styledtext::kOutlineWidth, {19, 6, 8, 1}, L"text outline width",
                          {8, 0, 50, 0.01f, 2, 1}),
                   slider(L"Page1W_CBorderGlow", styledtext::kGlowWidth, {28, 6, 8, 1}, L"text glow width",
                          {0, 0, 50, 0.01f, 2, 1})});
}

// The "move" slider shifts the sheen and leaves the text where it is: render2D adds kFaceTrimY to
// the y of the sheen alone. The amount is in drawing units and does not grow with the font.
void cCounterUI::addFaceSheenPage(LXPage& page)
{
    addRows(
        page,
        {label(L"Page3W_Clabel45", L"label45", {0, 0, 8, 1}, L"text sheen"),
         colour(L"Page3W_faceGradColor", counter::kFaceSheenColour, 0, 1, cColour(1, 1, 1)),
         check(L"Page3W_CfaceGradON", counter::kFaceSheenOn, {9, 0, 5, 1}, L" text sheen", 1),
         slider(L"Page3W_CfaceGradAngle", counter::kFaceSheenAngle, {9, 1, 5, 1}, L"angle", {50, 0, 360, 0.01f, 3, 0}),
         slider(L"Page3W_CfaceGradWid", counter::kFaceSheenWidth, {9, 2, 5, 1}, L"width", {50, 0, 100, 0.1f, 3, 0}),
         slider(L"Page3W_CfaceGradOpac", counter::kFaceSheenOpacity, {9, 3, 5, 1}, L"opacity",
                {100, 0, 100, 0.1f, 3, 0}),
         slider(L"Page3W_CfaceGradReps", counter::kFaceSheenRepeats, {9, 4, 5, 1}, L"repeat", {5, 1, 50, 0.01f, 2, 2}),
         slider(L"Page3W_CfaceTrimY", counter::kFaceTrimY, {9, 5, 5, 1}, L"move", {0, -100, 100, 0.01f, 3, 0})});
}

// The start colour stands at column 1 and the end colour at column 19, with the gradient, size,
// position and corner controls between them and the sheen from column 28 on.
void cCounterUI::addBoxPage(LXPage& page)
{
    // The three styles share the group named after the first, and a further style would need the
    // same group name. At 3 columns each they span 9.5 to 18.5, the same width as the gradient
    // switch above and the angle slider below.
    auto style = [](const wchar_t* control, const wchar_t* key, float x, const wchar_t* caption, bool on) {
        return LXPage::Toggle{.control = control,
                              .key = key,
                              .initial = on,
                              .group = L"Page4W_CgradStyle1",
                              .rect = {x, 1, 3, 1},
                              .caption = caption};
    };
    // The X and Y sliders for size and position work in different units. X is taken in drawing
    // units, Y in percent of the font height, and both are cut to whole numbers. With a font
    // height of 93.75, a sizeX of 20 widens the box by 20, but a sizeY of 20 adds 18.75, cut to
    // 18. The sheen opacity is multiplied by 2.55 and cut as well, so 50 becomes 127.
    addRows(
        page,
        {label(L"Page4W_Clabel12", L"label12", {1, 0, 5.7f, 1}, L"BG start color "),
         colour(L"Page4W_CBoxColor1", styledtext::kBoxColour1, 1, 1, cColour(0, 0, 0.5f)),
         opacity(L"Page4W_CBoxAlpha1", styledtext::kBoxAlpha1, 1, 1, L"LX"),
         label(L"Page4W_Clabel13", L"label13", {19, 0, 5.7f, 1}, L"BG end color "),
         colour(L"Page4W_CBoxColor2", styledtext::kBoxColour2, 19, 1, cColour(0.1f, 1, 1)),
         opacity(L"Page4W_CBoxAlpha2", styledtext::kBoxAlpha2, 19, 1, L"LX"),
         check(L"Page4W_direction", counter::kBoxGradientOn, {9.5f, 0, 9, 1}, L"BG gradient", 1),
         style(L"Page4W_CgradStyle1", styledtext::kBoxGradientStyle1, 9.5f, L"style 1", true),
         style(L"Page4W_CgradStyle2", styledtext::kBoxGradientStyle2, 12.5f, L"style 2", false),
         style(L"Page4W_CgradStyle3", styledtext::kBoxGradientStyle3, 15.5f, L"style 3", false),
         slider(L"Page4W_CgradAngle", counter::kBoxGradientAngle, {9.5f, 2, 9, 1}, L"BG gradient angle ",
                {60, -360, 360, 0.1f, 3, 0}, L"LX", L"deg"),
         slider(L"Page4W_CBoxTrimX", styledtext::kBoxTrimX, {9.5f, 3, 4.5f, 1}, L"BG sizeX",
                {0, -800, 9999, 0.1f, 3, 0}),
         slider(L"Page4W_CBoxTrimY", styledtext::kBoxTrimY, {14, 3, 4.5f, 1}, L"BG sizeY", {0, -800, 400, 0.01f, 3, 0}),
         slider(L"Page4W_CBoxMoveX", styledtext::kBoxMoveX, {9.5f, 4, 4.5f, 1}, L"BG posX", {0, -800, 400, 0.1f, 3, 0}),
         slider(L"Page4W_CBoxMoveY", styledtext::kBoxMoveY, {14, 4, 4.5f, 1}, L"BG posY", {0, -800, 400, 0.01f, 3, 0}),
         slider(L"Page4W_Cradius", styledtext::kBoxRadius, {9.5f, 5, 9, 1}, L"BG corner radius",
                {20, 1, 99, 0.01f, 2, 1}),
         label(L"Page4W_Clabel34", L"label34", {28, 0, 8, 1}, L"BG sheen color"),
         colour(L"Page4W_bSheenColor", counter::kBoxSheenColour, 28, 1, cColour(1, 1, 1)),
         check(L"Page4W_CboxGradON", counter::kBoxSheenOn, {37, 0, 5, 1}, L"BG sheen", 0),
         slider(L"Page4W_CboxGradAngle", counter::kBoxSheenAngle, {37, 1, 5, 1}, L"..angle", {90, 0, 360, 0.01f, 3, 0}),
         slider(L"Page4W_CboxGradWid", counter::kBoxSheenWidth, {37, 2, 5, 1}, L"..width", {50, 0, 100, 0.01f, 3, 0}),
         slider(L"Page4W_CboxGradOpac", counter::kBoxSheenOpacity, {37, 3, 5, 1}, L"..opacity",
                {100, 0, 100, 0.1f, 3, 0}),
         // Not "BoxTrimY": this one moves the sheen, not the box.
         slider(L"Page4W_CboxTrimY", counter::kBoxGradientTrimY, {37, 5, 5, 1}, L"..move",
                {0, -100, 100, 0.01f, 3, 0})});
}

void cCounterUI::addStereoPage(LXPage& page)
{
    addRows(page,
            {label(L"Page5W_TextLabel24", L"TextLabel24", {1, 0, 8, 1}, L"- S3D SETTINGS -"),
             slider(L"Page5W_sDisparity", styledtext::kDisparity, {1, 1, 8, 3}, L"disparity",
                    {-5, -30, 10, 0.001f, 2, 1}, L"", L"px."),
             slider(L"Page5W_sSpread", styledtext::kSpread, {1, 4, 8, 1}, L"Z-spread", {-5, -10, 0, 0.01f, 2, 1})});
}

// Laid out like the face sheen page, with the same ranges but its own keys, so the two sheens are
// set independently. It starts with a narrower band, 25 against 50, and has no slider to move it.
void cCounterUI::addOutlineSheenPage(LXPage& page)
{
    addRows(page, {label(L"Page6W_Clabel44", L"label44", {0, 0, 8, 1}, L"text outline sheen color"),
                   colour(L"Page6W_borderSheenColor", counter::kOutlineSheenColour, 0, 1, cColour(1, 1, 1)),
                   check(L"Page6W_CborderGradON", counter::kOutlineSheenOn, {9, 0, 5, 1}, L"outline sheen", 1),
                   slider(L"Page6W_CborderGradAngle", counter::kOutlineSheenAngle, {9, 1, 5, 1}, L".angle",
                          {45, 0, 360, 0.01f, 3, 0}),
                   slider(L"Page6W_CborderGradWid", counter::kOutlineSheenWidth, {9, 2, 5, 1}, L".width",
                          {25, 0, 100, 0.01f, 3, 0}),
                   slider(L"Page6W_CborderGradOpac", counter::kOutlineSheenOpacity, {9, 3, 5, 1}, L".opacity",
                          {100, 0, 100, 0.1f, 3, 0}),
                   slider(L"Page6W_CborderGradReps", counter::kOutlineSheenRepeats, {9, 4, 5, 1}, L".repeat",
                          {5, 1, 50, 0.01f, 2, 2})});
}

// The border does not depend on the box face: the renderer calls for the box drawing when the
// face, the border or the box shadow is on. The width slider stops at 1, so the border is hidden
// by its layer switch and not by a width of 0.
void cCounterUI::addBoxBorderPage(LXPage& page)
{
    addRows(
        page,
        {label(L"Page7W_Clabel10", L"label10", {1, 0, 5.7f, 1}, L"BG border"),
         colour(L"Page7W_CBoxColor3", styledtext::kBoxColour3, 1, 1, cColour(0.55f, 0.35f, 0.25f)),
         opacity(L"Page7W_CBoxAlpha3", styledtext::kBoxAlpha3, 1, 1, L"LX"),
         slider(L"Page7W_CboxLineW", styledtext::kBoxLineWidth, {1, 6, 8, 1}, L"BG border width",
                {2, 1, 25, 0.01f, 2, 1}),
         check(L"Page7W_CBoxBorderGradON", counter::kBoxBorderGradientOn, {9.2f, 0, 8, 1}, L"box border gradient", 1),
         check(L"Page7W_CtBoxLineScale", styledtext::kBoxLineScale, {9.2f, 1, 8, 1}, L"scale border with font", 1)});
}

// Sets the shadow's colour, opacity and type; its place comes from the "Box Shadow" pad made in
// addPads.
void cCounterUI::addBoxShadowPage(LXPage& page)
{
    // The types are listed in the same order as in the text shadow menu but stored under a
    // separate key, so the two shadows can differ.
    addRows(page, {label(L"Page8W_Clabel9", L"label9", {1, 0, 5.7f, 1}, L"BG shadow"),
                   colour(L"Page8W_CBoxShadowColor", styledtext::kBoxShadowColour, 1, 1, cColour(0, 0, 0)),
                   opacity(L"Page8W_CBoxShadowAlpha", styledtext::kBoxShadowAlpha, 1, 1, L"LX"),
                   LXPage::Menu{.control = L"Page8W_CboxShadTypeC",
                                .key = styledtext::kBoxShadowType,
                                .rect = {1, 6, 8, 1},
                                .items = {L"BG shadow hard", L"BG shadow medium", L"BG shadow soft",
                                          L"BG shadow velvet", L"BG shadow ghost"}},
                   LeftJustify{L"Page8W_CboxShadTypeC"}});
}

} // namespace allplugins

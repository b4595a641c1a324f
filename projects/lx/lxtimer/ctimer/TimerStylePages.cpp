// The timer's style pages: the appearance page (drawing quality and smoothing, font, outline and glow widths,
// shadow softness, box adjustment, spacing and "no video"), the box's face, border and shadow pages and the stereo
// page. Places are in the grid of each page's box.
#include "PageRows.h"
#include "StyledTextKeys.h"
#include "TimerKeys.h"
#include "cTimerUI.h"

namespace allplugins {

using namespace pagerows;

namespace {

// Both shadow menus, for the text and for the box, offer this one list. The renderer reads the
// text's choice back as an integer rather than as a word, so the order of the entries carries
// meaning: insert or reorder with care.
const std::vector<std::wstring> kShadowTypes = {L"hard", L"medium", L"soft", L"velvet", L"ghost"};

} // namespace

// Ticking this box makes cTimerRender::onRender call setNoClear(false), so the input picture does
// not stay behind the clock. The key reads the other way round from the caption, and the value is
// inverted at that call.
void cTimerUI::addNoVideo(LXPage& page)
{
    page.toggle(check(L"Page10W_CwithBG", timer::kWithBackground, {38, 0, 4, 1}, L"no video", 0));
}

// Both values count only when the host reports the right eye. render2D then shifts box, shadow and
// text sideways by twice the disparity, and adds the spread in steps: none for the box, half for
// the shadow, all of it for the text.
void cTimerUI::addStereoPage(LXPage& page)
{
    // With the starting values of -5 and -5 the right eye's box moves by -10, its shadow by -12.5
    // and its text by -15, which is what sets the three apart in depth.
    addRows(page,
            {label(L"Page5W_TextLabel24", L"TextLabel24", {0, 0, 8, 1}, L"S3D settings"),
             slider(L"Page5W_sDisparity", styledtext::kDisparity, {0, 1, 8, 3}, L"disparity",
                    {-5, -30, 10, 0.001f, 2, 1}, L"", L"px."),
             slider(L"Page5W_sSpread", styledtext::kSpread, {0, 4, 8, 1}, L"Z-spread", {-5, -10, 0, 0.01f, 2, 1})});
}

// Fills the font block at the left, quality and shadow types from x 20 and the box adjustment from
// x 29. Each row carries its own rectangle, so the order in the list does not decide where a
// control appears. The columns from 13 to 19 are left free for addSpacing.
void cTimerUI::addQualityFontAndBox(LXPage& page, const StringList& families, const StringList& initials)
{
    // The font block's labels stand at x 0, its controls at x 6, one row each.
    auto rowLabel = [](const wchar_t* control, const wchar_t* key, float row, const wchar_t* text) {
        // The label is six units wide and so ends where its control begins. Label and control are
        // tied only by using the same row number: "outline" and its slider both say 4, and moving
        // one means moving the other.
        return label(control, key, {0, row, 6, 1}, text);
    };
    // Outline and glow share this range: they start at 0 and go up to 50. A change here moves the
    // limits of both sliders.
    const Range width{0, 0, 50, 0.01f, 2, 1};
    // The members of a radio group name the group's first radio by its control name, so renaming
    // Page10W_Cquality or Page10W_strength means changing the radios that refer to it. In the box
    // adjustment, width and "pos X" are used by render2D as they are, while height and "pos Y" are
    // percentages of the scaled font height: with a font height of 50, a height of 40 adds 20. The
    // font size itself is relative to a picture 576 lines high, so size 50 becomes 93.75 on 1080
    // lines.
    addRows(
        page,
        {// "fast" draws straight onto the picture, "good" through smoothing layers, smoothed 1 to 4 times.
         radio(L"Page10W_Cquality", styledtext::kQuality, L"quality", {20, 0, 4, 0.7f}, L"fast", true),
         radio(L"Page10W_Cbest", styledtext::kBest, L"Page10W_Cquality", {24, 0, 4, 0.7f}, L"good", false),
         radio(L"Page10W_strength", styledtext::kConvolutionOn1, L"quality", {24, 1, 1, 1}, L"1", true),
         radio(L"Page10W_conv2", styledtext::kConvolutionOn2, L"Page10W_strength", {25, 1, 1, 1}, L"2", false),
         radio(L"Page10W_conv3", styledtext::kConvolutionOn3, L"Page10W_strength", {26, 1, 1, 1}, L"3", false),
         radio(L"Page10W_conv4", styledtext::kConvolutionOn4, L"Page10W_strength", {27, 1, 1, 1}, L"4", false),
         slider(L"Page10W_CBorderWidth", styledtext::kOutlineWidth, {6, 4, 6, 1}, L"", width),
         slider(L"Page10W_CBorderGlow", styledtext::kGlowWidth, {6, 5, 6, 1}, L"", width),
         label(L"Page10W_CShadowLabel1", L"ShadowLabel1", {20, 3, 8, 0.8f}, L"text shadowtype"),
         LXPage::Menu{.control = L"Page10W_shadTypeC",
                      .key = styledtext::kShadowType,
                      .rect = {20, 4, 8, 1},
                      .items = kShadowTypes},
         label(L"Page10W_CBoxShadowLabel1", L"BoxShadowLabel1", {20, 6, 8, 0.8f}, L"box shadowtype"),
         LXPage::Menu{.control = L"Page10W_CboxShadTypeC",
                      .key = styledtext::kBoxShadowType,
                      .rect = {20, 7, 8, 1},
                      .items = kShadowTypes},
         label(L"Page10W_CBoxTrim", L"BoxTrim", {29, 0, 8, 1}, L"box adjustment"),
         slider(L"Page10W_Cradius", styledtext::kBoxRadius, {29, 2, 8, 1}, L"box corner radius",
                {20, 1, 99, 0.01f, 2, 1}),
         slider(L"Page10W_CBoxTrimX", styledtext::kBoxTrimX, {29, 3, 4, 1}, L"width", {0, -800, 9999, 0.1f, 3, 0}),
         slider(L"Page10W_CBoxTrimY", styledtext::kBoxTrimY, {33, 3, 4, 1}, L"height", {0, -800, 400, 0.01f, 3, 0}),
         slider(L"Page10W_CBoxMoveX", styledtext::kBoxMoveX, {29, 4, 4, 1}, L"pos X", {0, -800, 400, 0.1f, 3, 0}),
         slider(L"Page10W_CBoxMoveY", styledtext::kBoxMoveY, {33, 4, 4, 1}, L"pos Y", {0, -800, 400, 0.01f, 3, 0}),
         slider(L"Page10W_CboxLineW", styledtext::kBoxLineWidth, {29, 5, 8, 1}, L"box border size",
                {2, 1, 25, 0.01f, 2, 1}),
         check(L"Page10W_CtBoxLineScale", styledtext::kBoxLineScale, {29, 6, 8, 1}, L" border scale with font", 1),
         LXPage::Menu{.control = L"Page10W_CfontStyle",
                      .key = styledtext::kFontStyle,
                      .rect = {6, 3, 6, 1},
                      .items = {L"Regular", L"Bold", L"Italic", L"BoldItalic", L"Underline", L"Strikeout"}},
         label(L"Page10W_Clabel15", L"label15", {0, 0, 12, 1}, L"-- FONT --"),
         LXPage::Menu{.control = L"Page10W_filterTypeC",
                      .key = styledtext::kFilterType,
                      .rect = {20, 1, 4, 1},
                      .items = {L"FXblur", L"FXshade"}},
         LXPage::Menu{
             .control = L"Page10W_CFontName", .key = timer::kFontName, .rect = {2, 2, 10, 1}, .items = families},
         LXPage::Menu{
             .control = L"Page10W_CFontInitial", .key = timer::kFontInitial, .rect = {0, 1, 2, 1}, .items = initials},
         rowLabel(L"Page10W_Clabel17", L"label17", 2, L"size"),
         slider(L"Page10W_CFontHeight", styledtext::kFontHeight, {6, 2, 6, 1}, L"", {50, 20, 999, 0.1f, 3, 0}),
         rowLabel(L"Page10W_Clabel16", L"label16", 3, L"style"),
         rowLabel(L"Page10W_Clabel18", L"label18", 4, L"outline"),
         rowLabel(L"Page10W_Clabel19", L"label19", 5, L"text glow"),
         rowLabel(L"Page10W_Clabel22", L"label22", 6, L"rotation"),
         slider(L"Page10W_Crotation", timer::kRotation, {6, 6, 6, 1}, L"", {0, -90, 90, 0.01f, 2, 2})});
}

// These controls belong beside the font block, in the columns from x 13 that addQualityFontAndBox
// leaves empty. A control added there must keep clear of x 20, where the quality radios begin.
void cTimerUI::addSpacing(LXPage& page)
{
    // One range serves letters, numbers, dots and spaces. It starts at 0 and reaches below it, so
    // code that uses these values must accept negative spacing.
    const Range spacing{0, -100, 500, 0.1f, 3, 2};
    addRows(page, {check(L"Page10W_CMonospace", styledtext::kMonospace, {13, 0, 6, 1}, L"Monospace", 0),
                   slider(L"Page10W_CcharSpacing", styledtext::kCharSpacing, {13, 1, 6, 1}, L"letters", spacing),
                   slider(L"Page10W_CnumCharSpacing", styledtext::kNumberSpacing, {13, 2, 6, 1}, L"numbers", spacing),
                   slider(L"Page10W_CdotSpacing", styledtext::kDotSpacing, {13, 3, 6, 1}, L"dots", spacing),
                   slider(L"Page10W_CspacSpacing", styledtext::kSpaceSpacing, {13, 4, 6, 1}, L"spaces", spacing)});
}

// Start colour at the left, end colour from x 14 and the gradient's direction, smoothing and style
// between them. Whether the box is drawn is not set here: render2D looks at styledtext::kBoxOn,
// the border's switch and the box shadow's switch.
void cTimerUI::addBoxFacePage(LXPage& page)
{
    // The gradient's direction as a compass of small radios around "x" (no gradient).
    auto compass = [](const wchar_t* control, const wchar_t* key, const wchar_t* group, float x, float y,
                      const wchar_t* caption, bool on, int flag) {
        // One size for all the small radios keeps them a grid step of 1 apart without touching:
        // each is 0.8 wide, which leaves a gap of 0.2.
        return radio(control, key, group, {x, y, 0.8f, 0.8f}, caption, on, flag);
    };
    // "x" sits at 10.6, 2.2 and the four directions lie one unit from it; y grows downwards, so
    // "n" is at 1.2 and "s" at 3.2. Every direction has its own key, and the group makes them
    // exclude each other. The style radios form a second group, in which the first one names
    // itself.
    addRows(page, {label(L"Page4W_Clabel12", L"label12", {0, 0, 5.7f, 1}, L"box color start"),
                   colour(L"Page4W_CBoxColor1", styledtext::kBoxColour1, 0, 1, cColour(1, 1, 0)),
                   opacity(L"Page4W_CBoxAlpha1", styledtext::kBoxAlpha1, 0, 1, L"LX"),
                   label(L"Page4W_Clabel13", L"label13", {14, 0, 5.7f, 1}, L"box color end"),
                   colour(L"Page4W_CBoxColor2", styledtext::kBoxColour2, 14, 1, cColour(0.2f, 0, 0)),
                   opacity(L"Page4W_CBoxAlpha2", styledtext::kBoxAlpha2, 14, 1, L"LX"),
                   label(L"Page4W_Clabel20", L"labe20", {8.2f, 0, 5.6f, 1}, L"gradient direction"),
                   compass(L"Page4W_direction", timer::kBoxGradientOff, L"direction", 10.6f, 2.2f, L"x", true, 0),
                   compass(L"Page4W_N", timer::kBoxGradientNorth, L"Page4W_direction", 10.6f, 1.2f, L"n", false, 0),
                   compass(L"Page4W_S", timer::kBoxGradientSouth, L"Page4W_direction", 10.6f, 3.2f, L"s", false, 0),
                   compass(L"Page4W_W", timer::kBoxGradientWest, L"Page4W_direction", 9.6f, 2.2f, L"w", false, 0),
                   compass(L"Page4W_E", timer::kBoxGradientEast, L"Page4W_direction", 11.6f, 2.2f, L"e", false, 1),
                   check(L"Page4W_Cgamma", timer::kBoxGradientGamma, {9.6f, 4.2f, 2.8f, 0.7f}, L"smooth grad", 0),
                   compass(L"Page4W_CgradStyle1", styledtext::kBoxGradientStyle1, L"Page4W_CgradStyle1", 9.6f, 5, L"1",
                           true, 0),
                   compass(L"Page4W_CgradStyle2", styledtext::kBoxGradientStyle2, L"Page4W_CgradStyle1", 10.6f, 5, L"2",
                           false, 0),
                   compass(L"Page4W_CgradStyle3", styledtext::kBoxGradientStyle3, L"Page4W_CgradStyle1", 11.6f, 5, L"3",
                           false, 0)});
}

// Sets only how the border looks: its colour, its opacity and whether the colour is plain or
// graded. The switch timer::kBoxBorderOn is read by render2D, and the line's width is set with the
// box adjustment in addQualityFontAndBox.
void cTimerUI::addBoxBorderPage(LXPage& page)
{
    // The first radio's group text names no control; the second joins the first.
    addRows(page, {label(L"Page7W_Clabel10", L"label10", {0, 0, 5.7f, 1}, L"box border"),
                   colour(L"Page7W_CBoxColor3", styledtext::kBoxColour3, 0, 1, cColour(0.55f, 0.35f, 0.25f)),
                   opacity(L"Page7W_CBoxAlpha3", styledtext::kBoxAlpha3, 0, 1, L"LX"),
                   radio(L"Page7W_edgeLook1", timer::kBoxEdgeStyle1, L"Page4W_gradStyle1", {9, 0, 8, 1}, L"solid color",
                         true),
                   radio(L"Page7W_edgeLook2", timer::kBoxEdgeStyle2, L"Page7W_edgeLook1", {9, 1, 8, 1},
                         L"auto color-grad", false, 1)});
}

// Sets the colour and opacity of the box's shadow; its softness is the "box shadowtype" menu of
// addQualityFontAndBox.
void cTimerUI::addBoxShadowPage(LXPage& page)
{
    // The shadow is given an opacity of 127, about half of a byte's 255, where the box's face and
    // border pass no value of their own.
    addRows(page, {label(L"Page8W_Clabel9", L"label9", {0, 0, 5.7f, 1}, L"box shadow"),
                   colour(L"Page8W_CBoxShadowColor", styledtext::kBoxShadowColour, 0, 1, cColour(0, 0, 0)),
                   opacity(L"Page8W_CBoxShadowAlpha", styledtext::kBoxShadowAlpha, 0, 1, L"LX", 127)});
}

} // namespace allplugins

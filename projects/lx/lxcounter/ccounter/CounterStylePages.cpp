// The contents of the counter's tab pages: the text layers' colours on the home page, the face and outline
// sheens, the background box with its gradient and sheen, its border and its shadow, and the stereo offset.
// Places are in the grid of each page's box.
#include "PageRows.h"
#include "cCounterUI.h"

namespace allplugins {

using namespace pagerows;

void cCounterUI::addHomePage(LXPage& page)
{
    // A colour column at x: its label, its colour and, right of the label, its opacity.
    auto at = [](float x) { return tplugin::cRect{x, 0, 5.7f, 1}; };
    addRows(
        page,
        {label(L"Page1W_Clabel7", L"label7", at(1), L"text face"),
         colour(L"Page1W_TextColor", L"TextColor", 1, 1, cColour(0.7f, 0.7f, 0.7f)),
         opacity(L"Page1W_CTextAlpha", L"TextAlpha", 1, 0.5f, L"LX"),
         label(L"Page1W_Clabel8", L"label8", at(10), L"text shadow"),
         colour(L"Page1W_CShadowColor", L"ShadowColor", 10, 1, cColour(0, 0, 0)),
         opacity(L"Page1W_CTextShadowAlpha", L"TextShadowAlpha", 10, 1, L"LX"),
         label(L"Page1W_Clabel11", L"label11", at(19), L"text outline"),
         colour(L"Page1W_CBorderColor", L"BorderColor", 19, 1, cColour(0, 0, 0)),
         opacity(L"Page1W_CBorderAlpha", L"BorderAlpha", 19, 1, L""),
         label(L"Page1W_Clabel14", L"label14", at(28), L"text glow"),
         colour(L"Page1W_GlowColor", L"GlowColor", 28, 1, cColour(0.3f, 0.3f, 1)),
         opacity(L"Page1W_CGlowAlpha", L"GlowAlpha", 28, 1, L""),
         LXPage::Menu{.control = L"Page1W_shadTypeC",
                      .key = L"shadType",
                      .rect = {10, 6, 8, 1},
                      .items = {L"text shadow hard", L"text shadow medium", L"text shadow soft", L"text shadow velvet",
                                L"text shadow ghost"}},
         LeftJustify{L"Page1W_shadTypeC"},
         slider(L"Page1W_CBorderWidth", L"BorderWidth", {19, 6, 8, 1}, L"text outline width", {8, 0, 50, 0.01f, 2, 1}),
         slider(L"Page1W_CBorderGlow", L"BorderGlow", {28, 6, 8, 1}, L"text glow width", {0, 0, 50, 0.01f, 2, 1})});
}

void cCounterUI::addFaceSheenPage(LXPage& page)
{
    addRows(page,
            {label(L"Page3W_Clabel45", L"label45", {0, 0, 8, 1}, L"text sheen"),
             colour(L"Page3W_faceGradColor", L"faceGradColor", 0, 1, cColour(1, 1, 1)),
             check(L"Page3W_CfaceGradON", L"faceGradON", {9, 0, 5, 1}, L" text sheen", 1),
             slider(L"Page3W_CfaceGradAngle", L"faceGradAngle", {9, 1, 5, 1}, L"angle", {50, 0, 360, 0.01f, 3, 0}),
             slider(L"Page3W_CfaceGradWid", L"faceGradWid", {9, 2, 5, 1}, L"width", {50, 0, 100, 0.1f, 3, 0}),
             slider(L"Page3W_CfaceGradOpac", L"faceGradOpac", {9, 3, 5, 1}, L"opacity", {100, 0, 100, 0.1f, 3, 0}),
             slider(L"Page3W_CfaceGradReps", L"faceGradReps", {9, 4, 5, 1}, L"repeat", {5, 1, 50, 0.01f, 2, 2}),
             slider(L"Page3W_CfaceTrimY", L"faceTrimY", {9, 5, 5, 1}, L"move", {0, -100, 100, 0.01f, 3, 0})});
}

void cCounterUI::addBoxPage(LXPage& page)
{
    auto style = [](const wchar_t* control, const wchar_t* key, float x, const wchar_t* caption, bool on) {
        return LXPage::Toggle{.control = control,
                              .key = key,
                              .initial = on,
                              .group = L"Page4W_CgradStyle1",
                              .rect = {x, 1, 3, 1},
                              .caption = caption};
    };
    addRows(page,
            {label(L"Page4W_Clabel12", L"label12", {1, 0, 5.7f, 1}, L"BG start color "),
             colour(L"Page4W_CBoxColor1", L"BoxColor1", 1, 1, cColour(0, 0, 0.5f)),
             opacity(L"Page4W_CBoxAlpha1", L"BoxAlpha1", 1, 1, L"LX"),
             label(L"Page4W_Clabel13", L"label13", {19, 0, 5.7f, 1}, L"BG end color "),
             colour(L"Page4W_CBoxColor2", L"BoxColor2", 19, 1, cColour(0.1f, 1, 1)),
             opacity(L"Page4W_CBoxAlpha2", L"BoxAlpha2", 19, 1, L"LX"),
             check(L"Page4W_direction", L"gradON", {9.5f, 0, 9, 1}, L"BG gradient", 1),
             style(L"Page4W_CgradStyle1", L"gradStyle1", 9.5f, L"style 1", true),
             style(L"Page4W_CgradStyle2", L"gradStyle2", 12.5f, L"style 2", false),
             style(L"Page4W_CgradStyle3", L"gradStyle3", 15.5f, L"style 3", false),
             slider(L"Page4W_CgradAngle", L"gradAngle", {9.5f, 2, 9, 1}, L"BG gradient angle ",
                    {60, -360, 360, 0.1f, 3, 0}, L"LX", L"deg"),
             slider(L"Page4W_CBoxTrimX", L"BoxTrimX", {9.5f, 3, 4.5f, 1}, L"BG sizeX", {0, -800, 9999, 0.1f, 3, 0}),
             slider(L"Page4W_CBoxTrimY", L"BoxTrimY", {14, 3, 4.5f, 1}, L"BG sizeY", {0, -800, 400, 0.01f, 3, 0}),
             slider(L"Page4W_CBoxMoveX", L"BoxMoveX", {9.5f, 4, 4.5f, 1}, L"BG posX", {0, -800, 400, 0.1f, 3, 0}),
             slider(L"Page4W_CBoxMoveY", L"BoxMoveY", {14, 4, 4.5f, 1}, L"BG posY", {0, -800, 400, 0.01f, 3, 0}),
             slider(L"Page4W_Cradius", L"radius", {9.5f, 5, 9, 1}, L"BG corner radius", {20, 1, 99, 0.01f, 2, 1}),
             label(L"Page4W_Clabel34", L"label34", {28, 0, 8, 1}, L"BG sheen color"),
             colour(L"Page4W_bSheenColor", L"bSheenColor", 28, 1, cColour(1, 1, 1)),
             check(L"Page4W_CboxGradON", L"boxGradON", {37, 0, 5, 1}, L"BG sheen", 0),
             slider(L"Page4W_CboxGradAngle", L"boxGradAngle", {37, 1, 5, 1}, L"..angle", {90, 0, 360, 0.01f, 3, 0}),
             slider(L"Page4W_CboxGradWid", L"boxGradWid", {37, 2, 5, 1}, L"..width", {50, 0, 100, 0.01f, 3, 0}),
             slider(L"Page4W_CboxGradOpac", L"boxGradOpac", {37, 3, 5, 1}, L"..opacity", {100, 0, 100, 0.1f, 3, 0}),
             // Not "BoxTrimY": this one moves the sheen, not the box.
             slider(L"Page4W_CboxTrimY", L"boxTrimY", {37, 5, 5, 1}, L"..move", {0, -100, 100, 0.01f, 3, 0})});
}

void cCounterUI::addStereoPage(LXPage& page)
{
    addRows(page, {label(L"Page5W_TextLabel24", L"TextLabel24", {1, 0, 8, 1}, L"- S3D SETTINGS -"),
                   slider(L"Page5W_sDisparity", L"disparity", {1, 1, 8, 3}, L"disparity", {-5, -30, 10, 0.001f, 2, 1},
                          L"", L"px."),
                   slider(L"Page5W_sSpread", L"spread", {1, 4, 8, 1}, L"Z-spread", {-5, -10, 0, 0.01f, 2, 1})});
}

void cCounterUI::addOutlineSheenPage(LXPage& page)
{
    addRows(page,
            {label(L"Page6W_Clabel44", L"label44", {0, 0, 8, 1}, L"text outline sheen color"),
             colour(L"Page6W_borderSheenColor", L"borderSheenColor", 0, 1, cColour(1, 1, 1)),
             check(L"Page6W_CborderGradON", L"borderGradON", {9, 0, 5, 1}, L"outline sheen", 1),
             slider(L"Page6W_CborderGradAngle", L"borderGradAngle", {9, 1, 5, 1}, L".angle", {45, 0, 360, 0.01f, 3, 0}),
             slider(L"Page6W_CborderGradWid", L"borderGradWid", {9, 2, 5, 1}, L".width", {25, 0, 100, 0.01f, 3, 0}),
             slider(L"Page6W_CborderGradOpac", L"borderGradOpac", {9, 3, 5, 1}, L".opacity", {100, 0, 100, 0.1f, 3, 0}),
             slider(L"Page6W_CborderGradReps", L"borderGradReps", {9, 4, 5, 1}, L".repeat", {5, 1, 50, 0.01f, 2, 2})});
}

void cCounterUI::addBoxBorderPage(LXPage& page)
{
    addRows(page, {label(L"Page7W_Clabel10", L"label10", {1, 0, 5.7f, 1}, L"BG border"),
                   colour(L"Page7W_CBoxColor3", L"BoxColor3", 1, 1, cColour(0.55f, 0.35f, 0.25f)),
                   opacity(L"Page7W_CBoxAlpha3", L"BoxAlpha3", 1, 1, L"LX"),
                   slider(L"Page7W_CboxLineW", L"boxLineW", {1, 6, 8, 1}, L"BG border width", {2, 1, 25, 0.01f, 2, 1}),
                   check(L"Page7W_CBoxBorderGradON", L"BoxBorderGradON", {9.2f, 0, 8, 1}, L"box border gradient", 1),
                   check(L"Page7W_CtBoxLineScale", L"tBoxLineScale", {9.2f, 1, 8, 1}, L"scale border with font", 1)});
}

void cCounterUI::addBoxShadowPage(LXPage& page)
{
    addRows(page, {label(L"Page8W_Clabel9", L"label9", {1, 0, 5.7f, 1}, L"BG shadow"),
                   colour(L"Page8W_CBoxShadowColor", L"BoxShadowColor", 1, 1, cColour(0, 0, 0)),
                   opacity(L"Page8W_CBoxShadowAlpha", L"BoxShadowAlpha", 1, 1, L"LX"),
                   LXPage::Menu{.control = L"Page8W_CboxShadTypeC",
                                .key = L"boxShadType",
                                .rect = {1, 6, 8, 1},
                                .items = {L"BG shadow hard", L"BG shadow medium", L"BG shadow soft",
                                          L"BG shadow velvet", L"BG shadow ghost"}},
                   LeftJustify{L"Page8W_CboxShadTypeC"}});
}

} // namespace allplugins

/*
 * Builds the pencil sketch's controls, taking the slider limits from PencilKeys.h so that the page
 * and the renderer's own range check stay in step.
 */
#include "cTestBedUI.h"

#include "PencilKeys.h"

namespace allplugins {

void cTestBedUI::addEffectControls(LXPage& page)
{
    // At 0 all nine samples fall on one point, no edge is found and the drawing turns plain white.
    page.slider({.control = L"Page1W_TestBedA",
                 .key = pencil::kLineThickness,
                 .rect = {0, 1, 8, 3},
                 .caption = L"line thickness",
                 .initial = 10,
                 .minimum = pencil::kLineThicknessMinimum,
                 .maximum = pencil::kLineThicknessMaximum,
                 .digits = 3,
                 .decimals = 1,
                 .smallStep = 0.01f,
                 .largeStep = 0.01f});
    // The wash toggle names a page "LX" that no box carries; the host shows no page for it.
    page.toggle({.control = L"Page1W_colWashC",
                 .key = pencil::kColourWash,
                 .page = L"LX",
                 .rect = {9, 1, 8, 1},
                 .caption = L"color wash",
                 .flag = 1});
    // Has an effect only while the wash is on; 100 adds the blurred colour's difference from grey
    // once, 500 five times.
    page.slider({.control = L"Page1W_colStr",
                 .key = pencil::kColourStrength,
                 .rect = {9, 2, 8, 1},
                 .tag = L"anim",
                 .caption = L"colorStrength",
                 .unit = L"%",
                 .initial = 100,
                 .minimum = pencil::kColourStrengthMinimum,
                 .maximum = pencil::kColourStrengthMaximum,
                 .digits = 3,
                 .decimals = 0});
    // 100 leaves the drawing unchanged, while 50 halves each value's distance from 0.62, so white
    // drops from 1.0 to 0.81.
    page.slider({.control = L"Page1W_contrastA",
                 .key = pencil::kContrast,
                 .rect = {9, 3, 8, 1},
                 .tag = L"anim",
                 .caption = L"contrast",
                 .unit = L"%",
                 .initial = 100,
                 .minimum = pencil::kContrastMinimum,
                 .maximum = pencil::kContrastMaximum,
                 .digits = 3,
                 .decimals = 0});
    // Read by the shader only in colored pencil mode, whose toggle sits in the row directly above.
    page.colour({.control = L"Page1W_PencilColor",
                 .key = pencil::kPencilColour,
                 .rect = {22, 1, 7, 4},
                 .initial = cColour(0.0f, 0.0f, 1.0f)});
    // When on, the drawing is first reduced to grey and then tinted; when off, it keeps the
    // picture's own colours where they outshine the strokes.
    page.toggle({.control = L"Page1W_colEnable",
                 .key = pencil::kColouredPencil,
                 .rect = {22, 0, 7, 1},
                 .caption = L"colored pencil"});
}

} // namespace allplugins

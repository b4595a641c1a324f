#pragma once
// The box behind the counter's and the timer's text: a rounded rectangle with a gradient or solid fill, a border
// pen (solid, or the fill's gradient the other way round), a gradient or solid drop shadow, and the styles of the
// page's three gradient radios. Each plug-in reads its own keys into the record, in its own arithmetic (its
// alphas, shadow offset, border width and gradient area are rounded as it always rounded them); the painter
// reads no parameters.
#include "image/RoundedBox.h"
#include "lx2d/Brush.h"
#include "lx2d/Color.h"
#include "lx2d/Geometry.h"

namespace lx2d {
class Graphics;
}

namespace allplugins {

struct TextBox {
    // The box, its drop shadow's offset and the side of its corners' squares.
    int x = 0, y = 0, width = 0, height = 0;
    int shadowDx = 0, shadowDy = 0;
    int corner = 0;
    // What is drawn: the shadow, the fill and the border, each only when on.
    bool shadowOn = false, fillOn = false, borderOn = false;

    // The two colours of the box: the solid fill is the first; the gradient runs from the first to the second,
    // or from the second to the first with fillFromSecond. The border's gradient runs the other way.
    lx2d::Color colour1, colour2;
    bool fillFromSecond = false;
    lx2d::Color borderColour;
    float borderWidth = 0.0f;
    bool gradientFill = false;   // off: the solid fill
    bool borderGradient = false; // off: the border in its own colour
    // The gradient's rectangle and direction (degrees), the border gradient's wrap (the fill tiles) and whether
    // both interpolate in linear light.
    lx2d::Rect gradientArea;
    float gradientAngle = 0.0f;
    lx2d::WrapMode borderWrap = lx2d::WrapModeTile;
    bool gammaCorrection = false;
    // The page's gradient styles: 1 runs both gradients from the first colour again, 2 makes them bell-shaped,
    // 3 triangular (the border's bell-shaped with borderBellInStyle3).
    bool style1 = false, style2 = false, style3 = false;
    bool borderBellInStyle3 = false;
    // A sheen band across the fill: the first colour all across but for a narrow peak of the second in the
    // middle, sheenWidth percent of a fifth of the gradient to either side.
    bool sheenBand = false;
    int sheenWidth = 0;

    // The shadow: a gradient from shadowFrom to shadowTo laid out on the gradient's rectangle (stretched to its
    // proportions), or shadowFrom alone; drawn at shadowScale resolution (the softer, the lower). A solid shadow
    // is kept in shadowStore when given.
    bool shadowGradient = false;
    lx2d::Color shadowFrom, shadowTo;
    float shadowScale = 1.0f;
    BoxShadowStore* shadowStore = nullptr;
};

// Draws the box onto `graphics` (source-over, anti-aliased). Returns whether its shadow had to be drawn at a lower
// resolution than asked.
bool drawTextBox(lx2d::Graphics& graphics, const TextBox& box);

} // namespace allplugins

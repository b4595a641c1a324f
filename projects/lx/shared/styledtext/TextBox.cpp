/*
 * Turns a box record into brushes and a pen for the length of one call and passes them to
 * drawRoundedBox, which does the drawing. Both gradients, both solid brushes and the pen are built
 * whatever the flags say; the flags then pick which fill and shadow brush go along. The style
 * blocks are separate tests, not alternatives, so several can act on the same two gradients, in
 * the order written.
 */
#include "TextBox.h"

#include "lx2d/Graphics.h"
#include "lx2d/LinearGradientBrush.h"
#include "lx2d/Pen.h"

namespace allplugins {

bool drawTextBox(lx2d::Graphics& graphics, const TextBox& box)
{
    graphics.SetCompositingMode(lx2d::CompositingModeSourceOver);
    graphics.SetSmoothingMode(lx2d::SmoothingModeAntiAlias);

    // The border takes these two swapped: with fillFromSecond the fill runs from colour2 to
    // colour1 and the border from colour1 to colour2.
    const lx2d::Color& first = box.fillFromSecond ? box.colour2 : box.colour1;
    const lx2d::Color& second = box.fillFromSecond ? box.colour1 : box.colour2;
    lx2d::LinearGradientBrush fill(box.gradientArea, first, second, box.gradientAngle, false);
    fill.SetWrapMode(lx2d::WrapModeTile);
    fill.SetGammaCorrection(box.gammaCorrection);
    lx2d::LinearGradientBrush border(box.gradientArea, second, first, box.gradientAngle, false);
    border.SetWrapMode(box.borderWrap);
    border.SetGammaCorrection(box.gammaCorrection);

    // Sets the colours from the record again, not from the swapped pair, so with style1 on
    // fillFromSecond no longer changes either gradient.
    if (box.style1) {
        fill.SetLinearColors(box.colour1, box.colour2);
        border.SetLinearColors(box.colour2, box.colour1);
    }
    if (box.style2) {
        fill.SetBlendBellShape(0.5f, 1.0f);
        border.SetBlendBellShape(0.5f, 1.0f);
    }
    if (box.style3) {
        fill.SetBlendTriangularShape(0.5f, 1.0f);
        if (box.borderBellInStyle3)
            border.SetBlendBellShape(0.5f, 1.0f);
        else
            border.SetBlendTriangularShape(0.5f, 1.0f);
    }
    if (box.sheenBand) {
        // A sheenWidth of 50 gives s = 0.2 and positions 0, 0.3, 0.5, 0.7, 1. The positions stay
        // in ascending order for widths from 0 to 125, where s reaches 0.5.
        const float s = static_cast<float>(box.sheenWidth) / 100.0f * 0.4f;
        const float factors[] = {0.0f, 0.05f, 1.0f, 0.05f, 0.0f};
        const float positions[] = {0.0f, 0.5f - s, 0.5f, 0.5f + s, 1.0f};
        fill.SetBlend(factors, positions, 5);
    }

    lx2d::LinearGradientBrush shadowGradient(box.gradientArea, box.shadowFrom, box.shadowTo, box.gradientAngle, true);
    shadowGradient.SetWrapMode(lx2d::WrapModeTile);
    const lx2d::SolidBrush shadowSolid(box.shadowFrom);
    const lx2d::SolidBrush solid(box.colour1);
    lx2d::Pen pen(box.borderColour, box.borderWidth);
    if (box.borderGradient)
        pen.SetBrush(&border);

    // The casts give both branches of each choice the common type Brush*, without which the
    // conditional would not compile.
    return drawRoundedBox(graphics, box.x, box.y, box.width, box.height, box.shadowDx, box.shadowDy, box.corner,
                          box.shadowScale,
                          box.shadowGradient ? static_cast<const lx2d::Brush*>(&shadowGradient) : &shadowSolid,
                          box.gradientFill ? static_cast<const lx2d::Brush*>(&fill) : &solid, &pen, box.shadowOn,
                          box.fillOn, box.borderOn, box.shadowStore);
}

} // namespace allplugins

/*
 * Fills one ellipse or rectangle on a surface, in plain white or with a path gradient. The checks
 * come before any drawing, so a refused call changes nothing.
 */
#include "BlurFaceMask.h"

#include "image/LXGraphics.h"
#include "lx2d/Brush.h"
#include "lx2d/Graphics.h"
#include "lx2d/GraphicsPath.h"
#include "lx2d/PathGradientBrush.h"

namespace allplugins {

void paintBlurFaceMask(LXGraphics& surface, int shape, const BlurFaceGeometry& geometry)
{
    const int width = geometry.shapeWidth();
    const int height = geometry.shapeHeight();
    if ((shape != 0 && shape != 1) || width <= 0 || height <= 0)
        return;
    lx2d::Graphics* graphics = surface.getGraphics();
    if (!graphics)
        return;

    lx2d::GraphicsPath path(lx2d::FillModeAlternate);
    const lx2d::RectF bounds(3.0f, 6.0f, static_cast<float>(width), static_cast<float>(height));
    if (shape == 1)
        path.AddRectangle(bounds);
    else
        path.AddEllipse(bounds);

    const lx2d::Color white(0xFFFFFFFFu);
    if (geometry.inner >= 1.0f) {
        // No rim: a gradient squeezed into no width has nothing to show.
        const lx2d::SolidBrush solid(white);
        graphics->FillPath(&solid, &path);
        return;
    }
    lx2d::PathGradientBrush brush(&path);
    brush.SetCenterPoint(
        lx2d::PointF(static_cast<float>(geometry.width() / 2), static_cast<float>(geometry.height() / 2)));
    brush.SetCenterColor(white);
    const lx2d::Color black(0xFF000000u);
    int count = 1;
    // One colour serves the whole outline; count goes by pointer because the call also writes to
    // it.
    brush.SetSurroundColors(&black, &count);
    brush.SetGammaCorrection(false);
    // Sizes the white core: with inner 0.5, a shape 200 wide has a core 100 wide, and the fall to
    // black fills the rest.
    brush.SetFocusScales(geometry.inner, geometry.inner);
    graphics->FillPath(&brush, &path);
}

} // namespace allplugins

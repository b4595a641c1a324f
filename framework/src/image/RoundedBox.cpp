#include "image/RoundedBox.h"

#include <algorithm>

#include "image/LXGraphics.h"
#include "lx2d/Graphics.h"
#include "lx2d/GraphicsPath.h"

namespace allplugins {

namespace {

constexpr int kShadowMargin = 100;

// Returns whether the surface had to be made smaller than `scale` asks.
bool drawShadow(lx2d::Graphics& graphics, const lx2d::GraphicsPath& box, int x, int y, int width, int height, int dx,
                int dy, float scale, const lx2d::Brush& brush)
{
    const int surfaceWidth = width + 2 * kShadowMargin, surfaceHeight = height + 2 * kShadowMargin;
    const float fitted = layerScaleWithinLimit(surfaceWidth, surfaceHeight, scale);
    LXGraphics surface(surfaceWidth, surfaceHeight, fitted, fitted);
    lx2d::Graphics* g = surface.getGraphics();
    g->Clear(lx2d::Color(0));
    surface.setGreyscaleOpacity(false, 1.0f);
    // The box lands at (100, 100) in the surface's nominal coordinates.
    g->TranslateTransform(static_cast<float>(kShadowMargin - x), static_cast<float>(kShadowMargin - y),
                          lx2d::MatrixOrderPrepend);
    g->FillPath(&brush, &box);

    surface.boxBlur(false);
    surface.drawTo(graphics, x + dx - kShadowMargin, y + dy - kShadowMargin, true);
    return fitted < scale;
}

} // namespace

bool drawRoundedBox(lx2d::Graphics& graphics, int x, int y, int width, int height, int dx, int dy, int corner,
                    float scale, const lx2d::Brush* shadowBrush, const lx2d::Brush* fillBrush, const lx2d::Pen* pen,
                    bool shadow, bool fill, bool outline)
{
    const int t = std::max(1, std::min(corner, height));
    lx2d::GraphicsPath box(lx2d::FillModeAlternate);
    box.AddArc(x, y, t, t, 180.0f, 90.0f);
    box.AddArc(x + width - t, y, t, t, 270.0f, 90.0f);
    box.AddArc(x + width - t, y + height - t, t, t, 0.0f, 90.0f);
    box.AddArc(x, y + height - t, t, t, 90.0f, 90.0f);
    box.CloseFigure();

    bool lowered = false;
    if (shadow && shadowBrush)
        lowered = drawShadow(graphics, box, x, y, width, height, dx, dy, scale, *shadowBrush);
    if (fill && fillBrush)
        graphics.FillPath(fillBrush, &box);
    if (outline && pen)
        graphics.DrawPath(pen, &box);
    return lowered;
}

} // namespace allplugins

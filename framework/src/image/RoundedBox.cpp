#include "image/RoundedBox.h"

#include <algorithm>

#include "image/LXGraphics.h"
#include "lx2d/Brush.h"
#include "lx2d/Graphics.h"
#include "lx2d/GraphicsPath.h"

namespace allplugins {

namespace {

constexpr int kShadowMargin = 100;

// The blurred surface is stretched back over the box and its margins in bands of rows on the host's workers: at
// 1920x1080 a timer's boxed clock spent about a quarter of its process drawing it back on the render thread.
void drawShadowBack(lx2d::Graphics& graphics, const LXGraphics& surface, int left, int top)
{
    drawBackInBands(graphics, {{&surface, left, top, surface.opacity()}});
}

// Returns whether the surface had to be made smaller than `scale` asks.
bool drawShadow(lx2d::Graphics& graphics, const lx2d::GraphicsPath& box, int x, int y, int width, int height,
                int corner, int dx, int dy, float scale, const lx2d::Brush& brush, BoxShadowStore* kept)
{
    const int surfaceWidth = width + 2 * kShadowMargin, surfaceHeight = height + 2 * kShadowMargin;
    const float fitted = layerScaleWithinLimit(surfaceWidth, surfaceHeight, scale);
    const int left = x + dx - kShadowMargin, top = y + dy - kShadowMargin;

    lx2d::Color colour;
    const bool keepable = kept && brush.GetType() == lx2d::BrushTypeSolidColor &&
                          static_cast<const lx2d::SolidBrush&>(brush).GetColor(&colour) == lx2d::Ok;
    const BoxShadowStore::Key key{x, y, width, height, corner, scale, colour.GetValue()};
    if (keepable && kept->surface && kept->key == key) {
        drawShadowBack(graphics, *kept->surface, left, top);
        return fitted < scale;
    }

    auto surface = std::make_unique<LXGraphics>(surfaceWidth, surfaceHeight, fitted, fitted);
    lx2d::Graphics* g = surface->getGraphics();
    g->Clear(lx2d::Color(0));
    surface->setGreyscaleOpacity(false, 1.0f);
    // The box lands at (100, 100) in the surface's nominal coordinates.
    g->TranslateTransform(static_cast<float>(kShadowMargin - x), static_cast<float>(kShadowMargin - y),
                          lx2d::MatrixOrderPrepend);
    g->FillPath(&brush, &box);

    surface->boxBlur(false);
    drawShadowBack(graphics, *surface, left, top);
    if (keepable) {
        kept->key = key;
        kept->surface = std::move(surface);
    }
    return fitted < scale;
}

} // namespace

bool drawRoundedBox(lx2d::Graphics& graphics, int x, int y, int width, int height, int dx, int dy, int corner,
                    float scale, const lx2d::Brush* shadowBrush, const lx2d::Brush* fillBrush, const lx2d::Pen* pen,
                    bool shadow, bool fill, bool outline, BoxShadowStore* kept)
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
        lowered = drawShadow(graphics, box, x, y, width, height, corner, dx, dy, scale, *shadowBrush, kept);
    if (fill && fillBrush)
        graphics.FillPath(fillBrush, &box);
    if (outline && pen)
        graphics.DrawPath(pen, &box);
    return lowered;
}

} // namespace allplugins

#include "image/RoundedBox.h"

#include <algorithm>

#include "helpers/NumberConversions.h"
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
    // Worked out in double and held within int: a box from values far outside their sliders can lie at the end
    // of the range, where adding the margins would overflow.
    const int surfaceWidth = truncToInt(width + 2.0 * kShadowMargin);
    const int surfaceHeight = truncToInt(height + 2.0 * kShadowMargin);
    const float fitted = layerScaleWithinLimit(surfaceWidth, surfaceHeight, scale);
    const int left = truncToInt(static_cast<double>(x) + dx - kShadowMargin);
    const int top = truncToInt(static_cast<double>(y) + dy - kShadowMargin);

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
    g->TranslateTransform(static_cast<float>(kShadowMargin - static_cast<double>(x)),
                          static_cast<float>(kShadowMargin - static_cast<double>(y)), lx2d::MatrixOrderPrepend);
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
    // The far corners' squares in double: the sums can lie beyond int, never beyond float.
    const float left = static_cast<float>(x), top = static_cast<float>(y), side = static_cast<float>(t);
    const float right = static_cast<float>(static_cast<double>(x) + width - t);
    const float bottom = static_cast<float>(static_cast<double>(y) + height - t);
    box.AddArc(left, top, side, side, 180.0f, 90.0f);
    box.AddArc(right, top, side, side, 270.0f, 90.0f);
    box.AddArc(right, bottom, side, side, 0.0f, 90.0f);
    box.AddArc(left, bottom, side, side, 90.0f, 90.0f);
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

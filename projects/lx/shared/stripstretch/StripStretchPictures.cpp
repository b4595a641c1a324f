/*
 * Paints a small illustration in layers, back to front: background and rim, sky and ground, a tint
 * on the protected strip, the cut lines, then the figure. The strip positions come from
 * stripEdges, rescaled by shownEdges, so a change to that calculation shows up here too.
 * stripStretchPicture creates the bitmap and drives the helpers, which draw on the Graphics it
 * hands them.
 */
#include "StripStretchPictures.h"

#include "StripLayout.h"
#include "lx2d/Bitmap.h"
#include "lx2d/Brush.h"
#include "lx2d/Graphics.h"
#include "lx2d/GraphicsPath.h"
#include "lx2d/LinearGradientBrush.h"
#include "lx2d/Pen.h"

namespace allplugins {

namespace {
using lx2d::Color;
using lx2d::PointF;
using lx2d::RectF;

// The picture inside its frame.
constexpr float kInnerLeft = 8.0f;
constexpr float kInnerTop = 8.0f;
constexpr float kInnerWidth = kStripPictureWidth - 16.0f;
constexpr float kInnerHeight = kStripPictureHeight - 16.0f;
// 8 + 104 x 0.68 puts the horizon at 78.72, with about 33 pixels of ground below it.
constexpr float kHorizon = kInnerTop + kInnerHeight * 0.68f;

// A stretch of this amount with the Stretch growth shows strips widening clearly towards the
// sides without the outermost ones taking the whole picture.
constexpr float kShownAmount = 0.6f;

void drawFrame(lx2d::Graphics& g)
{
    g.Clear(Color(0xFF, 0x30, 0x33, 0x38));
    lx2d::Pen rim(Color(0xFF, 0x8A, 0x90, 0x9A), 1.0f);
    g.DrawRectangle(&rim, kInnerLeft - 2.5f, kInnerTop - 2.5f, kInnerWidth + 4.0f, kInnerHeight + 4.0f);
}

void drawScene(lx2d::Graphics& g)
{
    // The gradient line covers exactly the height of the sky rectangle, in picture coordinates, so
    // the end colours fall on its top and on the horizon.
    lx2d::LinearGradientBrush sky(PointF(0.0f, kInnerTop), PointF(0.0f, kHorizon), Color(0xFF, 0x2C, 0x5F, 0xA8),
                                  Color(0xFF, 0xA8, 0xCC, 0xEE));
    g.FillRectangle(&sky, kInnerLeft, kInnerTop, kInnerWidth, kHorizon - kInnerTop);
    lx2d::LinearGradientBrush ground(PointF(0.0f, kHorizon), PointF(0.0f, kInnerTop + kInnerHeight),
                                     Color(0xFF, 0x5E, 0x8C, 0x3A), Color(0xFF, 0x2E, 0x4F, 0x1C));
    g.FillRectangle(&ground, kInnerLeft, kHorizon, kInnerWidth, kInnerTop + kInnerHeight - kHorizon);
}

// The strip edges of the shown stretch, scaled back so that the outer edges meet the frame.
std::array<float, kStripCount + 1> shownEdges(int protectedStrip)
{
    StripLayout layout;
    layout.growth = growthTable(1.5, 0.5);
    layout.protectedStrip = protectedStrip;
    layout.leftAmount = layout.rightAmount = kShownAmount;
    auto edges = stripEdges(layout, kInnerWidth);
    // The outer values are copied before the loop overwrites them. For strip 9 the edges run from
    // about -11.2 to 201, a span of 212.2, so every strip shrinks by 184/212.2 and the protected
    // one goes from 9.2 to about 8 pixels wide.
    const float first = edges.front();
    const float span = edges.back() - first;
    for (float& edge : edges)
        edge = kInnerLeft + (edge - first) * kInnerWidth / span;
    return edges;
}

void drawFigure(lx2d::Graphics& g, float centreX)
{
    const float feet = kHorizon + 14.0f;
    const Color skin(0xFF, 0xF2, 0xC0, 0x8E);
    const Color coat(0xFF, 0xC8, 0x3A, 0x2A);
    const Color trousers(0xFF, 0x2A, 0x2E, 0x48);
    // The parts meet from the feet up: the coat, drawn after the legs, covers their top pixel, and
    // the head ends where the coat begins.
    lx2d::SolidBrush legs(trousers);
    g.FillRectangle(&legs, centreX - 5.0f, feet - 20.0f, 4.0f, 20.0f);
    g.FillRectangle(&legs, centreX + 1.0f, feet - 20.0f, 4.0f, 20.0f);
    lx2d::SolidBrush body(coat);
    g.FillRectangle(&body, centreX - 7.0f, feet - 42.0f, 14.0f, 23.0f);
    g.FillRectangle(&body, centreX - 10.0f, feet - 41.0f, 3.0f, 16.0f);
    g.FillRectangle(&body, centreX + 7.0f, feet - 41.0f, 3.0f, 16.0f);
    lx2d::SolidBrush head(skin);
    g.FillEllipse(&head, centreX - 6.0f, feet - 55.0f, 12.0f, 13.0f);
}
} // namespace

lx2d::Bitmap* stripStretchPicture(int protectedStrip)
{
    auto* picture = new lx2d::Bitmap(kStripPictureWidth, kStripPictureHeight, lx2d::PixelFormat32bppARGB);
    lx2d::Graphics g(picture);
    g.SetSmoothingMode(lx2d::SmoothingModeAntiAlias);
    drawFrame(g);
    drawScene(g);

    const auto edges = shownEdges(protectedStrip);
    const float left = edges[static_cast<size_t>(protectedStrip)];
    const float right = edges[static_cast<size_t>(protectedStrip + 1)];
    // The protected strip, lit: its width is what the stretch keeps.
    lx2d::SolidBrush lit(Color(0x50, 0xFF, 0xE4, 0x60));
    // The tint's alpha of 0x50 (80 of 255) leaves the scene visible beneath it; being drawn before
    // the lines, it does not colour them.
    g.FillRectangle(&lit, left, kInnerTop, right - left, kInnerHeight);
    lx2d::Pen line(Color(0xE6, 0xFF, 0xFF, 0xFF), 1.0f);
    for (const float x : edges)
        g.DrawLine(&line, x, kInnerTop, x, kInnerTop + kInnerHeight);
    // The figure stands in front of the cuts.
    drawFigure(g, (left + right) / 2.0f);
    return picture;
}

} // namespace allplugins

/*
 * Draws simple shapes, text and pictures straight into the caller's four-byte-per-pixel raster.
 * Each call except fill wraps the raster in a short-lived Surface and draws through lx2d, which is
 * started by the painter's constructor and shut down by its destructor; fill writes the bytes
 * itself. Empty and sixteen-bit rasters are left untouched.
 */
#include "lxhost/WidgetPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <lx2d/lx2d.h>

namespace lxhost {

namespace {
// Components may lie outside 0..1, and without the clamp they would wrap in the cast: 1.2 gives
// 255, and 0.5 gives 127.5, rounded to 128.
uint8_t byteOf(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

lx2d::Color colourOf(const torvane::cColour& c)
{
    // toRGB is not const, so it runs on a copy.
    torvane::cColour rgb = c;
    rgb.toRGB();
    return lx2d::Color(byteOf(rgb.alpha()), byteOf(rgb.red()), byteOf(rgb.green()), byteOf(rgb.blue()));
}

// The raster seen as a bitmap of the 2-D layer (no copy).
struct Surface {
    // Must stay declared before graphics: members are built in declaration order, and graphics
    // takes this bitmap's address. The raster has to outlive both, as they draw in its memory.
    lx2d::Bitmap bitmap;
    lx2d::Graphics graphics;
    explicit Surface(Picture& raster)
        : bitmap(raster.width(), raster.height(), raster.pitch(), lx2d::PixelFormat32bppARGB, raster.bytes()),
          graphics(&bitmap)
    {
        graphics.SetSmoothingMode(lx2d::SmoothingModeAntiAlias);
    }
};

bool usable(const Picture& raster) { return !raster.empty() && !raster.isSixteenBit(); }
} // namespace

WidgetPainter::WidgetPainter() { lx2d::startup(&m_Token); }
WidgetPainter::~WidgetPainter() { lx2d::shutdown(m_Token); }

void WidgetPainter::point(Picture& raster, const tplugin::cPoint& p, const torvane::cColour& colour)
{
    if (!usable(raster))
        return;
    Surface s(raster);
    lx2d::SolidBrush brush(colourOf(colour));
    // Flooring picks one whole-pixel square: (10.7, 3.2) fills from (10, 3) to (11, 4), and -0.5
    // goes to -1, not 0.
    s.graphics.FillRectangle(&brush, std::floor(p.x), std::floor(p.y), 1.0f, 1.0f);
}

void WidgetPainter::line(Picture& raster, const tplugin::cPoint& a, const tplugin::cPoint& b,
                         const torvane::cColour& colour)
{
    if (!usable(raster))
        return;
    Surface s(raster);
    lx2d::Pen pen(colourOf(colour), 1.0f);
    s.graphics.DrawLine(&pen, a.x, a.y, b.x, b.y);
}

void WidgetPainter::ellipse(Picture& raster, const tplugin::cPoint& c, float radius, const torvane::cColour* fill,
                            const torvane::cColour* outline)
{
    if (!usable(raster) || radius <= 0.0f)
        return;
    Surface s(raster);
    if (fill) {
        lx2d::SolidBrush brush(colourOf(*fill));
        // The layer takes a bounding box, so centre (50, 40) with radius 10 becomes corner (40,
        // 30) and size 20 by 20.
        s.graphics.FillEllipse(&brush, c.x - radius, c.y - radius, 2 * radius, 2 * radius);
    }
    // Drawn after the fill, which would otherwise cover the inner half of the line.
    if (outline) {
        lx2d::Pen pen(colourOf(*outline), 1.0f);
        s.graphics.DrawEllipse(&pen, c.x - radius, c.y - radius, 2 * radius, 2 * radius);
    }
}

void WidgetPainter::polygon(Picture& raster, const tplugin::cPoint* points, int count, const torvane::cColour* fill,
                            const torvane::cColour* outline)
{
    // This also turns away a negative count before points is read.
    if (!usable(raster) || count < 2)
        return;
    Surface s(raster);
    std::vector<lx2d::PointF> pts;
    for (int i = 0; i < count; ++i)
        pts.emplace_back(points[i].x, points[i].y);
    if (fill) {
        lx2d::SolidBrush brush(colourOf(*fill));
        s.graphics.FillPolygon(&brush, pts.data(), count);
    }
    if (outline) {
        lx2d::Pen pen(colourOf(*outline), 1.0f);
        s.graphics.DrawPolygon(&pen, pts.data(), count);
    }
}

void WidgetPainter::rectangle(Picture& raster, float x, float y, float w, float h, const torvane::cColour& outline)
{
    if (!usable(raster))
        return;
    Surface s(raster);
    lx2d::Pen pen(colourOf(outline), 1.0f);
    s.graphics.DrawRectangle(&pen, x, y, w, h);
}

void WidgetPainter::text(Picture& raster, int x, int y, int, int, const std::wstring& text)
{
    if (!usable(raster) || text.empty())
        return;
    Surface s(raster);
    lx2d::Font font(lx2d::FontFamily::GenericSansSerif(), 12.0f, lx2d::FontStyleRegular, lx2d::UnitPixel);
    // Without a usable sans-serif font the call draws nothing.
    if (!font.IsAvailable())
        return;
    lx2d::SolidBrush brush(lx2d::Color(255, 255, 255));
    s.graphics.DrawString(text.c_str(), static_cast<int>(text.size()), &font,
                          lx2d::PointF(static_cast<float>(x), static_cast<float>(y)), &brush);
}

void WidgetPainter::picture(Picture& raster, int x, int y, int w, int h, const Picture& picture)
{
    if (!usable(raster) || picture.empty() || picture.isSixteenBit() || w <= 0 || h <= 0)
        return;
    Surface s(raster);
    Picture copy = picture; // the layer's bitmap wants writable memory
    lx2d::Bitmap source(copy.width(), copy.height(), copy.pitch(), lx2d::PixelFormat32bppARGB, copy.bytes());
    // The whole source is stretched to w by h without keeping its proportions: 100 by 50 drawn
    // into 200 by 200 doubles in width and quadruples in height.
    s.graphics.DrawImage(&source, lx2d::RectF(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                                              static_cast<float>(h)));
}

// Replaces every pixel, alpha included, instead of blending, so a translucent colour leaves a
// translucent raster.
void WidgetPainter::fill(Picture& raster, const torvane::cColour& colour)
{
    if (raster.empty() || raster.isSixteenBit())
        return;
    auto byteOf = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    torvane::cColour rgb = colour;
    rgb.toRGB();
    // A 32-bit ARGB pixel lies in little-endian memory as blue, green, red, alpha; opaque red is
    // 0, 0, 255, 255.
    const uint8_t bgra[4] = {byteOf(rgb.blue()), byteOf(rgb.green()), byteOf(rgb.red()), byteOf(rgb.alpha())};
    for (int y = 0; y < raster.height(); ++y) {
        // Asking for each row's start avoids assuming that the pitch equals width times 4.
        uint8_t* row = raster.row8(y);
        for (int x = 0; x < raster.width(); ++x)
            std::copy(bgra, bgra + 4, row + x * 4);
    }
}

} // namespace lxhost

#pragma once
// Draws the widget operations into a 32-bit ARGB raster (blue first in memory, straight
// alpha) through the 2-D layer. Lines, outlines and dots are one pixel wide; text is a
// 12-pixel sans face in white; a picture path draws the picture scaled into the rect.
#include <cstdint>
#include <string>

#include "lxhost/Picture.h"
#include "torvane/cColour.h"
#include "tplugin/Geometry.h"

namespace lxhost {

class WidgetPainter {
public:
    WidgetPainter();
    ~WidgetPainter();
    WidgetPainter(const WidgetPainter&) = delete;
    WidgetPainter& operator=(const WidgetPainter&) = delete;

    void fill(Picture& raster, const torvane::cColour& colour);
    void point(Picture& raster, const tplugin::cPoint& p, const torvane::cColour& colour);
    void line(Picture& raster, const tplugin::cPoint& a, const tplugin::cPoint& b, const torvane::cColour& colour);
    void ellipse(Picture& raster, const tplugin::cPoint& centre, float radius, const torvane::cColour* fill,
                 const torvane::cColour* outline);
    void polygon(Picture& raster, const tplugin::cPoint* points, int count, const torvane::cColour* fill,
                 const torvane::cColour* outline);
    void rectangle(Picture& raster, float x, float y, float w, float h, const torvane::cColour& outline);
    void text(Picture& raster, int x, int y, int w, int h, const std::wstring& text);
    void picture(Picture& raster, int x, int y, int w, int h, const Picture& picture);

private:
    uintptr_t m_Token = 0;
};

} // namespace lxhost

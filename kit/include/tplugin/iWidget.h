#pragma once
#include <string>

#include "torvane/Export.h"
#include "torvane/cColour.h"
#include "torvane/cPtr.h"
#include "tplugin/Geometry.h"
#include "tplugin/iImage.h"

namespace tplugin {
using torvane::cColour;
using torvane::cPtr;

// A drawing surface of the host: the monitor overlay or a page box. Points are in its
// pixels. A drawing starts with clear and is shown by update.
class TORVANE_API iWidget {
public:
    virtual ~iWidget();
    virtual void clear(bool first, bool second) = 0;
    virtual void update() = 0;
    virtual void drawPoint(const cPoint& point, const cColour& colour) = 0;
    virtual void drawLine(const cPoint& from, const cPoint& to, const cColour& colour) = 0;
    virtual void drawCircle(const cPoint& centre, float radius, const cColour& fill, const cColour& outline) = 0;
    virtual void drawDot(const cPoint& centre, float radius, const cColour& colour) = 0;
    virtual void drawQuad(const cPoint& a, const cPoint& b, const cPoint& c, const cPoint& d,
                          const cColour& colour) = 0;
    virtual void drawTriangle(const cPoint& a, const cPoint& b, const cPoint& c, const cColour& fill,
                              const cColour& outline) = 0;
    virtual void fillTriangle(const cPoint& a, const cPoint& b, const cPoint& c, const cColour& colour) = 0;
    virtual void drawRect(float x, float y, float width, float height, const cColour& colour) = 0;
    // Draws a text, or the picture found at a picture path, into the rectangle.
    virtual void drawText(int x, int y, int width, int height, const std::wstring& text) = 0;
    virtual void getSize(int& width, int& height) = 0;
    // The surface's pixels as 32-bit ARGB (straight alpha, blue first in memory), or null.
    virtual cPtr<iImage> getImage() = 0;
};

} // namespace tplugin

#pragma once
// A drawing surface of the host: a page box or the monitor overlay. It keeps real 32-bit
// ARGB pixels (blue first in memory, straight alpha) and a record of the drawing calls
// since the last clear. clear() starts a drawing (the box's colour, or transparent for the
// overlay); update() shows it, which here counts it.
//
// Left open by the interface and chosen here: drawQuad and drawRect draw outlines;
// drawTriangle fills with its first colour and outlines with its second; drawDot is a
// circle line; drawText given the path of a picture file draws that picture scaled into
// the rectangle (a plug-in's "\" separators are taken as "/"), any other text is written.
#include "lxhost/KitTypes.h"
#include <mutex>
#include <string>
#include <vector>

#include "lxhost/DrawCall.h"
#include "lxhost/Picture.h"
#include "lxhost/WidgetPainter.h"
#include "torvane/cRefCount.h"
#include "tplugin/iWidget.h"

namespace lxhost {

class HostWidget : public tplugin::iWidget, public torvane::cRefCount {
public:
    HostWidget(std::wstring name, int width, int height, const torvane::cColour& background);

    void clear(bool first, bool second) override;
    void update() override;
    void drawPoint(const tplugin::cPoint& point, const torvane::cColour& colour) override;
    void drawLine(const tplugin::cPoint& from, const tplugin::cPoint& to, const torvane::cColour& colour) override;
    void drawCircle(const tplugin::cPoint& centre, float radius, const torvane::cColour& fill,
                    const torvane::cColour& outline) override;
    void drawDot(const tplugin::cPoint& centre, float radius, const torvane::cColour& colour) override;
    void drawQuad(const tplugin::cPoint& a, const tplugin::cPoint& b, const tplugin::cPoint& c,
                  const tplugin::cPoint& d, const torvane::cColour& colour) override;
    void drawTriangle(const tplugin::cPoint& a, const tplugin::cPoint& b, const tplugin::cPoint& c,
                      const torvane::cColour& fill, const torvane::cColour& outline) override;
    void fillTriangle(const tplugin::cPoint& a, const tplugin::cPoint& b, const tplugin::cPoint& c,
                      const torvane::cColour& colour) override;
    void drawRect(float x, float y, float width, float height, const torvane::cColour& colour) override;
    void drawText(int x, int y, int width, int height, const std::wstring& text) override;
    void getSize(int& width, int& height) override;
    cPtr<tplugin::iImage> getImage() override;

    const std::wstring& name() const { return m_Name; }
    std::vector<DrawCall> calls() const;
    int clearCount() const;
    int updateCount() const;
    // A copy of the pixels.
    Picture pixels() const;

private:
    void record(DrawCall call);
    Picture& rasterLocked() const;

    std::wstring m_Name;
    torvane::cColour m_Background;
    mutable std::mutex m_Mutex;
    int m_Width;
    int m_Height;
    mutable bool m_RasterMade = false;
    mutable Picture m_Raster;
    mutable WidgetPainter m_Painter;
    std::vector<DrawCall> m_Calls;
    int m_Clears = 0;
    int m_Updates = 0;
};

} // namespace lxhost

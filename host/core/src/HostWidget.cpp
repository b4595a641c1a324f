/*
 * A drawing surface that both records its draw calls and paints them. Each draw method takes
 * m_Mutex, records a DrawCall and has m_Painter draw into the picture from rasterLocked. clear
 * drops the record and restores the background, so calls() returns the latest clear and what
 * followed it. getImage exposes the live pixels, while pixels() returns a copy.
 */
#include "lxhost/HostWidget.h"

#include <algorithm>

#include "lxhost/PictureFile.h"

namespace lxhost {

namespace {
// The widget's pixels as an image; it holds the widget so the pixels stay valid.
class WidgetImage : public tplugin::iImage, public torvane::cRefCount {
public:
    // raster points into the widget itself, so it is valid just as long as m_Widget holds that
    // widget.
    WidgetImage(cPtr<HostWidget> widget, Picture* raster) : m_Widget(std::move(widget)), m_Raster(raster) {}
    void getSize(int& width, int& height) override
    {
        width = m_Raster->width();
        height = m_Raster->height();
    }
    int getPitch() override { return m_Raster->pitch(); }
    // An empty picture gives null, so callers must check before reading.
    unsigned char* getPixels() override { return m_Raster->empty() ? nullptr : m_Raster->bytes(); }

private:
    cPtr<HostWidget> m_Widget;
    Picture* m_Raster;
};

// Flattens points for the record: two points become x, y, x, y.
std::vector<float> pts(std::initializer_list<tplugin::cPoint> points)
{
    std::vector<float> out;
    for (const auto& p : points) {
        out.push_back(p.x);
        out.push_back(p.y);
    }
    return out;
}
} // namespace

// Negative sizes become 0.
HostWidget::HostWidget(std::wstring name, int width, int height, const torvane::cColour& background)
    : m_Name(std::move(name)), m_Background(background), m_Width(std::max(0, width)), m_Height(std::max(0, height))
{}

// The pixels are made on the first drawing or read: most widgets of a session (the monitor's
// frame-sized overlay, the page's boxes) are never drawn into by a render, and filling them
// at start-up cost lxhost a quarter of a short run in page faults alone.
Picture& HostWidget::rasterLocked() const
{
    // Const methods such as pixels() come through here as well and may create the picture, so
    // m_Mutex must be held even for reading.
    if (!m_RasterMade) {
        m_RasterMade = true;
        m_Raster = Picture(m_Width, m_Height, false);
        m_Painter.fill(m_Raster, m_Background);
    }
    return m_Raster;
}

// Expects m_Mutex to be held. The list grows until the next clear.
void HostWidget::record(DrawCall call) { m_Calls.push_back(std::move(call)); }

void HostWidget::clear(bool first, bool second)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    ++m_Clears;
    m_Calls.clear();
    if (m_RasterMade)
        m_Painter.fill(m_Raster, m_Background);
    else
        rasterLocked(); // made in the background colour
    // Recorded after the list is emptied, so the clear is its first entry. The two flags do not
    // affect the painting; they are noted as 1 or 0.
    record({"clear", {first ? 1.0f : 0.0f, second ? 1.0f : 0.0f}, {}, L""});
}

// Changes no pixels: drawing has already reached the raster, so the call is just counted and
// recorded.
void HostWidget::update()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    ++m_Updates;
    record({"update", {}, {}, L""});
}

void HostWidget::drawPoint(const tplugin::cPoint& point, const torvane::cColour& colour)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    record({"drawPoint", pts({point}), {colour}, L""});
    m_Painter.point(rasterLocked(), point, colour);
}

void HostWidget::drawLine(const tplugin::cPoint& from, const tplugin::cPoint& to, const torvane::cColour& colour)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    record({"drawLine", pts({from, to}), {colour}, L""});
    m_Painter.line(rasterLocked(), from, to, colour);
}

void HostWidget::drawCircle(const tplugin::cPoint& centre, float radius, const torvane::cColour& fill,
                            const torvane::cColour& outline)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::vector<float> numbers = pts({centre});
    numbers.push_back(radius);
    record({"drawCircle", numbers, {fill, outline}, L""});
    // The painter takes fill and outline as pointers, where null means that part is not drawn.
    m_Painter.ellipse(rasterLocked(), centre, radius, &fill, &outline);
}

// Passes its colour as the outline with no fill, so it differs from drawCircle in leaving the
// inside alone.
void HostWidget::drawDot(const tplugin::cPoint& centre, float radius, const torvane::cColour& colour)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::vector<float> numbers = pts({centre});
    numbers.push_back(radius);
    record({"drawDot", numbers, {colour}, L""});
    m_Painter.ellipse(rasterLocked(), centre, radius, nullptr, &colour);
}

void HostWidget::drawQuad(const tplugin::cPoint& a, const tplugin::cPoint& b, const tplugin::cPoint& c,
                          const tplugin::cPoint& d, const torvane::cColour& colour)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    record({"drawQuad", pts({a, b, c, d}), {colour}, L""});
    const tplugin::cPoint corners[4] = {a, b, c, d};
    // Outline without fill, the reverse of fillTriangle, which passes a fill and no outline.
    m_Painter.polygon(rasterLocked(), corners, 4, nullptr, &colour);
}

void HostWidget::drawTriangle(const tplugin::cPoint& a, const tplugin::cPoint& b, const tplugin::cPoint& c,
                              const torvane::cColour& fill, const torvane::cColour& outline)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    record({"drawTriangle", pts({a, b, c}), {fill, outline}, L""});
    const tplugin::cPoint corners[3] = {a, b, c};
    m_Painter.polygon(rasterLocked(), corners, 3, &fill, &outline);
}

void HostWidget::fillTriangle(const tplugin::cPoint& a, const tplugin::cPoint& b, const tplugin::cPoint& c,
                              const torvane::cColour& colour)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    record({"fillTriangle", pts({a, b, c}), {colour}, L""});
    const tplugin::cPoint corners[3] = {a, b, c};
    m_Painter.polygon(rasterLocked(), corners, 3, &colour, nullptr);
}

void HostWidget::drawRect(float x, float y, float width, float height, const torvane::cColour& colour)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    record({"drawRect", {x, y, width, height}, {colour}, L""});
    m_Painter.rectangle(rasterLocked(), x, y, width, height, colour);
}

// The text is recorded as given, even when it names a picture file and the picture is painted
// instead.
void HostWidget::drawText(int x, int y, int width, int height, const std::wstring& text)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    record({"drawText",
            {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)},
            {},
            text});
    if (PictureFile::looksLikePicture(text)) {
        // If the file cannot be loaded, control falls through and the name is drawn as ordinary
        // text.
        if (auto picture = PictureFile::load(PictureFile::hostPath(text))) {
            m_Painter.picture(rasterLocked(), x, y, width, height, *picture);
            return;
        }
    }
    m_Painter.text(rasterLocked(), x, y, width, height, text);
}

void HostWidget::getSize(int& width, int& height)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    width = m_Width;
    height = m_Height;
}

// The image shows later drawing too, because it points at m_Raster. It reads without the lock, so
// reading must not overlap with drawing. It takes a new reference to this widget, which must
// therefore already be owned through a cPtr.
cPtr<tplugin::iImage> HostWidget::getImage()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // The picture has to exist before its address is handed out, as WidgetImage does not
        // create it.
        rasterLocked();
    }
    return cPtr<tplugin::iImage>(new WidgetImage(cPtr<HostWidget>(this), &m_Raster));
}

// Returns a copy, so the caller can go through it while drawing continues.
std::vector<DrawCall> HostWidget::calls() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Calls;
}

int HostWidget::clearCount() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Clears;
}

int HostWidget::updateCount() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Updates;
}

// A widget never drawn into gives a picture in the background colour, made here.
Picture HostWidget::pixels() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return rasterLocked();
}

} // namespace lxhost

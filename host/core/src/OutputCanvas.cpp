#include "lxhost/OutputCanvas.h"

#include <algorithm>
#include <cstring>

#include "lxhost/BufferFormatConverter.h"
#include "lxhost/CanvasView.h"
#include "tplugin/BufferFormat.h"

namespace lxhost {

OutputCanvas::OutputCanvas(int width, int height)
    : m_Width(width), m_Height(height), m_Picture(std::make_shared<Picture>(width, height, false))
{
}

void OutputCanvas::beginFrame(const Picture& input)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    ++m_Generation;
    m_Live.clear(); // views of the last frame still exist, but no longer reach the picture
    m_SixteenBit = false;
    m_Codes.clear();
    // A view of the last frame that a plug-in still holds may point into the picture:
    // start on a fresh one then.
    if (m_Picture.use_count() > 1)
        m_Picture = std::make_shared<Picture>(m_Width, m_Height, false);
    if (input.width() == m_Width && input.height() == m_Height) {
        *m_Picture = input;
        return;
    }
    Picture fitted(m_Width, m_Height, input.isSixteenBit());
    const int w = std::min(m_Width, input.width());
    const int h = std::min(m_Height, input.height());
    for (int y = 0; y < h; ++y)
        std::memcpy(fitted.row8(y), input.row8(y), static_cast<size_t>(w) * static_cast<size_t>(fitted.bytesPerPixel()));
    *m_Picture = std::move(fitted);
}

void OutputCanvas::copyIn(const Picture& source)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Writes made before the copy are settled first, so the copy overrides them.
    commitAllLocked();
    if (source.isSixteenBit() && !m_Picture->isSixteenBit())
        widenLocked();
    if (source.width() == m_Width && source.height() == m_Height) {
        m_Picture->assign(source);
        return;
    }
    Picture fitted(m_Width, m_Height, source.isSixteenBit());
    const int w = std::min(m_Width, source.width());
    const int h = std::min(m_Height, source.height());
    for (int y = 0; y < h; ++y)
        std::memcpy(fitted.row8(y), source.row8(y), static_cast<size_t>(w) * static_cast<size_t>(fitted.bytesPerPixel()));
    m_Picture->assign(fitted);
}

torvane::cPtr<tplugin::iImage> OutputCanvas::view(int code)
{
    if (!BufferFormatConverter::isKnownCode(code))
        return {};
    std::lock_guard<std::mutex> lock(m_Mutex);
    commitAllLocked();
    m_Codes.push_back(code);
    if (tplugin::isSixteenBit(code)) {
        m_SixteenBit = true;
        if (!m_Picture->isSixteenBit())
            widenLocked();
    }

    const int pitch = BufferFormatConverter::pitchFor(code, m_Width);
    auto* view = new CanvasView(shared_from_this(), code, m_Generation, m_Width, m_Height, pitch);
    torvane::cPtr<tplugin::iImage> handle(view);
    const bool direct = (code == tplugin::kBufferRGBA8 && !m_Picture->isSixteenBit()) ||
                        (code == tplugin::kBufferRGBA16 && m_Picture->isSixteenBit());
    if (direct) {
        view->m_Direct = m_Picture;
    } else {
        view->m_Buffer.resize(static_cast<size_t>(pitch) * static_cast<size_t>(m_Height));
        BufferFormatConverter::exportView(*m_Picture, code, view->m_Buffer.data(), pitch);
        view->m_Snapshot = view->m_Buffer;
    }
    m_Live.push_back(view);
    return handle;
}

const Picture& OutputCanvas::finish()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    commitAllLocked();
    return *m_Picture;
}

bool OutputCanvas::sixteenBitRendered() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_SixteenBit;
}

std::vector<int> OutputCanvas::codesAsked() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Codes;
}

void OutputCanvas::release(CanvasView* view)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    auto it = std::find(m_Live.begin(), m_Live.end(), view);
    if (it == m_Live.end())
        return;
    commitLocked(*view);
    m_Live.erase(it);
}

void OutputCanvas::commitLocked(CanvasView& view)
{
    if (view.m_Generation != m_Generation || view.isDirect())
        return;
    const uint8_t* written = view.getPixels();
    if (!written)
        return;
    BufferFormatConverter::importChanges(*m_Picture, view.m_Code, written, view.m_Snapshot.data(), view.m_Pitch);
    std::memcpy(view.m_Snapshot.data(), written, view.m_Snapshot.size());
}

void OutputCanvas::commitAllLocked()
{
    for (CanvasView* view : m_Live)
        commitLocked(*view);
}

void OutputCanvas::detachDirectViewsLocked()
{
    // Views that are the picture itself keep the old picture, with a snapshot of it as
    // it is now, so that later writes through them are folded back like a copy's.
    for (CanvasView* view : m_Live) {
        if (view->isDirect() && view->m_Direct == m_Picture) {
            view->m_Snapshot.assign(view->m_Direct->bytes(), view->m_Direct->bytes() + view->m_Direct->byteCount());
        }
    }
}

void OutputCanvas::widenLocked()
{
    detachDirectViewsLocked();
    auto wide = std::make_shared<Picture>(*m_Picture);
    wide->promoteToSixteenBit();
    m_Picture = std::move(wide);
}

} // namespace lxhost

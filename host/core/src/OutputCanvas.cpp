#include "lxhost/OutputCanvas.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include "lxhost/BufferFormatConverter.h"
#include "lxhost/CanvasView.h"
#include "lxhost/OutOfMemory.h"
#include "tplugin/BufferFormat.h"

namespace lxhost {

namespace {
// A picture of another size laid in at the top left, transparent black elsewhere.
Picture fitted(const Picture& source, int width, int height)
{
    Picture out(width, height, source.isSixteenBit());
    const int w = std::min(width, source.width());
    const int h = std::min(height, source.height());
    for (int y = 0; y < h; ++y)
        std::memcpy(out.row8(y), source.row8(y), static_cast<size_t>(w) * static_cast<size_t>(out.bytesPerPixel()));
    return out;
}
} // namespace

// The picture is made when a frame first needs it: a render that only copies frames
// through never asks for a view, and would otherwise fault in and zero a frame it never
// reads.
OutputCanvas::OutputCanvas(int width, int height)
    : m_Width(width), m_Height(height), m_Picture(std::make_shared<Picture>()), m_Spare(std::make_shared<Picture>()),
      m_RowStates(std::make_unique<std::atomic<uint8_t>[]>(static_cast<size_t>(std::max(height, 0))))
{
    // No row waits to be filled until a view is handed out with its rows unfilled.
    markEveryRowFilled();
}

void OutputCanvas::markEveryRowFilled()
{
    for (int y = 0; y < m_Height; ++y)
        m_RowStates[static_cast<size_t>(y)].store(kRowFilled, std::memory_order_relaxed);
    m_RowsLeft.store(0, std::memory_order_relaxed);
}

void OutputCanvas::setParallelRunner(ParallelRunner runner, int bands)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Runner = std::move(runner);
    m_Bands = std::max(1, bands);
}

void OutputCanvas::forRowBands(const std::function<void(int, int)>& work)
{
    const int bands = m_Runner ? std::min(m_Bands, std::max(1, m_Height / 16)) : 1;
    if (bands <= 1) {
        work(0, m_Height);
        return;
    }
    const int rowsPerBand = (m_Height + bands - 1) / bands;
    m_Runner(bands, [&](int band) {
        const int first = band * rowsPerBand;
        if (first < m_Height)
            work(first, std::min(rowsPerBand, m_Height - first));
    });
}

lxos::FrameBytes OutputCanvas::takeBufferLocked(size_t size)
{
    lxos::FrameBytes buffer;
    for (auto it = m_SpareBuffers.begin(); it != m_SpareBuffers.end(); ++it) {
        if (it->capacity() >= size) {
            buffer = std::move(*it);
            m_SpareBuffers.erase(it);
            break;
        }
    }
    makingOrOutOfMemory([&] { return "a view of the " + frameSizeText(m_Width, m_Height) + " output canvas"; },
                        [&] { buffer.resize(size); });
    return buffer;
}

void OutputCanvas::recycleLocked(lxos::FrameBytes&& buffer)
{
    if (buffer.capacity() == 0)
        return;
    if (m_SpareBuffers.size() >= 4)
        m_SpareBuffers.erase(m_SpareBuffers.begin());
    m_SpareBuffers.push_back(std::move(buffer));
}

void OutputCanvas::beginFrame(std::shared_ptr<const Picture> input)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    ++m_Generation;
    m_Live.clear(); // views of the last frame still exist, but no longer reach the picture
    m_SixteenBit = false;
    m_Codes.clear();
    // A view of the last frame that a plug-in still holds may point into the picture:
    // start on a fresh one then.
    if (m_Picture.use_count() > 1)
        m_Picture = std::make_shared<Picture>();
    if (m_Spare.use_count() > 1)
        m_Spare = std::make_shared<Picture>();
    m_Source.reset();
    stopFillingViewLocked();
    if (m_Unfilled) {
        // A frame that ended without finishing (its render failed) leaves its rows: none is
        // to be filled any more.
        markEveryRowFilled();
        m_Unfilled.reset();
    }
    if (input->width() == m_Width && input->height() == m_Height)
        m_Source = std::move(input);
    else
        makingOrOutOfMemory([&] { return "the " + frameSizeText(m_Width, m_Height) + " output canvas"; },
                            [&] { *m_Picture = fitted(*input, m_Width, m_Height); });
}

void OutputCanvas::materializeLocked()
{
    if (!m_Source) {
        // No frame begun yet: the output is transparent black.
        if (m_Picture->empty() && m_Width > 0 && m_Height > 0)
            makingOrOutOfMemory([&] { return "the " + frameSizeText(m_Width, m_Height) + " output canvas"; },
                                [&] { *m_Picture = Picture(m_Width, m_Height, false); });
        return;
    }
    // A frame that asked for a 16-bit view stays at 16 bits.
    makingOrOutOfMemory([&] { return "the " + frameSizeText(m_Width, m_Height) + " output canvas"; },
                        [&] { m_Picture->prepareCopy(*m_Source, m_SixteenBit); });
    forRowBands([&](int first, int rows) { m_Picture->copyRows(*m_Source, first, rows); });
    m_Source.reset();
}

void OutputCanvas::copyIn(std::shared_ptr<const Picture> source)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Writes made before the copy are settled first, so the copy overrides them.
    commitAllLocked();
    const bool sameSize = source->width() == m_Width && source->height() == m_Height;
    // With no view handed out, nothing can still write into the picture: the output can
    // share the source. A view in use must see the copy, so it is made at once.
    if (sameSize && m_Live.empty()) {
        m_Source = std::move(source);
        return;
    }
    materializeLocked();
    if (source->isSixteenBit() && !m_Picture->isSixteenBit())
        widenLocked();
    m_Picture->assign(sameSize ? *source : fitted(*source, m_Width, m_Height));
}

torvane::cPtr<tplugin::iImage> OutputCanvas::view(int code) { return makeView(code, false); }

torvane::cPtr<tplugin::iImage> OutputCanvas::viewRowsUnfilled(int code) { return makeView(code, true); }

torvane::cPtr<tplugin::iImage> OutputCanvas::makeView(int code, bool rowsUnfilled)
{
    if (!BufferFormatConverter::isKnownCode(code))
        return {};
    std::lock_guard<std::mutex> lock(m_Mutex);
    commitAllLocked();
    // The rows can wait only while the output is still a frame it shares (so no view of
    // this frame is in use) and the view will be the picture itself or its 24-bit copy,
    // converted row by row; other conversions are made from every row at once.
    const bool sixteenBit = m_SixteenBit || tplugin::isSixteenBit(code) || (m_Source && m_Source->isSixteenBit());
    const bool pictureItself = (code == tplugin::kBufferRGBA8 && !sixteenBit) ||
                               (code == tplugin::kBufferRGBA16 && sixteenBit);
    const bool rowsConverted = code == tplugin::kBufferRGB8 && !sixteenBit;
    const bool leftUnfilled = rowsUnfilled && m_Source && (pictureItself || rowsConverted);
    if (leftUnfilled) {
        // At the depth the view needs, so that no widening follows: the rows are copied
        // (and widened) as they are filled, with the values a copy and a widening give.
        makingOrOutOfMemory([&] { return "the " + frameSizeText(m_Width, m_Height) + " output canvas"; },
                            [&] { m_Picture->prepareCopy(*m_Source, sixteenBit); });
        m_Unfilled = std::move(m_Source);
        m_FillFrom.store(m_Unfilled.get(), std::memory_order_relaxed);
        m_FillInto.store(m_Picture.get(), std::memory_order_relaxed);
        m_RowsLeft.store(m_Height, std::memory_order_relaxed);
        // Released: a thread that claims a row sees the pictures above.
        for (int y = 0; y < m_Height; ++y)
            m_RowStates[static_cast<size_t>(y)].store(kRowUnfilled, std::memory_order_release);
    } else {
        materializeLocked();
    }
    m_Codes.push_back(code);
    if (tplugin::isSixteenBit(code)) {
        m_SixteenBit = true;
        if (!m_Picture->isSixteenBit())
            widenLocked();
    }

    const int pitch = BufferFormatConverter::pitchFor(code, m_Width);
    // The view reaches back to the canvas only once it is live (below): one dropped while it
    // is made, its buffer out of memory, must not ask for the lock held here on its way out.
    auto* view = new CanvasView(nullptr, code, m_Generation, m_Width, m_Height, pitch);
    torvane::cPtr<tplugin::iImage> handle(view);
    m_Live.reserve(m_Live.size() + 1); // so that making it live below cannot fail
    const bool direct = (code == tplugin::kBufferRGBA8 && !m_Picture->isSixteenBit()) ||
                        (code == tplugin::kBufferRGBA16 && m_Picture->isSixteenBit());
    if (direct) {
        view->m_Direct = m_Picture;
    } else if (code == tplugin::kBufferRGB8 && !m_Picture->isSixteenBit() && m_Live.empty()) {
        // Nothing else can write to the picture until another view is asked for or an input
        // copied in, and both commit this view first and give it a snapshot: until then
        // the picture holds what the view was handed out. A 1080p frame's snapshot was a
        // copy of 6 MB and a comparison of 12 on every such view.
        view->m_Buffer = takeBufferLocked(static_cast<size_t>(pitch) * static_cast<size_t>(m_Height));
        view->m_ComparesWithPicture = true;
        if (leftUnfilled) {
            // Converted as its rows are filled. No row can be claimed before the view is
            // handed out, so the threads that fill rows find it.
            m_FillView = view;
            m_FillViewPitch = pitch;
            m_FillViewPixels.store(view->m_Buffer.data(), std::memory_order_release);
        } else {
            forRowBands([&](int first, int rows) {
                BufferFormatConverter::exportView(*m_Picture, code, view->m_Buffer.data(), pitch, first, rows);
            });
        }
    } else {
        const size_t size = static_cast<size_t>(pitch) * static_cast<size_t>(m_Height);
        view->m_Buffer = takeBufferLocked(size);
        view->m_Snapshot = takeBufferLocked(size);
        forRowBands([&](int first, int rows) {
            BufferFormatConverter::exportView(*m_Picture, code, view->m_Buffer.data(), pitch, first, rows);
            const size_t offset = static_cast<size_t>(first) * static_cast<size_t>(pitch);
            std::memcpy(view->m_Snapshot.data() + offset, view->m_Buffer.data() + offset,
                        static_cast<size_t>(rows) * static_cast<size_t>(pitch));
        });
    }
    m_Live.push_back(view);
    view->m_Canvas = shared_from_this();
    return handle;
}

const Picture& OutputCanvas::finish()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    commitAllLocked();
    if (m_Source)
        return *m_Source;
    materializeLocked();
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

void OutputCanvas::fillRows(int firstRow, int endRow)
{
    const int first = std::max(firstRow, 0);
    const int end = std::min(endRow, m_Height);
    if (first >= end)
        return;
    fillUnclaimedRows(first, end);
    waitUntilFilled(first, end);
}

void OutputCanvas::leaveRows(int firstRow, int endRow)
{
    const int first = std::max(firstRow, 0);
    const int end = std::min(endRow, m_Height);
    if (first < end)
        fillUnclaimedRows(first, end, false);
}

bool OutputCanvas::claimRow(int y)
{
    uint8_t unfilled = kRowUnfilled;
    return m_RowStates[static_cast<size_t>(y)].compare_exchange_strong(unfilled, kRowFilling,
                                                                       std::memory_order_acquire);
}

void OutputCanvas::fillUnclaimedRows(int first, int end, bool intoView)
{
    for (int y = first; y < end;) {
        if (!claimRow(y)) {
            ++y;
            continue;
        }
        int runEnd = y + 1;
        while (runEnd < end && claimRow(runEnd))
            ++runEnd;
        // Held while this thread holds claimed rows: the frame ends only once they are filled.
        Picture* into = m_FillInto.load(std::memory_order_relaxed);
        into->copyRows(*m_FillFrom.load(std::memory_order_relaxed), y, runEnd - y);
        uint8_t* view = m_FillViewPixels.load(std::memory_order_acquire);
        if (view && intoView)
            BufferFormatConverter::exportView(*into, tplugin::kBufferRGB8, view, m_FillViewPitch, y, runEnd - y);
        const uint8_t state = view && !intoView ? kRowLeft : kRowFilled;
        for (int filled = y; filled < runEnd; ++filled)
            m_RowStates[static_cast<size_t>(filled)].store(state, std::memory_order_release);
        m_RowsLeft.fetch_sub(runEnd - y, std::memory_order_release);
        y = runEnd;
    }
}

void OutputCanvas::forEachRunIn(RowState state, int first, int end, const std::function<void(int, int)>& run) const
{
    const auto in = [&](int y) { return m_RowStates[static_cast<size_t>(y)].load(std::memory_order_acquire) == state; };
    for (int y = first; y < end;) {
        if (!in(y)) {
            ++y;
            continue;
        }
        int runEnd = y + 1;
        while (runEnd < end && in(runEnd))
            ++runEnd;
        run(y, runEnd - y);
        y = runEnd;
    }
}

void OutputCanvas::waitUntilFilled(int first, int end) const
{
    // Rows another thread claimed take it a microsecond or so to copy.
    for (int y = first; y < end; ++y)
        for (uint8_t state = m_RowStates[static_cast<size_t>(y)].load(std::memory_order_acquire);
             state == kRowUnfilled || state == kRowFilling;
             state = m_RowStates[static_cast<size_t>(y)].load(std::memory_order_acquire))
            std::this_thread::yield();
}

void OutputCanvas::fillUnfilledRowsLocked()
{
    if (!m_Unfilled)
        return;
    // An effect that filled every band leaves nothing to look for: the frame's end then costs
    // no hand-out of jobs to the workers.
    if (m_RowsLeft.load(std::memory_order_acquire) > 0) {
        forRowBands([&](int first, int rows) { fillUnclaimedRows(first, first + rows); });
        waitUntilFilled(0, m_Height);
    }
    if (uint8_t* view = m_FillViewPixels.load(std::memory_order_relaxed)) {
        // The view stays in use (this is a commit, not its release): the rows left out of it
        // are converted into it after all, so that it holds the whole frame from here on.
        forRowBands([&](int first, int rows) {
            forEachRunIn(kRowLeft, first, first + rows, [&](int y, int count) {
                BufferFormatConverter::exportView(*m_Picture, tplugin::kBufferRGB8, view, m_FillViewPitch, y, count);
            });
        });
    }
    m_Unfilled.reset();
    stopFillingViewLocked();
}

void OutputCanvas::stopFillingViewLocked()
{
    m_FillView = nullptr;
    m_FillViewPixels.store(nullptr, std::memory_order_relaxed);
}

void OutputCanvas::release(CanvasView* view)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    auto it = std::find(m_Live.begin(), m_Live.end(), view);
    if (it == m_Live.end())
        return;
    if (view == m_FillView) {
        // Only the rows it filled can have been written through it: they are folded back, and
        // the rest is copied into the picture alone, with nothing to convert.
        commitLocked(*view, false);
        stopFillingViewLocked();
        fillUnfilledRowsLocked();
    } else {
        fillUnfilledRowsLocked();
        commitLocked(*view, false);
    }
    m_Live.erase(it);
    recycleLocked(std::move(view->m_Buffer));
    if (!view->m_Direct) // a detached view's snapshot is sized for the old picture
        recycleLocked(std::move(view->m_Snapshot));
}

void OutputCanvas::commitLocked(CanvasView& view, bool keepsWriting)
{
    if (view.m_Generation != m_Generation || view.isDirect())
        return;
    const uint8_t* written = view.getPixels();
    if (!written)
        return;
    const bool fromPicture = view.m_ComparesWithPicture;
    if (fromPicture && keepsWriting) {
        // Whoever commits a view that stays in use may write to the picture next: from
        // here on the view compares with what it holds now, as any other.
        view.m_ComparesWithPicture = false;
        view.m_Snapshot = takeBufferLocked(view.m_Buffer.size());
    }
    // The view whose rows are filled as it goes has only its filled rows to fold back (the
    // others are filled before any commit that leaves it in use).
    const bool filledRowsOnly = &view == m_FillView && m_Unfilled;
    forRowBands([&](int first, int rows) {
        if (filledRowsOnly) {
            forEachRunIn(kRowFilled, first, first + rows, [&](int y, int count) {
                BufferFormatConverter::importRgb8ChangesFromPicture(*m_Picture, written, view.m_Pitch, y, count);
            });
            return;
        }
        if (fromPicture)
            BufferFormatConverter::importRgb8ChangesFromPicture(*m_Picture, written, view.m_Pitch, first, rows);
        else
            BufferFormatConverter::importChanges(*m_Picture, view.m_Code, written, view.m_Snapshot.data(), view.m_Pitch,
                                                 first, rows);
        if (!keepsWriting)
            return;
        const size_t offset = static_cast<size_t>(first) * static_cast<size_t>(view.m_Pitch);
        std::memcpy(view.m_Snapshot.data() + offset, written + offset,
                    static_cast<size_t>(rows) * static_cast<size_t>(view.m_Pitch));
    });
}

void OutputCanvas::commitAllLocked()
{
    // Rows still unfilled first: what a converted view folds back lands on them.
    fillUnfilledRowsLocked();
    for (CanvasView* view : m_Live)
        commitLocked(*view, true);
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
    if (m_Spare.use_count() > 1)
        m_Spare = std::make_shared<Picture>();
    makingOrOutOfMemory([&] { return "the " + frameSizeText(m_Width, m_Height) + " output canvas at 16 bits"; },
                        [&] { m_Spare->prepareCopy(*m_Picture, true); });
    forRowBands([&](int first, int rows) { m_Spare->copyRows(*m_Picture, first, rows); });
    std::swap(m_Picture, m_Spare);
}

} // namespace lxhost

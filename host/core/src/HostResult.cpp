/*
 * Gives a plug-in access to the output: images of the canvas in a chosen buffer format, the format
 * information, and a way to copy an input frame in. The pixels belong to the shared OutputCanvas;
 * this class checks format codes and passes the calls on.
 */
#include "lxhost/HostResult.h"

#include <algorithm>

#include "lxhost/BufferFormatConverter.h"
#include "lxhost/HostSource.h"
#include "lxhost/OutOfMemory.h"
#include "tplugin/BufferFormat.h"

namespace lxhost {

HostResult::HostResult(std::shared_ptr<OutputCanvas> canvas, cPtr<ClipFormatInfo> info, std::shared_ptr<HostLog> log)
    : m_Canvas(std::move(canvas)), m_Info(std::move(info)), m_Log(std::move(log))
{}

// Warns once for each unknown code, remembering the reported ones under m_Mutex; known codes
// return without taking the lock. On false the callers hand out a null image.
bool HostResult::serves(int bufferFormat)
{
    if (BufferFormatConverter::isKnownCode(bufferFormat))
        return true;
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_BadCodesReported.insert(bufferFormat).second && m_Log)
        m_Log->warning("buffer format " + std::to_string(bufferFormat) +
                       " is not one the host serves (0, 1, 16, 256, 272)");
    return false;
}

cPtr<tplugin::iImage> HostResult::getImage(int bufferFormat)
{
    return serves(bufferFormat) ? m_Canvas->view(bufferFormat) : cPtr<tplugin::iImage>();
}

cPtr<tplugin::iImage> HostResult::getImageRowsUnfilled(int bufferFormat)
{
    return serves(bufferFormat) ? m_Canvas->viewRowsUnfilled(bufferFormat) : cPtr<tplugin::iImage>();
}

void HostResult::fillOutputRows(int firstRow, int endRow) { m_Canvas->fillRows(firstRow, endRow); }
void HostResult::leaveOutputRows(int firstRow, int endRow) { m_Canvas->leaveRows(firstRow, endRow); }

cPtr<tplugin::iFormatInfo> HostResult::getInfo() { return cPtr<tplugin::iFormatInfo>(m_Info); }

void HostResult::copyInputCurrFrameToOutputTile(cPtr<tplugin::iSource> input, int frame)
{
    if (!input)
        return;
    // The host's own source hands over its picture without a format conversion. If it has none,
    // the canvas stays as it was and the source keeps the error for takeError.
    if (auto* source = dynamic_cast<HostSource*>(input.get())) {
        if (auto picture = source->pluginFrame(frame))
            m_Canvas->copyIn(std::move(picture));
        return;
    }
    // A source the host did not make: take its picture at 16 bits, which holds anything.
    cPtr<tplugin::iImage> image = input->getImage(frame, tplugin::kBufferRGBA16);
    // A source that gives no image, no pixels or an empty size leaves the output unchanged.
    if (!image || !image->getPixels())
        return;
    int w = 0, h = 0;
    image->getSize(w, h);
    if (w <= 0 || h <= 0)
        return;
    Picture picture = makingOrOutOfMemory(
        [&] { return "a " + frameSizeText(w, h) + " copy of a clip's frame at 16 bits"; },
        [&] { return Picture(w, h, true); });
    const int pitch = image->getPitch();
    // Rows are copied one at a time because the source's pitch may differ from the picture's. A
    // pixel is four 16-bit channels, 8 bytes, so a row 1920 wide copies 15360 bytes.
    for (int y = 0; y < h; ++y)
        std::copy(image->getPixels() + static_cast<size_t>(y) * static_cast<size_t>(pitch),
                  image->getPixels() + static_cast<size_t>(y) * static_cast<size_t>(pitch) + static_cast<size_t>(w) * 8,
                  picture.row8(y));
    m_Canvas->copyIn(picture);
}

} // namespace lxhost

/*
 * Produces the pictures that render code reads and writes in tests. FakeSource makes input frames
 * on request, FakeResult owns one output image in one format, and both log what they are asked
 * for, including requests that end in null.
 */
#include "FakeRenderHost.h"

#include <cstring>

#include "tplugin/BufferFormat.h"

namespace lxtest {

// Pitch is computed before the storage it sizes, and the pixel pointer comes last; the members are
// declared in this order. A width of 64 at 4 bytes with padding 8 gives a pitch of 264.
MemoryImage::MemoryImage(int width, int height, int bytesPerPixel, int padding)
    : m_Width(width), m_Height(height), m_Pitch(width * bytesPerPixel + padding),
      m_Storage(static_cast<size_t>(m_Pitch) * height), m_Pixels(m_Storage.data())
{}

// The storage stays empty here, and the caller's buffer must outlive the image.
MemoryImage::MemoryImage(int width, int height, int pitch, unsigned char* borrowed)
    : m_Width(width), m_Height(height), m_Pitch(pitch), m_Pixels(borrowed)
{}

cPtr<tplugin::iImage> FakeSource::getImage(int frame, int format)
{
    requests.emplace_back(frame, format);
    cPtr<MemoryImage> image = m_Make ? m_Make(frame, format) : cPtr<MemoryImage>();
    return image;
}

std::wstring FakeSource::getMetadata(const torvane::cGuid&, const std::wstring& key)
{
    auto it = metadata.find(key);
    return it == metadata.end() ? std::wstring() : it->second;
}

FakeResult::FakeResult(int width, int height, int format)
    : m_Format(format), m_Output(new MemoryImage(width, height, tplugin::bytesPerPixel(format))),
      m_Info(new FakeFormatInfo())
{
    m_Info->setSize(width, height);
}

cPtr<tplugin::iImage> FakeResult::getImage(int format)
{
    formatsAsked.push_back(format);
    // Only the format given at construction has an image; any other gets null.
    if (noImage || format != m_Format)
        return cPtr<tplugin::iImage>();
    return m_Output;
}

void FakeResult::copyInputCurrFrameToOutputTile(cPtr<tplugin::iSource> input, int frame)
{
    copiedFrames.push_back(frame);
    if (!input)
        return;
    cPtr<tplugin::iImage> frameImage = input->getImage(frame, m_Format);
    if (!frameImage || !frameImage->getPixels())
        return;
    int w = 0, h = 0;
    frameImage->getSize(w, h);
    const int rowBytes = w * tplugin::bytesPerPixel(m_Format);
    // Copies row by row because the two pitches may differ. The input frame must fit inside the
    // output.
    for (int y = 0; y < h; ++y)
        std::memcpy(m_Output->row(y), frameImage->getPixels() + static_cast<size_t>(y) * frameImage->getPitch(),
                    rowBytes);
}

} // namespace lxtest

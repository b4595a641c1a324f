#pragma once
// A CPU copy of a frame that a render object keeps between render calls (a held frame,
// a frame of another time), so an effect can process it once and draw it, possibly
// faded, into later outputs.
#include <cstddef>
#include <memory>

#include "torvane/cPtr.h"
#include "tplugin/iSource.h"

namespace lx2d {
class Graphics;
}

namespace allplugins {
using torvane::cPtr;

class ImageEffect;
struct ImageView;

class FrameImage {
public:
    // No pixels, sizes 0, frame number -1, every flag false except dirty.
    FrameImage() = default;
    FrameImage(FrameImage&&) noexcept = default;
    FrameImage& operator=(FrameImage&&) noexcept = default;
    // Frames are large: copies are made on purpose with loadFrame, never by accident.
    FrameImage(const FrameImage&) = delete;
    FrameImage& operator=(const FrameImage&) = delete;
    ~FrameImage() = default;

    // Has the result copy that frame of the input into its output (unless skipCopy), then
    // takes a copy of the output picture when forced or when its geometry, sample size or
    // frame number differs from what is held. With sixteenBit the picture is asked for
    // in 16-bit samples. False when the input, the result or the picture is missing.
    bool loadFrame(const cPtr<tplugin::iSource>& input, const cPtr<tplugin::iResult>& result, int frame, bool skipCopy,
                   bool force, bool sixteenBit);
    // Takes a copy of only the rectangle of a picture that an effect reads (clipped to the
    // picture), for the frame number given; the picture's pixels are 24- or 32-bit as
    // loadFrame reads them (48- or 64-bit with sixteenBit). The held picture keeps the
    // picture's size, so drawTo takes the same coordinates as after loadFrame, but draws
    // only from the held rectangle; the rest of the picture holds nothing to process. A
    // region of a 1080p frame is a small part of copying the whole frame each render.
    // A picture whose rows wait to be filled (its rowFill) has the rectangle's rows filled
    // first, band by band. False when the picture is empty.
    bool loadRegion(const ImageView& picture, int frame, int left, int top, int width, int height, bool sixteenBit);

    // Draws the source rectangle of the held picture (a width or height below 0 meaning
    // the picture's own) into the destination rectangle, with its alpha scaled by
    // opacity. Only the part of the source rectangle on the picture is drawn, where the
    // whole rectangle would have put it (on the held rectangle, after loadRegion). An empty
    // frame image draws nothing.
    // The pixels are read as 24- or 32-bit (alpha) pixels, or 48- and 64-bit ones when
    // the samples are 16-bit.
    void drawTo(lx2d::Graphics& graphics, int x, int y, int width, int height, float opacity, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight) const;

    // Runs the operation over the held picture in tiles on the host's workers, in place
    // or (newBuffer) into a fresh buffer that then replaces the pixels. Clears dirty.
    void applyTiled(ImageEffect& effect, int workerCount, bool newBuffer);

    void freePixels();

    bool is16Bit() const { return m_Is16Bit; }
    bool hasAlpha() const { return m_HasAlpha; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    int pitch() const { return m_Pitch; }
    int frameNumber() const { return m_FrameNumber; }
    bool changed() const { return m_Changed; }
    bool dirty() const { return m_Dirty; }
    void setChanged(bool changed) { m_Changed = changed; }
    void setDirty(bool dirty) { m_Dirty = dirty; }
    unsigned char* pixels() { return m_Pixels.get(); }
    const unsigned char* pixels() const { return m_Pixels.get(); }
    // Bytes in one picture sample group: 3 or 4, doubled for 16-bit samples.
    int bytesPerPixel() const { return (m_HasAlpha ? 4 : 3) * (m_Is16Bit ? 2 : 1); }

private:
    size_t heldBytes() const { return static_cast<size_t>(m_Pitch) * static_cast<size_t>(m_Height); }
    // Takes the picture's geometry and makes room for its pixels (zeroed when asked, for a
    // picture only partly copied in), then records the frame.
    void holdGeometry(const ImageView& picture, int frame, bool sixteenBit, bool zeroed);

    bool m_Is16Bit = false;
    bool m_HasAlpha = false;
    int m_Width = 0;
    int m_Height = 0;
    int m_Pitch = 0;
    int m_FrameNumber = -1;
    // The rectangle of the picture that holds copied pixels: all of it after loadFrame.
    int m_HeldLeft = 0;
    int m_HeldTop = 0;
    int m_HeldRight = 0;
    int m_HeldBottom = 0;
    bool m_Changed = false;
    bool m_Dirty = true;
    std::unique_ptr<unsigned char[]> m_Pixels;
};

} // namespace allplugins

#pragma once
// Writes each frame as a PNG file named by a pattern's frame-number field: 8-bit RGBA,
// or 16-bit when the effect rendered at 16 bits. Each file appears whole or not at all.
#include "lxhost/FramePattern.h"
#include "lxhost/FrameSink.h"

namespace lxhost {

class PngFrameSink : public FrameSink {
public:
    // Throws HostError for a bad pattern, or one without a frame-number field when more
    // than one frame may be written.
    PngFrameSink(const std::string& pattern, bool severalFrames);
    void write(int frame, const Picture& picture, bool sixteenBit) override;

private:
    FramePattern m_Pattern;
};

} // namespace lxhost

#pragma once
// Writes each frame raw to a stream (standard output): 8-bit blue, green, red, alpha, top
// row first, frames back to back — the layout raw input takes.
#include "lxhost/FrameSink.h"

namespace lxhost {

class RawFrameSink : public FrameSink {
public:
    explicit RawFrameSink(int fd) : m_Fd(fd) {}
    void write(int frame, const Picture& picture, bool sixteenBit) override;

private:
    int m_Fd;
};

} // namespace lxhost

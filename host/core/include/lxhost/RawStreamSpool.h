#pragma once
// A clip of raw frames read from a stream (standard input): 8-bit blue, green, red, alpha,
// top row first, frames back to back. The whole stream is spooled to an unnamed temporary
// file first, so any frame can be fetched in any order; a stream that is not a whole
// number of frames of the stated size is refused before anything renders.
#include <string>

#include "lxhost/FrameProvider.h"

namespace lxhost {

class RawStreamSpool : public FrameProvider {
public:
    // Reads fd to its end. Throws HostError.
    RawStreamSpool(int fd, int width, int height, std::string streamName = "standard input");
    ~RawStreamSpool() override;
    RawStreamSpool(const RawStreamSpool&) = delete;
    RawStreamSpool& operator=(const RawStreamSpool&) = delete;

    int width() const override { return m_Width; }
    int height() const override { return m_Height; }
    int length() const override { return m_Length; }
    std::wstring name() const override { return L"stdin"; }
    bool progressive() const override { return true; }
    Picture frame(int n) override;

private:
    int m_Spool = -1;
    int m_Width;
    int m_Height;
    int m_Length = 0;
    std::string m_StreamName;
};

} // namespace lxhost

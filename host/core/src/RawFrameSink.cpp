/*
 * Writes frames to a descriptor as bare 8-bit pixels, one after another with no header, so the
 * order of the calls is the order in the stream. Sixteen-bit pictures are reduced row by row.
 */
#include "lxhost/RawFrameSink.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "lxhost/HostError.h"
#include "lxhost/WriteFailure.h"

namespace lxhost {

namespace {
void writeAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw HostError(standardOutputFailure(errno, "frames"));
        }
        // A pipe may take only part of the data; the rest goes out in the next round.
        data += n;
        size -= static_cast<size_t>(n);
    }
}
} // namespace

void RawFrameSink::write(int, const Picture& picture, bool)
{
    if (!picture.isSixteenBit()) {
        writeAll(m_Fd, picture.bytes(), picture.byteCount());
        return;
    }
    // One row of four 8-bit samples per pixel, used again for each row.
    std::vector<uint8_t> row(static_cast<size_t>(picture.width()) * 4);
    for (int y = 0; y < picture.height(); ++y) {
        const uint16_t* in = picture.row16(y);
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = Picture::to8(in[i]);
        writeAll(m_Fd, row.data(), row.size());
    }
}

} // namespace lxhost

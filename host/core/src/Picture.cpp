#include "lxhost/Picture.h"

#include <cstring>
#include <stdexcept>

namespace lxhost {

Picture::Picture(int width, int height, bool sixteenBit)
    : m_Width(width), m_Height(height), m_SixteenBit(sixteenBit),
      m_Bytes(static_cast<size_t>(width) * static_cast<size_t>(height) * (sixteenBit ? 8u : 4u), 0)
{
}

void Picture::promoteToSixteenBit()
{
    if (m_SixteenBit)
        return;
    std::vector<uint8_t> wide(m_Bytes.size() * 2);
    auto* out = reinterpret_cast<uint16_t*>(wide.data());
    for (size_t i = 0; i < m_Bytes.size(); ++i)
        out[i] = to16(m_Bytes[i]);
    m_Bytes.swap(wide);
    m_SixteenBit = true;
}

void Picture::assign(const Picture& source)
{
    if (source.m_Width != m_Width || source.m_Height != m_Height)
        throw std::logic_error("Picture::assign: sizes differ");
    if (source.m_SixteenBit && !m_SixteenBit) {
        // Reallocate at 16 bits rather than widening what is about to be overwritten.
        m_Bytes.assign(source.m_Bytes.begin(), source.m_Bytes.end());
        m_SixteenBit = true;
        return;
    }
    if (source.m_SixteenBit == m_SixteenBit) {
        std::memcpy(m_Bytes.data(), source.m_Bytes.data(), m_Bytes.size());
        return;
    }
    // 8-bit source into a 16-bit picture.
    auto* out = reinterpret_cast<uint16_t*>(m_Bytes.data());
    const size_t n = source.m_Bytes.size();
    for (size_t i = 0; i < n; ++i)
        out[i] = to16(source.m_Bytes[i]);
}

void Picture::pixel16(int x, int y, uint16_t out[4]) const
{
    if (m_SixteenBit) {
        const uint16_t* p = row16(y) + x * 4;
        for (int c = 0; c < 4; ++c)
            out[c] = p[c];
    } else {
        const uint8_t* p = row8(y) + x * 4;
        for (int c = 0; c < 4; ++c)
            out[c] = to16(p[c]);
    }
}

} // namespace lxhost

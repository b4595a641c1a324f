#pragma once
// PNG files written byte by byte, for tests that need what no PNG writer makes: a chunk
// whose length lies, a header that claims more than the data holds.
#include <cstdint>
#include <string>

namespace lxhosttest {

inline uint32_t crc32(const std::string& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline std::string bigEndian(uint32_t v)
{
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// A chunk: its length, type, data and CRC.
inline std::string chunk(const std::string& type, const std::string& data)
{
    return bigEndian(static_cast<uint32_t>(data.size())) + type + data + bigEndian(crc32(type + data));
}

inline std::string pngSignature() { return std::string("\x89PNG\r\n\x1a\n", 8); }

} // namespace lxhosttest

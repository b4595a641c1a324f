#pragma once
// Image encoders, found by their MIME type. The layer encodes PNG.
#include <cstdint>

#include <lx2d/Status.h>

namespace lx2d {

// Class identity of an encoder.
struct Clsid {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::uint8_t Data4[8] = {};
    bool operator==(const Clsid& other) const;
    bool operator!=(const Clsid& other) const { return !(*this == other); }
};

struct ImageCodecInfo {
    Clsid ClassId;
    const wchar_t* CodecName = nullptr;
    const wchar_t* FormatDescription = nullptr;
    const wchar_t* FilenameExtension = nullptr;
    const wchar_t* MimeType = nullptr;
};

// Number of encoders and the bytes that GetImageEncoders needs for them (records and their texts).
Status GetImageEncodersSize(unsigned* numEncoders, unsigned* size);

// Fills a caller buffer of at least `size` bytes: `numEncoders` records followed by the texts they point to.
Status GetImageEncoders(unsigned numEncoders, unsigned size, ImageCodecInfo* encoders);

} // namespace lx2d

#pragma once

namespace tplugin {

// Pixel layouts in which the host hands out images. Bit value 16 marks 16-bit samples,
// bit value 256 an alpha channel. Rows run top first; samples are blue first.
enum eBufferFormat : int {
    kBufferRGB8 = 0,     // 3 bytes a pixel: blue, green, red
    kBufferYCbCr8 = 1,   // 3 bytes a pixel: luma, then two colour differences (128 = no colour)
    kBufferRGB16 = 16,   // 6 bytes a pixel: blue, green, red as 16-bit samples
    kBufferRGBA8 = 256,  // 4 bytes a pixel: blue, green, red, alpha
    kBufferRGBA16 = 272, // 8 bytes a pixel: blue, green, red, alpha as 16-bit samples
};

constexpr bool isSixteenBit(int format) { return (format & 16) != 0; }
constexpr bool hasAlpha(int format) { return (format & 256) != 0; }

// Bytes a pixel of a format, 0 for a code the host does not know.
constexpr int bytesPerPixel(int format)
{
    switch (format) {
    case kBufferRGB8: return 3;
    case kBufferYCbCr8: return 3;
    case kBufferRGB16: return 6;
    case kBufferRGBA8: return 4;
    case kBufferRGBA16: return 8;
    default: return 0;
    }
}

} // namespace tplugin

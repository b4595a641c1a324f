#pragma once
// The clock pictures of the world clock: sizes and pivots, one entry each. The build paints them (ClockArtwork)
// and packs their pixels one after another, in this order, into the file the plug-in carries; the plug-in finds
// each picture at its offset in that block.
#include <array>
#include <cstddef>

namespace allplugins::worldclock {

enum class ClockPicture {
    PlainLightFace,
    PlainDarkFace,
    ClassicLightFace,
    ClassicDarkFace,
    RedChromeFace,
    GreenChromeFace,
    RomanRosewoodFace,
    RomanGoldFace,
    PlainLightHour,
    PlainLightMinute,
    PlainLightSecond,
    PlainLightCap,
    PlainDarkHour,
    PlainDarkMinute,
    PlainDarkSecond,
    PlainDarkCap,
    ClassicHour,
    ClassicMinute,
    CreamHour,
    CreamMinute,
    RedSecond,
    RomanHour,
    RomanMinute,
    RomanSecond,
    RomanCap,
};

struct ClockPictureShape {
    int width;
    int height;
    // The point of the picture placed on the clock centre, about which it turns.
    float pivotX;
    float pivotY;
};

inline constexpr std::size_t kClockPictureCount = 25;

// Hands lie horizontally with their tip on the right, so that unturned they point at 3 o'clock.
// clang-format off
inline constexpr std::array<ClockPictureShape, kClockPictureCount> kClockPictureShapes = {{
    {300, 300, 150, 150}, // faces
    {300, 300, 150, 150},
    {300, 300, 150, 150},
    {300, 300, 150, 150},
    {300, 300, 150, 150},
    {300, 300, 150, 150},
    {300, 300, 150, 150},
    {300, 300, 150, 150},
    {84, 10, 0, 5}, // plain light: hour, minute, second, cap
    {109, 12, 0, 5},
    {136, 16, 0, 8},
    {36, 36, 18, 18},
    {84, 10, 15, 5}, // plain dark: the hour hand turns 15 pixels in, showing a tail
    {109, 12, 0, 5},
    {136, 16, 0, 8},
    {36, 36, 18, 18},
    {77, 10, 12, 5}, // classic
    {115, 10, 12, 5},
    {77, 10, 12, 5}, // cream
    {115, 10, 12, 5},
    {128, 8, 12, 4}, // red second
    {80, 16, 0, 8},  // roman
    {120, 9, 0, 5},
    {170, 23, 40, 12},
    {20, 20, 10, 10},
}};
// clang-format on

inline constexpr const ClockPictureShape& clockPictureShape(ClockPicture picture)
{
    return kClockPictureShapes[static_cast<std::size_t>(picture)];
}

// Byte offset of a picture in the packed block (32-bit pixels, rows without padding).
inline constexpr std::size_t clockPictureOffset(ClockPicture picture)
{
    std::size_t offset = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(picture); ++i)
        offset += static_cast<std::size_t>(kClockPictureShapes[i].width) * kClockPictureShapes[i].height * 4;
    return offset;
}

inline constexpr std::size_t kClockPictureBytes = clockPictureOffset(ClockPicture::RomanCap) + 20 * 20 * 4;

} // namespace allplugins::worldclock

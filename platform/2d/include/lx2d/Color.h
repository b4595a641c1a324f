/*
 * Wraps one packed value: the channel constructors build it through MakeARGB and the getters shift
 * it apart again, all usable in constant expressions.
 */
#pragma once
// A colour packed as 32-bit ARGB: alpha in the top byte, then red, green, blue. Straight (not premultiplied) alpha.
#include <cstdint>

namespace lx2d {

using ARGB = std::uint32_t;

class Color {
public:
    // The default is opaque black, not transparent.
    constexpr Color() : argb_(0xFF000000u) {}
    // Converts implicitly and takes the alpha from the top byte, so 0x00FF0000 is a fully
    // transparent red.
    constexpr Color(ARGB argb) : argb_(argb) {}
    constexpr Color(std::uint8_t r, std::uint8_t g, std::uint8_t b) : argb_(MakeARGB(255, r, g, b)) {}
    constexpr Color(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b) : argb_(MakeARGB(a, r, g, b)) {}

    static constexpr ARGB MakeARGB(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b)
    {
        // Each channel is widened first, as shifting a promoted byte by 24 could reach the sign
        // bit of an int. The channels 255, 16, 32, 48 give 0xFF102030.
        return (ARGB(a) << 24) | (ARGB(r) << 16) | (ARGB(g) << 8) | ARGB(b);
    }

    // The narrowing cast drops the channels above the wanted one.
    constexpr std::uint8_t GetA() const { return std::uint8_t(argb_ >> 24); }
    constexpr std::uint8_t GetR() const { return std::uint8_t(argb_ >> 16); }
    constexpr std::uint8_t GetG() const { return std::uint8_t(argb_ >> 8); }
    constexpr std::uint8_t GetB() const { return std::uint8_t(argb_); }
    constexpr std::uint8_t GetAlpha() const { return GetA(); }
    constexpr std::uint8_t GetRed() const { return GetR(); }
    constexpr std::uint8_t GetGreen() const { return GetG(); }
    constexpr std::uint8_t GetBlue() const { return GetB(); }
    constexpr ARGB GetValue() const { return argb_; }
    constexpr void SetValue(ARGB argb) { argb_ = argb; }

    // Compares all four channels, so two fully transparent colours with different red are unequal.
    constexpr bool operator==(const Color& other) const { return argb_ == other.argb_; }
    constexpr bool operator!=(const Color& other) const { return argb_ != other.argb_; }

private:
    ARGB argb_;
};

} // namespace lx2d

#pragma once
// A small painter for the framework's built-in pictures: fills, gradients, rounded
// panels and block letters on a 32-bit ARGB pixel array (0xAARRGGBB, straight alpha).
// It needs no drawing layer, so the pictures can also be made by a build-time tool.
#include <cstdint>
#include <string>
#include <vector>

namespace allplugins {

class PicturePainter {
public:
    PicturePainter(int width, int height, std::uint32_t fill = 0);

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    std::vector<std::uint32_t>& pixels() { return m_Pixels; }
    std::uint32_t at(int x, int y) const { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }

    // Opaque pixels only; anything outside the picture is skipped.
    void set(int x, int y, std::uint32_t argb);
    void fillRect(int x, int y, int width, int height, std::uint32_t argb);
    // Top to bottom from one colour to the other.
    void verticalGradient(int x, int y, int width, int height, std::uint32_t top, std::uint32_t bottom);
    // Left to right from one colour to the other.
    void horizontalGradient(int x, int y, int width, int height, std::uint32_t left, std::uint32_t right);
    // A panel with rounded corners (radius in pixels), filled top to bottom with a gradient;
    // pixels outside the corners are left as they are.
    void roundedPanel(int x, int y, int width, int height, int radius, std::uint32_t top, std::uint32_t bottom);
    // Capital letters, digits and a space in a 5 by 7 block font, each cell scale pixels
    // square, one column of space between letters. Returns the text's width in pixels.
    int text(int x, int y, const std::wstring& letters, int scale, std::uint32_t argb);
    static int textWidth(const std::wstring& letters, int scale);

    // Mixes two colours, t from 0 (first) to 1 (second).
    static std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t);

private:
    int m_Width, m_Height;
    std::vector<std::uint32_t> m_Pixels;
};

} // namespace allplugins

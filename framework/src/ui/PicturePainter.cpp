/*
 * Paints simple shapes and block text into an array of ARGB pixels held row by row. The gradients
 * work out one colour for each row or column and hand it to fillRect, and text turns each marked
 * glyph cell into a small fillRect as well. These paths and roundedPanel all end in set, which is
 * where clipping happens, so shapes may hang over the edges. Pixels are replaced, not blended, so
 * later calls cover earlier ones.
 */
#include "ui/PicturePainter.h"

#include <algorithm>
#include <cmath>

namespace allplugins {

namespace {
// One character as seven strings of five cells, top row first. A '#' is painted and a '.' leaves
// the picture as it is; text relies on these exact dimensions.
struct Glyph {
    wchar_t letter;
    const char* rows[7];
};

// Plain block capitals drawn for this suite's pages.
constexpr Glyph kGlyphs[] = {
    {L'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {L'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {L'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {L'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {L'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {L'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {L'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {L'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {L'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {L'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
    {L'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {L' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    {L'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {L'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {L'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {L'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {L'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {L'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {L'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {L'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {L'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {L'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
};

// Searches the table in order and returns null for a character it lacks, such as 'A' or a
// lower-case letter; text then leaves a gap.
const Glyph* findGlyph(wchar_t letter)
{
    for (const Glyph& glyph : kGlyphs)
        if (glyph.letter == letter)
            return &glyph;
    return nullptr;
}

std::uint8_t channel(std::uint32_t argb, int shift) { return static_cast<std::uint8_t>((argb >> shift) & 0xFFu); }
} // namespace

// Negative sizes become 0, giving an empty picture. The pixel count is computed from the clamped
// members, widened to size_t before the multiplication so that large sizes do not overflow int.
PicturePainter::PicturePainter(int width, int height, std::uint32_t fill)
    : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)),
      m_Pixels(static_cast<size_t>(m_Width) * m_Height, fill)
{}

void PicturePainter::set(int x, int y, std::uint32_t argb)
{
    // Every drawing method depends on this check; without it a negative x would land in the row
    // above or before the array.
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return;
    m_Pixels[static_cast<size_t>(y) * m_Width + x] = argb;
}

void PicturePainter::fillRect(int x, int y, int width, int height, std::uint32_t argb)
{
    // A zero or negative width or height runs no iterations and paints nothing.
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            set(column, row, argb);
}

std::uint32_t PicturePainter::mix(std::uint32_t a, std::uint32_t b, double t)
{
    // Values outside 0 to 1 would push a channel beyond 8 bits and spill into its neighbour when
    // shifted.
    t = std::clamp(t, 0.0, 1.0);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // The channels are promoted to int, so the difference may be negative. From 255 to 0 at t
        // 0.5 this is 255 - 127.5 = 127.5, which rounds to 128. Alpha is mixed the same way as the
        // colours.
        const double value = channel(a, shift) + (channel(b, shift) - channel(a, shift)) * t;
        out |= static_cast<std::uint32_t>(std::lround(value)) << shift;
    }
    return out;
}

void PicturePainter::verticalGradient(int x, int y, int width, int height, std::uint32_t top, std::uint32_t bottom)
{
    for (int row = 0; row < height; ++row) {
        // Dividing by height - 1 makes the last row reach the bottom colour exactly: five rows use
        // 0, 0.25, 0.5, 0.75 and 1. A single row takes the top colour and avoids dividing by zero.
        const double t = height > 1 ? static_cast<double>(row) / (height - 1) : 0.0;
        fillRect(x, y + row, width, 1, mix(top, bottom, t));
    }
}

void PicturePainter::horizontalGradient(int x, int y, int width, int height, std::uint32_t left, std::uint32_t right)
{
    for (int column = 0; column < width; ++column) {
        const double t = width > 1 ? static_cast<double>(column) / (width - 1) : 0.0;
        fillRect(x + column, y, 1, height, mix(left, right, t));
    }
}

void PicturePainter::roundedPanel(int x, int y, int width, int height, int radius, std::uint32_t top,
                                  std::uint32_t bottom)
{
    for (int row = 0; row < height; ++row) {
        const double t = height > 1 ? static_cast<double>(row) / (height - 1) : 0.0;
        const std::uint32_t colour = mix(top, bottom, t);
        for (int column = 0; column < width; ++column) {
            // Distance of the pixel centre from the nearest corner circle's centre.
            const double cx = column < radius            ? radius - (column + 0.5)
                              : column >= width - radius ? (column + 0.5) - (width - radius)
                                                         : 0.0;
            const double cy = row < radius             ? radius - (row + 0.5)
                              : row >= height - radius ? (row + 0.5) - (height - radius)
                                                       : 0.0;
            // Only pixels inside a corner square have both distances above 0. With radius 4, pixel
            // (0, 0) gives 3.5 and 3.5, and 24.5 exceeds 16, so it is skipped; pixel (1, 1) gives
            // 12.5 and is painted.
            if (cx > 0.0 && cy > 0.0 && cx * cx + cy * cy > static_cast<double>(radius) * radius)
                continue;
            set(x + column, y + row, colour);
        }
    }
}

int PicturePainter::textWidth(const std::wstring& letters, int scale)
{
    // The formula below would give -scale for an empty text.
    if (letters.empty())
        return 0;
    // Each letter takes five cells and a gap, less the gap after the last one: two letters at
    // scale 2 give 2 * 6 * 2 - 2 = 22.
    return static_cast<int>(letters.size()) * 6 * scale - scale;
}

int PicturePainter::text(int x, int y, const std::wstring& letters, int scale, std::uint32_t argb)
{
    int left = x;
    for (wchar_t letter : letters) {
        if (const Glyph* glyph = findGlyph(letter)) {
            for (int row = 0; row < 7; ++row)
                for (int column = 0; column < 5; ++column)
                    if (glyph->rows[row][column] == '#')
                        fillRect(left + column * scale, y + row * scale, scale, scale, argb);
        }
        // Advances for unknown characters too, which keeps the drawn text in step with textWidth.
        left += 6 * scale;
    }
    return textWidth(letters, scale);
}

} // namespace allplugins

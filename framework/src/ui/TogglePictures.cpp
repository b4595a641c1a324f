/*
 * Paints the toggle picture, turns a painted picture into bitmap file bytes and puts bytes on
 * disk. The three steps are independent and meant to be chained: the painter's result goes to
 * encodeBmp24, whose bytes go to writeFileWhole.
 */
#include "ui/TogglePictures.h"

#include <cstdio>
#include <fstream>

namespace allplugins {

namespace {
// Low byte first, as the bitmap format requires: 0x1234 is written as 34 12. put32 builds on this,
// low half first.
void put16(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFu));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    put16(out, value & 0xFFFFu);
    put16(out, value >> 16);
}
} // namespace

PicturePainter paintHqToggle(bool on)
{
    constexpr int kSide = 40;
    PicturePainter picture(kSide, kSide, 0xFF000000u);
    // A bevelled key: light upper rim, dark lower rim, a face that is lit when on.
    picture.fillRect(1, 1, kSide - 2, kSide - 2, 0xFF5A5F66u);
    // Starts one pixel further in but ends at the same pixel 38, so the lighter colour stays
    // visible only along the top and left.
    picture.fillRect(2, 2, kSide - 3, kSide - 3, 0xFF1C1F23u);
    const std::uint32_t faceTop = on ? 0xFF4CD46Au : 0xFF3A3F46u;
    const std::uint32_t faceBottom = on ? 0xFF1E8C3Au : 0xFF24282Du;
    picture.roundedPanel(3, 3, kSide - 6, kSide - 6, 4, faceTop, faceBottom);
    const std::uint32_t ink = on ? 0xFF06200Du : 0xFF8A9099u;
    const std::wstring label = L"HQ";
    const int scale = 2;
    const int width = PicturePainter::textWidth(label, scale);
    // Centres the label: it is 22 wide and 14 high, so it starts at (9, 13).
    picture.text((kSide - width) / 2, (kSide - 7 * scale) / 2, label, scale, ink);
    return picture;
}

std::vector<std::uint8_t> encodeBmp24(const PicturePainter& picture)
{
    const int width = picture.width();
    const int height = picture.height();
    // Rounds the row up to a multiple of four bytes: width 5 needs 15 bytes and takes 16, while
    // width 40 needs 120 and stays there.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(height);
    constexpr std::uint32_t kHeaderBytes = 14 + 40;

    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes + imageBytes);
    out.push_back('B');
    out.push_back('M');
    // The file size covers headers and pixels: a 40 by 40 picture gives 54 + 4800 = 4854.
    put32(out, kHeaderBytes + imageBytes);
    put32(out, 0);
    put32(out, kHeaderBytes);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height)); // positive: bottom row first
    put16(out, 1);
    put16(out, 24);
    put32(out, 0); // no compression
    put32(out, imageBytes);
    put32(out, 2835); // 72 dots an inch
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    // Rows go out from the last to the first to match the positive height in the header; otherwise
    // the picture would appear upside down.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = picture.at(x, y);
            // The format stores blue, green, red, which is the ARGB value from its lowest byte up.
            out.push_back(static_cast<std::uint8_t>(argb & 0xFFu));
            out.push_back(static_cast<std::uint8_t>((argb >> 8) & 0xFFu));
            out.push_back(static_cast<std::uint8_t>((argb >> 16) & 0xFFu));
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(width) * 3; pad < rowBytes; ++pad)
            out.push_back(0);
    }
    return out;
}

bool writeFileWhole(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    const std::string temporary = path + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file)
            return false;
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered bytes, so a late failure such as a full disk shows up in
        // the check below, before the rename.
        file.close();
        if (!file) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    // The final name is touched only once the complete data has been written and closed.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace allplugins

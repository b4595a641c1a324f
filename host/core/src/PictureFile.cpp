/*
 * Turns a user-supplied path into a Picture with eight-bit channels, from either a PNG or a BMP.
 * The lower-cased extension alone picks the decoder: PNG goes through PngCodec, while BMP bytes
 * are parsed here. Failures to open or parse come back as an empty optional, so the reason for a
 * failed PNG read does not reach the caller. Plug-in paths are first rewritten to host form by
 * hostPath, which looksLikePicture applies itself but load does not.
 */
#include "lxhost/PictureFile.h"

#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <vector>

#include "lxhost/FrameLimits.h"
#include "lxhost/HostError.h"
#include "lxhost/PngCodec.h"
#include "lxhost/WideText.h"

namespace lxhost {

namespace {
std::string lowerExtension(const std::string& path)
{
    const size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "/a.b/frame" has no extension.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return "";
    std::string ext = path.substr(dot + 1);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
} // namespace

std::string PictureFile::hostPath(const std::wstring& pluginPath)
{
    std::string path = toUtf8(pluginPath);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

bool PictureFile::looksLikePicture(const std::wstring& text)
{
    const std::string path = hostPath(text);
    const std::string ext = lowerExtension(path);
    if (ext != "bmp" && ext != "png")
        return false;
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<Picture> PictureFile::load(const std::string& path)
{
    const std::string ext = lowerExtension(path);
    if (ext == "png") {
        try {
            Picture p = PngCodec::read(path);
            // Callers get eight-bit channels whatever the file's depth, so 16-bit rows are
            // narrowed sample by sample, four to a pixel.
            if (p.isSixteenBit()) {
                Picture narrow(p.width(), p.height(), false);
                for (int y = 0; y < p.height(); ++y)
                    for (int i = 0; i < p.width() * 4; ++i)
                        narrow.row8(y)[i] = Picture::to8(p.row16(y)[i]);
                return narrow;
            }
            return p;
        } catch (const HostError&) {
            return std::nullopt;
        }
    }
    if (ext == "bmp")
        return loadBmp(path);
    return std::nullopt;
}

std::optional<Picture> PictureFile::loadBmp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fixed header fields read below end at byte 33, so this minimum keeps those reads inside
    // the buffer.
    if (data.size() < 54 || data[0] != 'B' || data[1] != 'M')
        return std::nullopt;
    const uint32_t offset = le32(&data[10]);
    const uint32_t headerSize = le32(&data[14]);
    if (headerSize < 40)
        return std::nullopt;
    const auto width = static_cast<int32_t>(le32(&data[18]));
    const auto rawHeight = static_cast<int32_t>(le32(&data[22]));
    const uint16_t bits = le16(&data[28]);
    const uint32_t compression = le32(&data[30]);
    // Bounding the height on both sides also makes the negation below safe, since the lowest int32
    // value has no positive counterpart.
    if (width <= 0 || rawHeight == 0 || width > kMaxFrameSide || rawHeight > kMaxFrameSide ||
        rawHeight < -kMaxFrameSide)
        return std::nullopt;
    if (!((bits == 24 && compression == 0) || (bits == 32 && (compression == 0 || compression == 3))))
        return std::nullopt;
    const bool topDown = rawHeight < 0;
    const int height = topDown ? -rawHeight : rawHeight;
    const size_t bytesPerPixel = bits / 8;
    // BMP rows are padded to a multiple of four bytes: 5 pixels at 24 bits take 15 bytes, and (15
    // + 3) & ~3 gives 16.
    const size_t stride = (static_cast<size_t>(width) * bytesPerPixel + 3) & ~static_cast<size_t>(3);
    // The offset is tested first because the unsigned subtraction would wrap if it lay past the
    // end.
    if (offset > data.size() || stride * static_cast<size_t>(height) > data.size() - offset)
        return std::nullopt;

    Picture picture(width, height, false);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        // A positive height means the bottom row is stored first: with 4 rows, output row 0 comes
        // from stored row 3.
        const int sourceRow = topDown ? y : height - 1 - y;
        const uint8_t* in = &data[offset + stride * static_cast<size_t>(sourceRow)];
        uint8_t* out = picture.row8(y);
        for (int x = 0; x < width; ++x) {
            const uint8_t* px = in + static_cast<size_t>(x) * bytesPerPixel;
            out[x * 4 + 0] = px[0];
            out[x * 4 + 1] = px[1];
            out[x * 4 + 2] = px[2];
            out[x * 4 + 3] = bits == 32 ? px[3] : 255;
            anyAlpha = anyAlpha || (bits == 32 && px[3] != 0);
        }
    }
    // A 32-bit picture whose fourth bytes are all zero carries no alpha: show it opaque.
    if (bits == 32 && !anyAlpha)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.row8(y)[x * 4 + 3] = 255;
    return picture;
}

} // namespace lxhost

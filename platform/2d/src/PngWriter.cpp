/*
 * Encodes a bitmap row by row through libpng into a ".partial" file beside the target, then
 * renames that file over the target. writePng owns the file, the row buffers and the PngState, and
 * encode only borrows them, so a libpng error that jumps out of encode still leaves them to be
 * released by writePng. Each row is loaded as Px16 samples and then written out as bytes in R, G,
 * B order, with A last where the format has it.
 */
#include "PngWriter.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <png.h>
#include <unistd.h>

#include "PixelRows.h"

namespace lx2d::detail {

namespace {

// Lives in the caller of encode, so its destructor frees the libpng structs after success and
// after a jump alike.
struct PngState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngState()
    {
        if (png)
            png_destroy_write_struct(&png, info ? &info : nullptr);
    }
};

// Runs the libpng calls; libpng reports errors by long jump, so this frame holds no C++ objects that need
// destructors once the jump buffer is set.
bool encode(PngState& state, std::FILE* file, const Bitmap& bitmap, std::vector<png_byte>& row,
            std::vector<Px16>& row16)
{
    // An error in the libpng calls below returns here with a nonzero value.
    if (setjmp(png_jmpbuf(state.png)))
        return false;
    const PixelFormat format = bitmap.GetPixelFormat();
    const int width = int(bitmap.GetWidth());
    const int height = int(bitmap.GetHeight());
    const bool deep = isDeep(format);
    const bool alpha = hasAlpha(format);
    const int channels = alpha ? 4 : 3;
    png_init_io(state.png, file);
    png_set_IHDR(state.png, state.info, png_uint_32(width), png_uint_32(height), deep ? 16 : 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(state.png, state.info);
    for (int y = 0; y < height; ++y) {
        loadRow16(format, bitmap.row(y), width, row16.data());
        png_byte* out = row.data();
        for (int x = 0; x < width; ++x) {
            const Px16& p = row16[x];
            const std::uint16_t v[4] = {p.r, p.g, p.b, p.a};
            for (int c = 0; c < channels; ++c) {
                // Narrowing rounds to the nearest 8-bit sample: 51400 (200 * 257) gives (51400 +
                // 128) / 257 = 200.
                if (deep) {
                    *out++ = png_byte(v[c] >> 8); // PNG samples are big-endian
                    *out++ = png_byte(v[c] & 0xFF);
                } else {
                    *out++ = narrow(v[c]);
                }
            }
        }
        png_write_row(state.png, row.data());
    }
    png_write_end(state.png, nullptr);
    return true;
}

} // namespace

Status writePng(const Bitmap& bitmap, const std::string& path)
{
    if (!bitmap.valid())
        return InvalidParameter;
    const std::string temporary = path + ".partial";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return errno == ENOENT ? FileNotFound : AccessDenied;

    const int width = int(bitmap.GetWidth());
    // Eight bytes a pixel fits the widest case, four channels of two bytes.
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 8);
    std::vector<Px16> row16(static_cast<std::size_t>(width));
    bool ok = false;
    {
        PngState state;
        state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (state.png)
            state.info = png_create_info_struct(state.png);
        if (state.png && state.info)
            ok = encode(state, file, bitmap, row, row16);
    }
    // fclose stands first so that it runs even when encoding failed; its result counts because
    // buffered bytes may reach the disk only here.
    ok = (std::fclose(file) == 0) && ok;
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0)
        ok = false;
    if (!ok) {
        ::unlink(temporary.c_str());
        return GenericError;
    }
    return Ok;
}

} // namespace lx2d::detail

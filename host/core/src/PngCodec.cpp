#include "lxhost/PngCodec.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "lxhost/OutputFileWriter.h"
#include "lxhost/FrameLimits.h"
#include "lxhost/HostError.h"
#include "lxhost/WriteFailure.h"

namespace lxhost {

namespace {
constexpr bool kLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

// libpng reports errors by longjmp; the message is kept here on the way.
struct ErrorTrap {
    char message[256] = "unknown error";
};

void onError(png_structp png, png_const_charp message)
{
    auto* trap = static_cast<ErrorTrap*>(png_get_error_ptr(png));
    std::snprintf(trap->message, sizeof trap->message, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// Written bytes go through here rather than libpng's own writer, which reports any
// failure as "Write Error": the system's reason (a full disk, a file-size limit) is kept
// for the message.
struct WriteTarget {
    std::FILE* file = nullptr;
    int error = 0;
};

void onWrite(png_structp png, png_bytep data, size_t length)
{
    auto* target = static_cast<WriteTarget*>(png_get_io_ptr(png));
    errno = 0;
    if (std::fwrite(data, 1, length, target->file) != length) {
        target->error = errno != 0 ? errno : EIO;
        png_error(png, "write failed");
    }
}

void onFlush(png_structp png)
{
    auto* target = static_cast<WriteTarget*>(png_get_io_ptr(png));
    errno = 0;
    if (std::fflush(target->file) != 0) {
        target->error = errno != 0 ? errno : EIO;
        png_error(png, "write failed");
    }
}

class File {
public:
    File(const std::string& path, const char* mode) : m_File(std::fopen(path.c_str(), mode)) {}
    ~File()
    {
        if (m_File)
            std::fclose(m_File);
    }
    std::FILE* get() const { return m_File; }

private:
    std::FILE* m_File;
};

// Reads the header, or the whole picture into rows of picture (already sized) when
// picture is given. Returns false with the trap's message on a libpng error. All C++
// objects live in the caller, so the longjmp skips no destructor.
bool decode(std::FILE* file, ErrorTrap& trap, PngCodec::Header& header, Picture* picture,
            std::vector<png_bytep>* rows)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &trap, onError, onWarning);
    if (!png) {
        std::snprintf(trap.message, sizeof trap.message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(trap.message, sizeof trap.message, "out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    // libpng's own limit would end in its own message; the host checks the size itself,
    // against its frame limit, before it allocates anything for the picture.
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int depth = png_get_bit_depth(png, info);
    const int type = png_get_color_type(png, info);
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    header.sixteenBit = depth == 16;
    if (!picture) {
        png_destroy_read_struct(&png, &info, nullptr);
        return true;
    }
    // The picture was sized from a first reading of the header: a file rewritten since
    // must not write rows past it.
    if (header.width != picture->width() || header.height != picture->height()) {
        std::snprintf(trap.message, sizeof trap.message, "the file changed while it was read");
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }

    if (type == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_add_alpha(png, depth == 16 ? 0xFFFF : 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    if (depth == 16 && kLittleEndian)
        png_set_swap(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    if (png_get_rowbytes(png, info) != static_cast<size_t>(picture->pitch())) {
        std::snprintf(trap.message, sizeof trap.message, "unexpected row layout");
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    for (png_uint_32 y = 0; y < height; ++y)
        (*rows)[y] = picture->row8(static_cast<int>(y));
    png_read_image(png, rows->data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool encode(WriteTarget& target, ErrorTrap& trap, const Picture& picture, bool sixteenBit,
            std::vector<uint8_t>& rowBuffer)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &trap, onError, onWarning);
    if (!png) {
        std::snprintf(trap.message, sizeof trap.message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::snprintf(trap.message, sizeof trap.message, "out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &target, onWrite, onFlush);
    // Fast settings: frames are written once and read again by tools, not archived.
    png_set_compression_level(png, 3);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width()), static_cast<png_uint_32>(picture.height()),
                 sixteenBit ? 16 : 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png);
    if (sixteenBit && kLittleEndian)
        png_set_swap(png);

    const int w = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        png_bytep row;
        if (sixteenBit == picture.isSixteenBit()) {
            row = const_cast<png_bytep>(picture.row8(y));
        } else if (sixteenBit) {
            auto* out = reinterpret_cast<uint16_t*>(rowBuffer.data());
            const uint8_t* in = picture.row8(y);
            for (int i = 0; i < w * 4; ++i)
                out[i] = Picture::to16(in[i]);
            row = rowBuffer.data();
        } else {
            const uint16_t* in = picture.row16(y);
            for (int i = 0; i < w * 4; ++i)
                rowBuffer[static_cast<size_t>(i)] = Picture::to8(in[i]);
            row = rowBuffer.data();
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::FILE* openForReading(const std::string& path, File& file)
{
    if (!file.get())
        throw HostError("cannot read '" + path + "': " + std::strerror(errno));
    unsigned char signature[8] = {};
    const size_t got = std::fread(signature, 1, sizeof signature, file.get());
    if (got != sizeof signature || png_sig_cmp(signature, 0, sizeof signature) != 0)
        throw HostError("'" + path + "' is not a PNG file");
    std::rewind(file.get());
    return file.get();
}
} // namespace

PngCodec::Header PngCodec::readHeader(const std::string& path)
{
    File file(path, "rb");
    openForReading(path, file);
    ErrorTrap trap;
    Header header;
    if (!decode(file.get(), trap, header, nullptr, nullptr))
        throw HostError("'" + path + "' is not a readable PNG file: " + trap.message);
    if (header.width > kMaxFrameSide || header.height > kMaxFrameSide)
        throw HostError("'" + path + "' claims " + std::to_string(header.width) + "x" + std::to_string(header.height) +
                        " pixels, more than the host takes (" + std::to_string(kMaxFrameSide) + " on a side)");
    return header;
}

Picture PngCodec::read(const std::string& path)
{
    const Header header = readHeader(path);
    File file(path, "rb");
    openForReading(path, file);
    Picture picture(header.width, header.height, header.sixteenBit);
    std::vector<png_bytep> rows(static_cast<size_t>(header.height));
    ErrorTrap trap;
    Header again;
    if (!decode(file.get(), trap, again, &picture, &rows))
        throw HostError("'" + path + "' is not a readable PNG file: " + trap.message);
    return picture;
}

void PngCodec::write(const std::string& path, const Picture& picture, bool sixteenBit)
{
    OutputFileWriter writer(path);
    std::vector<uint8_t> rowBuffer(static_cast<size_t>(picture.width()) * (sixteenBit ? 8u : 4u));
    ErrorTrap trap;
    WriteTarget target{writer.stream()};
    if (!encode(target, trap, picture, sixteenBit, rowBuffer))
        throw HostError("cannot write '" + path +
                        "': " + (target.error ? writeFailureReason(target.error) : std::string(trap.message)));
    writer.commit();
}

} // namespace lxhost

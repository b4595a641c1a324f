#include "lxhost/PngCodec.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "lxhost/OutputFileWriter.h"
#include "lxhost/FrameLimits.h"
#include "lxhost/HostError.h"
#include "lxos/FrameMemory.h"
#include "lxhost/WriteFailure.h"

namespace lxhost {

namespace {
constexpr bool kLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

// libpng reports errors by longjmp; the message is kept here on the way, and so is whether
// any memory libpng asked for was refused, which its message may not say.
struct ErrorTrap {
    char message[256] = "unknown error";
    bool outOfMemory = false;
};

void onError(png_structp png, png_const_charp message)
{
    auto* trap = static_cast<ErrorTrap*>(png_get_error_ptr(png));
    std::snprintf(trap->message, sizeof trap->message, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

png_voidp onAllocate(png_structp png, png_alloc_size_t size)
{
    void* memory = std::malloc(size);
    if (!memory)
        static_cast<ErrorTrap*>(png_get_mem_ptr(png))->outOfMemory = true;
    return memory;
}

void onFree(png_structp, png_voidp memory) { std::free(memory); }

// The ancillary chunks carry nothing the host uses (text, time, colour space): libpng
// passes over them as it reads, keeping none, whatever length they claim. What it keeps
// of the chunks it reads is a palette at most (768 bytes).
constexpr png_alloc_size_t kChunkBytesKept = 64 * 1024;

// Read bytes come through here rather than libpng's own reader, which reports any failure as
// "Read Error": a file that ends inside a chunk says which chunk and what it claimed (a tEXt
// chunk claiming 2 GiB in a file of 110 bytes), and a failed read keeps the system's reason.
struct ReadSource {
    std::FILE* file = nullptr;
    char chunk[5] = "";    // the type of the chunk being read
    png_uint_32 claim = 0; // the length its header gives
};

void onRead(png_structp png, png_bytep data, size_t length)
{
    auto* source = static_cast<ReadSource*>(png_get_io_ptr(png));
    errno = 0;
    const size_t got = std::fread(data, 1, length, source->file);
    const png_uint_32 place = png_get_io_state(png) & PNG_IO_MASK_LOC;
    if (got == length) {
        // libpng reads each chunk's length and type in one piece of 8 bytes, and checks them
        // before it reads further.
        if (place == PNG_IO_CHUNK_HDR && length == 8) {
            source->claim = png_get_uint_32(data);
            for (int i = 0; i < 4; ++i) {
                const unsigned char c = data[4 + i];
                source->chunk[i] = (c | 0x20) >= 'a' && (c | 0x20) <= 'z' ? static_cast<char>(c) : '?';
            }
        }
        return;
    }
    char reason[160];
    if (std::ferror(source->file))
        std::snprintf(reason, sizeof reason, "%s", std::strerror(errno != 0 ? errno : EIO));
    else if (place == PNG_IO_CHUNK_DATA || place == PNG_IO_CHUNK_CRC)
        std::snprintf(reason, sizeof reason, "its %s chunk claims %lu bytes, more than the file holds", source->chunk,
                      static_cast<unsigned long>(source->claim));
    else
        std::snprintf(reason, sizeof reason, "the file ends before its IEND chunk");
    png_error(png, reason);
}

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

// The rows of a picture being decoded, allocated as the decoder reaches them: a header can
// claim up to 16384 x 16384 pixels (2 GiB at 16 bits) in a file of a few dozen bytes, and
// such a file fails on its data after a band of rows rather than after the whole frame is
// allocated and zeroed. A picture of one band (a 1080p frame at 8 bits) is decoded in
// place; a larger one into bands of frame memory, left unzeroed since every pixel is
// decoded before the bands are joined into the picture.
class DecodedRows {
public:
    void start(int width, int height, bool sixteenBit)
    {
        m_Width = width;
        m_Height = height;
        m_SixteenBit = sixteenBit;
        m_Pitch = static_cast<size_t>(width) * (sixteenBit ? 8u : 4u);
        m_BandRows = std::max<size_t>(1, kBandBytes / std::max<size_t>(1, m_Pitch));
        m_Bands.clear();
        m_Bands.resize((static_cast<size_t>(height) + m_BandRows - 1) / m_BandRows);
    }
    size_t pitch() const { return m_Pitch; }

    // Throws std::bad_alloc.
    uint8_t* row(int y)
    {
        if (m_Bands.size() == 1) {
            if (m_Whole.empty())
                m_Whole = Picture(m_Width, m_Height, m_SixteenBit);
            return m_Whole.row8(y);
        }
        const size_t band = static_cast<size_t>(y) / m_BandRows;
        if (!m_Bands[band].bytes)
            m_Bands[band].allocate(rowsOf(band) * m_Pitch);
        return m_Bands[band].bytes + static_cast<size_t>(y) % m_BandRows * m_Pitch;
    }

    // The picture, every row having been decoded. Throws std::bad_alloc.
    Picture take()
    {
        if (m_Bands.size() == 1)
            return std::move(m_Whole);
        Picture picture(m_Width, m_Height, m_SixteenBit);
        for (size_t band = 0; band < m_Bands.size(); ++band) {
            std::memcpy(picture.row8(static_cast<int>(band * m_BandRows)), m_Bands[band].bytes, m_Bands[band].size);
            m_Bands[band] = Band();
        }
        return picture;
    }

private:
    static constexpr size_t kBandBytes = size_t{8} << 20;

    struct Band {
        uint8_t* bytes = nullptr;
        size_t size = 0;

        Band() = default;
        Band(Band&& other) noexcept : bytes(std::exchange(other.bytes, nullptr)), size(other.size) {}
        Band& operator=(Band&& other) noexcept
        {
            std::swap(bytes, other.bytes);
            std::swap(size, other.size);
            return *this;
        }
        ~Band()
        {
            if (bytes)
                lxos::freeFrameMemory(bytes, size);
        }
        void allocate(size_t n)
        {
            bytes = static_cast<uint8_t*>(lxos::allocateFrameMemory(n));
            size = n;
        }
    };

    size_t rowsOf(size_t band) const { return std::min(m_BandRows, static_cast<size_t>(m_Height) - band * m_BandRows); }

    int m_Width = 0;
    int m_Height = 0;
    bool m_SixteenBit = false;
    size_t m_Pitch = 0;
    size_t m_BandRows = 1;
    std::vector<Band> m_Bands;
    Picture m_Whole;
};

enum class DecodeFailure { None, Png, TooLarge, OutOfMemory };

bool tooLarge(const PngCodec::Header& header) { return header.width > kMaxFrameSide || header.height > kMaxFrameSide; }

// Reads the header from just after the signature, and with rows given goes on to decode
// the whole picture into them. Returns the failure, with libpng's message in the trap.
// All C++ objects live in the caller, so the longjmp skips no destructor; an allocation
// that fails is caught before it could leave through libpng.
DecodeFailure decode(ReadSource& source, ErrorTrap& trap, PngCodec::Header& header, DecodedRows* rows)
{
    png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &trap, onError, onWarning, &trap, onAllocate,
                                               onFree);
    if (!png)
        return DecodeFailure::OutOfMemory;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return DecodeFailure::OutOfMemory;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (!trap.outOfMemory)
            return DecodeFailure::Png;
        // libpng's own memory, not the frame's: the message names the file alone.
        header = PngCodec::Header();
        return DecodeFailure::OutOfMemory;
    }
    png_set_read_fn(png, &source, onRead);
    // The signature has been read already: the input is read once, whatever it is.
    png_set_sig_bytes(png, 8);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_chunk_malloc_max(png, kChunkBytesKept);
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
    if (!rows || tooLarge(header)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return rows ? DecodeFailure::TooLarge : DecodeFailure::None;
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
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    try {
        rows->start(header.width, header.height, header.sixteenBit);
    } catch (const std::bad_alloc&) {
        png_destroy_read_struct(&png, &info, nullptr);
        return DecodeFailure::OutOfMemory;
    }
    if (png_get_rowbytes(png, info) != rows->pitch()) {
        std::snprintf(trap.message, sizeof trap.message, "unexpected row layout");
        png_destroy_read_struct(&png, &info, nullptr);
        return DecodeFailure::Png;
    }
    // Row by row, pass by pass (an interlaced picture fills its rows in seven passes, the
    // first reaching every eighth row), so that memory is taken only as the data comes.
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            png_bytep row = nullptr;
            try {
                row = rows->row(static_cast<int>(y));
            } catch (const std::bad_alloc&) {
                png_destroy_read_struct(&png, &info, nullptr);
                return DecodeFailure::OutOfMemory;
            }
            png_read_row(png, row, nullptr);
        }
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return DecodeFailure::None;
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

// Opens the file and reads its signature; decoding goes on from there, so that a FIFO or
// standard input carrying one PNG is read once.
void openForReading(const std::string& path, File& file)
{
    if (!file.get())
        throw HostError("cannot read '" + path + "': " + std::strerror(errno));
    unsigned char signature[8] = {};
    const size_t got = std::fread(signature, 1, sizeof signature, file.get());
    if (got != sizeof signature || png_sig_cmp(signature, 0, sizeof signature) != 0)
        throw HostError("'" + path + "' is not a PNG file");
}

std::string sizeText(const PngCodec::Header& header)
{
    return std::to_string(header.width) + "x" + std::to_string(header.height);
}

[[noreturn]] void throwTooLarge(const std::string& path, const PngCodec::Header& header)
{
    throw HostError("'" + path + "' claims " + sizeText(header) + " pixels, more than the host takes (" +
                    std::to_string(kMaxFrameSide) + " on a side)");
}

[[noreturn]] void throwOutOfMemory(const std::string& path, const PngCodec::Header& header)
{
    if (header.width > 0 && header.height > 0)
        throw HostError("out of memory making the " + sizeText(header) + " frame buffer of '" + path + "'");
    throw HostError("out of memory reading '" + path + "'");
}
} // namespace

PngCodec::Header PngCodec::readHeader(const std::string& path)
{
    File file(path, "rb");
    openForReading(path, file);
    ReadSource source{file.get()};
    ErrorTrap trap;
    Header header;
    switch (decode(source, trap, header, nullptr)) {
    case DecodeFailure::None: break;
    case DecodeFailure::OutOfMemory: throwOutOfMemory(path, header);
    default: throw HostError("'" + path + "' is not a readable PNG file: " + trap.message);
    }
    if (tooLarge(header))
        throwTooLarge(path, header);
    return header;
}

Picture PngCodec::read(const std::string& path)
{
    File file(path, "rb");
    openForReading(path, file);
    ReadSource source{file.get()};
    ErrorTrap trap;
    Header header;
    DecodedRows rows;
    switch (decode(source, trap, header, &rows)) {
    case DecodeFailure::None: break;
    case DecodeFailure::TooLarge: throwTooLarge(path, header);
    case DecodeFailure::OutOfMemory: throwOutOfMemory(path, header);
    case DecodeFailure::Png: throw HostError("'" + path + "' is not a readable PNG file: " + trap.message);
    }
    try {
        return rows.take();
    } catch (const std::bad_alloc&) {
        throwOutOfMemory(path, header);
    }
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

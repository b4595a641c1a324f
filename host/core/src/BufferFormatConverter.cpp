/*
 * Converts rows of a Picture, held as blue, green, red and alpha samples of 8 or 16 bits, into the
 * pixel layout a format code names, and folds edits made in such a view back in. Export rewrites
 * whole rows. Import compares the view with a snapshot of what was handed out, or with the picture
 * itself, and writes back what differs, so a lossy conversion does not degrade untouched pixels.
 * The 24-bit view of an 8-bit picture goes through row helpers that choose SSSE3 or plain loops at
 * run time. Lookup tables and shuffle masks are built on first use and then shared.
 */
#include "lxhost/BufferFormatConverter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "tplugin/BufferFormat.h"

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define LX_VIEW_SSSE3 1
#endif

namespace lxhost {

namespace {
// The BT.709 luma weights. Green is derived as the remainder, so the three sum to 1 and a grey
// pixel gets its own level as Y' and no colour difference.
constexpr float kKr = 0.2126f;
constexpr float kKb = 0.0722f;
constexpr float kKg = 1.0f - kKr - kKb;
// Blue minus Y' reaches at most 1 - kKb of full scale, so dividing by twice that keeps Cb within
// half the range either way: pure blue gives (255 - 18.4) / 1.8556 = 127.5.
constexpr float kCbScale = 2.0f * (1.0f - kKb); // 1.8556
constexpr float kCrScale = 2.0f * (1.0f - kKr); // 1.5748

// Round half up into 0..255 (and 0..65535): the values met here are never negative
// after the clamp, and nearbyint's dependence on the rounding mode costs a call.
uint8_t clampByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// A float holds the largest sum, 65535.5, exactly, so the cast cuts it to 65535 and cannot wrap to
// 0.
uint16_t clampWord(float v) { return static_cast<uint16_t>(std::clamp(v, 0.0f, 65535.0f) + 0.5f); }

// Contributions of 8-bit red, green and blue to Y', Cb and Cr, so that a pixel costs
// table reads and additions.
struct YCbCrTables {
    // The first index is the channel in red, green, blue order, the reverse of the picture's
    // samples, so callers must pair them by hand.
    float y[3][256];
    float cb[3][256];
    float cr[3][256];
    YCbCrTables()
    {
        const float k[3] = {kKr, kKg, kKb};
        for (int v = 0; v < 256; ++v) {
            for (int c = 0; c < 3; ++c) {
                y[c][v] = k[c] * static_cast<float>(v);
                // Cb = (B - Y') / 1.8556, Cr = (R - Y') / 1.5748, expanded per channel.
                const float blue = c == 2 ? static_cast<float>(v) : 0.0f;
                const float red = c == 0 ? static_cast<float>(v) : 0.0f;
                // Red 255 adds 54.2 to Y', -29.2 to Cb and 127.5 to Cr. The offset of 128 is left
                // out here, since it belongs once to the sum and not to each channel.
                cb[c][v] = (blue - y[c][v]) / kCbScale;
                cr[c][v] = (red - y[c][v]) / kCrScale;
            }
        }
    }
};

const YCbCrTables& tables()
{
    // Built by the first caller; C++ makes other threads that arrive meanwhile wait until it is
    // complete.
    static const YCbCrTables t;
    return t;
}

// Writes an 8-bit sample into a picture sample of either depth.
inline void put8(Picture& p, int x, int y, int channel, uint8_t v)
{
    // The channel is the sample's offset within the pixel, 0 for blue up to 3 for alpha. The depth
    // is tested per sample, which suits the sparse writes of an import.
    if (p.isSixteenBit())
        p.row16(y)[x * 4 + channel] = Picture::to16(v);
    else
        p.row8(y)[x * 4 + channel] = v;
}

// The 24-bit view of an 8-bit picture, both ways, sixteen pixels a step with byte shuffles:
// about what moving the bytes costs, where byte by byte takes half as long again to export
// a frame and three times as long to fold changed rows back. Pixels after the last whole
// block go one by one. (bench_host: BM_Rgb24View*.)
void packRowScalar(const uint8_t* in, uint8_t* out, int count)
{
    // The count is in pixels, so 4 * count bytes are read and 3 * count written; any padding at
    // the end of the row stays as it was.
    for (int x = 0; x < count; ++x) {
        out[x * 3 + 0] = in[x * 4 + 0];
        out[x * 3 + 1] = in[x * 4 + 1];
        out[x * 3 + 2] = in[x * 4 + 2];
    }
}

// Writes the samples of now that differ from was; alpha is never touched.
void unpackChangesScalar(const uint8_t* now, const uint8_t* was, uint8_t* out, int count)
{
    for (int x = 0; x < count; ++x)
        for (int c = 0; c < 3; ++c)
            if (now[x * 3 + c] != was[x * 3 + c])
                out[x * 4 + c] = now[x * 3 + c];
}

// Writes the samples of now that differ from the picture's; alpha is never touched.
void unpackChangesFromPictureScalar(const uint8_t* now, uint8_t* out, int count)
{
    for (int x = 0; x < count; ++x)
        for (int c = 0; c < 3; ++c)
            if (now[x * 3 + c] != out[x * 4 + c])
                out[x * 4 + c] = now[x * 3 + c];
}

#ifdef LX_VIEW_SSSE3
constexpr int kBlockPixels = 16; // 64 bytes of BGRA, 48 of BGR

// Shuffle masks between four BGRA vectors and three BGR vectors: each output vector ORs
// one shuffle of every input vector it takes bytes from (a mask byte with the high bit
// set gives 0, as it does for the alpha lane when unpacking).
struct ViewShuffles {
    // An input that gives an output vector nothing still has a mask, filled with 0x80, so gather
    // can OR every input without special cases.
    __m128i pack[3][4];   // [BGR vector][BGRA vector]
    __m128i unpack[4][3]; // [BGRA vector][BGR vector]
    ViewShuffles()
    {
        for (int out = 0; out < 3; ++out)
            for (int in = 0; in < 4; ++in)
                pack[out][in] = mask([&](int j) {
                    // k is the byte's place in the 48 output bytes, k / 3 its pixel and k % 3 its
                    // channel. For out 1 and j 0, k is 16: green of pixel 5, source byte 5 * 4 + 1
                    // = 21, which is byte 5 of input vector 1.
                    const int k = 16 * out + j, source = (k / 3) * 4 + k % 3;
                    return source / 16 == in ? source % 16 : -1;
                });
        for (int out = 0; out < 4; ++out)
            for (int in = 0; in < 3; ++in)
                unpack[out][in] = mask([&](int j) {
                    // The inverse mapping. For out 1 and j 0, k is 16: blue of pixel 4, source
                    // byte 12, found in input vector 0. For j 3, k % 4 is 3, an alpha lane that no
                    // input fills.
                    const int k = 16 * out + j, source = (k / 4) * 3 + k % 4;
                    return k % 4 != 3 && source / 16 == in ? source % 16 : -1;
                });
    }
    template <typename Lane>
    static __m128i mask(Lane lane)
    {
        // _mm_load_si128 faults on an address that is not a multiple of 16, hence the alignment.
        alignas(16) char order[16];
        for (int j = 0; j < 16; ++j) {
            const int from = lane(j);
            order[j] = from < 0 ? static_cast<char>(0x80) : static_cast<char>(from);
        }
        return _mm_load_si128(reinterpret_cast<const __m128i*>(order));
    }
};

const ViewShuffles& viewShuffles()
{
    static const ViewShuffles s;
    return s;
}

// The target attribute permits SSSE3 instructions here even if the rest of the build does not
// assume them, so this and its callers may run only once hasSsse3 has returned true. At most one
// mask selects a source for a given output byte, so the OR never mixes two samples.
__attribute__((target("ssse3"))) inline __m128i gather(const __m128i* in, const __m128i* masks, int inputs)
{
    __m128i v = _mm_shuffle_epi8(in[0], masks[0]);
    for (int i = 1; i < inputs; ++i)
        v = _mm_or_si128(v, _mm_shuffle_epi8(in[i], masks[i]));
    return v;
}

__attribute__((target("ssse3"))) void packRowSsse3(const uint8_t* in, uint8_t* out, int count)
{
    const ViewShuffles& s = viewShuffles();
    // Only whole blocks go through vectors, which keeps each 16-byte load and store within the
    // row's pixels: 100 pixels make 6 blocks and leave 4.
    const int blocks = count / kBlockPixels;
    for (int b = 0; b < blocks; ++b, in += 4 * kBlockPixels, out += 3 * kBlockPixels) {
        __m128i bgra[4];
        for (int i = 0; i < 4; ++i)
            bgra[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16 * i));
        for (int o = 0; o < 3; ++o)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * o), gather(bgra, s.pack[o], 4));
    }
    // The loop has advanced both pointers, so they stand at the first leftover pixel, and the
    // count passed is 0 to 15.
    packRowScalar(in, out, count - blocks * kBlockPixels);
}

// Per byte: the picture's where the view still holds what was handed out, the view's
// where it changed; alpha lanes are 0 in both, so they keep the picture's. A block that
// changed nowhere is not stored, so a row touched in one place dirties no other line.
__attribute__((target("ssse3"))) void unpackChangesSsse3(const uint8_t* now, const uint8_t* was, uint8_t* out,
                                                         int count)
{
    const ViewShuffles& s = viewShuffles();
    const int blocks = count / kBlockPixels;
    for (int b = 0; b < blocks; ++b, now += 3 * kBlockPixels, was += 3 * kBlockPixels, out += 4 * kBlockPixels) {
        __m128i n[3], w[3];
        for (int i = 0; i < 3; ++i) {
            n[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(now + 16 * i));
            w[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(was + 16 * i));
        }
        for (int o = 0; o < 4; ++o) {
            // Both the view and the snapshot are widened to the four-byte layout before comparing,
            // so each lane of the result lines up with the picture byte it decides.
            const __m128i wide = gather(n, s.unpack[o], 3);
            const __m128i same = _mm_cmpeq_epi8(wide, gather(w, s.unpack[o], 3));
            // The movemask has one bit per byte lane, so 0xFFFF means that all four pixels of this
            // vector are unchanged.
            if (_mm_movemask_epi8(same) == 0xFFFF)
                continue;
            auto* target = reinterpret_cast<__m128i*>(out + 16 * o);
            // Equal lanes of the mask are 0xFF and the others 0, so it selects the picture's byte
            // with AND and the view's with ANDNOT.
            const __m128i kept = _mm_and_si128(same, _mm_loadu_si128(target));
            _mm_storeu_si128(target, _mm_or_si128(kept, _mm_andnot_si128(same, wide)));
        }
    }
    unpackChangesScalar(now, was, out, count - blocks * kBlockPixels);
}

// As unpackChangesSsse3, the picture's own samples standing for what was handed out;
// alpha lanes are 0 in the view's and cleared in the picture's, so they keep the picture's.
__attribute__((target("ssse3"))) void unpackChangesFromPictureSsse3(const uint8_t* now, uint8_t* out, int count)
{
    const ViewShuffles& s = viewShuffles();
    // x86 is little-endian, so the top byte of each 32-bit lane is the fourth byte in memory, the
    // alpha sample.
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const int blocks = count / kBlockPixels;
    for (int b = 0; b < blocks; ++b, now += 3 * kBlockPixels, out += 4 * kBlockPixels) {
        __m128i n[3];
        for (int i = 0; i < 3; ++i)
            n[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(now + 16 * i));
        for (int o = 0; o < 4; ++o) {
            auto* target = reinterpret_cast<__m128i*>(out + 16 * o);
            const __m128i was = _mm_loadu_si128(target);
            const __m128i wide = gather(n, s.unpack[o], 3);
            // Without clearing alpha, any nonzero alpha would count as a change and be overwritten
            // with the 0 that wide holds there.
            const __m128i same = _mm_cmpeq_epi8(wide, _mm_andnot_si128(alpha, was));
            if (_mm_movemask_epi8(same) == 0xFFFF)
                continue;
            _mm_storeu_si128(target, _mm_or_si128(_mm_and_si128(same, was), _mm_andnot_si128(same, wide)));
        }
    }
    unpackChangesFromPictureScalar(now, out, count - blocks * kBlockPixels);
}

bool hasSsse3()
{
    // The processor is asked once and the answer kept, so the test made for each row is cheap.
    static const bool supported = __builtin_cpu_supports("ssse3");
    return supported;
}
#endif

// Both paths produce the same bytes, so which one runs affects speed alone. A change to one of
// them has to be made in the other too.
void packRow(const uint8_t* in, uint8_t* out, int count)
{
#ifdef LX_VIEW_SSSE3
    if (hasSsse3())
        return packRowSsse3(in, out, count);
#endif
    packRowScalar(in, out, count);
}

void unpackChanges(const uint8_t* now, const uint8_t* was, uint8_t* out, int count)
{
#ifdef LX_VIEW_SSSE3
    if (hasSsse3())
        return unpackChangesSsse3(now, was, out, count);
#endif
    unpackChangesScalar(now, was, out, count);
}

void unpackChangesFromPicture(const uint8_t* now, uint8_t* out, int count)
{
#ifdef LX_VIEW_SSSE3
    if (hasSsse3())
        return unpackChangesFromPictureSsse3(now, out, count);
#endif
    unpackChangesFromPictureScalar(now, out, count);
}
} // namespace

// Relies on bytesPerPixel giving 0 for a code it does not know. Callers can test a code here
// before exportView, which throws on an unknown one.
bool BufferFormatConverter::isKnownCode(int code) { return tplugin::bytesPerPixel(code) != 0; }

// Rounds the row up to a multiple of 4 bytes: at 3 bytes a pixel, a width of 5 needs 15 bytes and
// gets 16, a width of 6 needs 18 and gets 20.
int BufferFormatConverter::pitchFor(int code, int width) { return (tplugin::bytesPerPixel(code) * width + 3) & ~3; }

// Inputs are on a 0 to 255 scale and may carry fractions. Pure red gives Y' 54, Cb 99 and Cr 255,
// the last clamped from 255.5.
void BufferFormatConverter::rgbToYCbCr(float r, float g, float b, uint8_t out[3])
{
    const float y = kKr * r + kKg * g + kKb * b;
    out[0] = clampByte(y);
    out[1] = clampByte(128.0f + (b - y) / kCbScale);
    out[2] = clampByte(128.0f + (r - y) / kCrScale);
}

// The result is neither clamped nor rounded, as many code triples lie outside the RGB cube; the
// caller does both at the depth it stores.
void BufferFormatConverter::yCbCrToRgb(uint8_t y, uint8_t cb, uint8_t cr, float out[3])
{
    const float yf = y;
    const float pb = static_cast<float>(cb) - 128.0f;
    const float pr = static_cast<float>(cr) - 128.0f;
    out[0] = yf + kCrScale * pr;
    // Green follows from solving the luma equation for it, which takes away about 0.468 of pr and
    // 0.187 of pb.
    out[1] = yf - (kKr * kCrScale / kKg) * pr - (kKb * kCbScale / kKg) * pb;
    out[2] = yf + kCbScale * pb;
}

// Rows are addressed by their number in the picture, so view must point at row 0 even when a band
// is exported. A negative rows means down to the last row, and a band reaching past the bottom is
// cut there.
void BufferFormatConverter::exportView(const Picture& p, int code, uint8_t* view, int pitch, int firstRow, int rows)
{
    const int w = p.width();
    const int end = rows < 0 ? p.height() : std::min(p.height(), firstRow + rows);
    const bool wide = p.isSixteenBit();
    for (int y = firstRow; y < end; ++y) {
        uint8_t* out = view + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        switch (code) {
        case tplugin::kBufferRGBA8:
            if (!wide) {
                std::memcpy(out, p.row8(y), static_cast<size_t>(w) * 4);
            } else {
                const uint16_t* in = p.row16(y);
                for (int i = 0; i < w * 4; ++i)
                    out[i] = Picture::to8(in[i]);
            }
            break;
        case tplugin::kBufferRGB8:
            if (!wide) {
                packRow(p.row8(y), out, w);
            } else {
                const uint16_t* in = p.row16(y);
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 3; ++c)
                        out[x * 3 + c] = Picture::to8(in[x * 4 + c]);
            }
            break;
        case tplugin::kBufferRGBA16: {
            auto* o = reinterpret_cast<uint16_t*>(out);
            if (wide) {
                // Four samples of two bytes make 8 bytes a pixel.
                std::memcpy(o, p.row16(y), static_cast<size_t>(w) * 8);
            } else {
                const uint8_t* in = p.row8(y);
                for (int i = 0; i < w * 4; ++i)
                    o[i] = Picture::to16(in[i]);
            }
            break;
        }
        case tplugin::kBufferRGB16: {
            auto* o = reinterpret_cast<uint16_t*>(out);
            if (wide) {
                const uint16_t* in = p.row16(y);
                for (int x = 0; x < w; ++x) {
                    o[x * 3 + 0] = in[x * 4 + 0];
                    o[x * 3 + 1] = in[x * 4 + 1];
                    o[x * 3 + 2] = in[x * 4 + 2];
                }
            } else {
                const uint8_t* in = p.row8(y);
                for (int x = 0; x < w; ++x) {
                    o[x * 3 + 0] = Picture::to16(in[x * 4 + 0]);
                    o[x * 3 + 1] = Picture::to16(in[x * 4 + 1]);
                    o[x * 3 + 2] = Picture::to16(in[x * 4 + 2]);
                }
            }
            break;
        }
        case tplugin::kBufferYCbCr8:
            if (wide) {
                // Dividing by 257 maps 65535 to 255 and keeps the fraction, so the value is
                // rounded once, in clampByte, and not first to 8 bits.
                const uint16_t* in = p.row16(y);
                for (int x = 0; x < w; ++x)
                    rgbToYCbCr(in[x * 4 + 2] / 257.0f, in[x * 4 + 1] / 257.0f, in[x * 4] / 257.0f, out + x * 3);
            } else {
                const YCbCrTables& t = tables();
                const uint8_t* in = p.row8(y);
                for (int x = 0; x < w; ++x) {
                    const uint8_t b = in[x * 4 + 0], g = in[x * 4 + 1], r = in[x * 4 + 2];
                    // The tables are indexed red first while the picture stores blue first, hence
                    // the named samples. Rounding waits until the three parts are summed.
                    out[x * 3 + 0] = clampByte(t.y[0][r] + t.y[1][g] + t.y[2][b]);
                    out[x * 3 + 1] = clampByte(128.0f + t.cb[0][r] + t.cb[1][g] + t.cb[2][b]);
                    out[x * 3 + 2] = clampByte(128.0f + t.cr[0][r] + t.cr[1][g] + t.cr[2][b]);
                }
            }
            break;
        default: throw std::invalid_argument("unknown buffer format code");
        }
    }
}

// Needs no snapshot, but the picture must not have changed since the export: any colour sample
// that differs takes the view's value, whichever side was edited.
void BufferFormatConverter::importRgb8ChangesFromPicture(Picture& p, const uint8_t* view, int pitch, int firstRow,
                                                         int rows)
{
    // The comparison is byte for byte against 8-bit rows, so a 16-bit picture cannot take part.
    if (p.isSixteenBit())
        throw std::logic_error("24-bit view compared with a 16-bit picture");
    const int end = rows < 0 ? p.height() : std::min(p.height(), firstRow + rows);
    for (int y = firstRow; y < end; ++y)
        unpackChangesFromPicture(view + static_cast<size_t>(y) * static_cast<size_t>(pitch), p.row8(y), p.width());
}

// The snapshot must hold the view as it was handed out, with the same code and pitch. Samples
// equal to it are left alone, so a 16-bit picture edited through an 8-bit view keeps its full
// precision wherever the view was not touched.
void BufferFormatConverter::importChanges(Picture& p, int code, const uint8_t* view, const uint8_t* snapshot, int pitch,
                                          int firstRow, int rows)
{
    const int w = p.width();
    const int end = rows < 0 ? p.height() : std::min(p.height(), firstRow + rows);
    // Checked before any row is handled, because the 16-bit cases below write through row16
    // without looking at the depth.
    if ((code == tplugin::kBufferRGB16 || code == tplugin::kBufferRGBA16) && !p.isSixteenBit())
        throw std::logic_error("16-bit view written back into an 8-bit picture");
    // Counts pixel bytes without the row padding, so stray values written into the padding do not
    // mark a row as changed.
    const size_t rowBytes = static_cast<size_t>(tplugin::bytesPerPixel(code)) * static_cast<size_t>(w);
    for (int y = firstRow; y < end; ++y) {
        const size_t offset = static_cast<size_t>(y) * static_cast<size_t>(pitch);
        const uint8_t* now = view + offset;
        const uint8_t* was = snapshot + offset;
        if (std::memcmp(now, was, rowBytes) == 0)
            continue; // the common case: a row left alone
        switch (code) {
        case tplugin::kBufferRGBA8:
            // This layout matches the picture's sample for sample, alpha included: i = 10 is
            // channel 2, red, of pixel 2.
            for (int i = 0; i < w * 4; ++i)
                if (now[i] != was[i])
                    put8(p, i / 4, y, i % 4, now[i]);
            break;
        case tplugin::kBufferRGB8:
            if (!p.isSixteenBit()) {
                unpackChanges(now, was, p.row8(y), w);
                break;
            }
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    if (now[x * 3 + c] != was[x * 3 + c])
                        put8(p, x, y, c, now[x * 3 + c]);
            break;
        case tplugin::kBufferRGBA16: {
            const auto* n = reinterpret_cast<const uint16_t*>(now);
            const auto* o = reinterpret_cast<const uint16_t*>(was);
            uint16_t* dst = p.row16(y);
            for (int i = 0; i < w * 4; ++i)
                if (n[i] != o[i])
                    dst[i] = n[i];
            break;
        }
        case tplugin::kBufferRGB16: {
            const auto* n = reinterpret_cast<const uint16_t*>(now);
            const auto* o = reinterpret_cast<const uint16_t*>(was);
            uint16_t* dst = p.row16(y);
            // The view steps by three samples and the picture by four, so alpha, at offset 3,
            // keeps its value.
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    if (n[x * 3 + c] != o[x * 3 + c])
                        dst[x * 4 + c] = n[x * 3 + c];
            break;
        }
        case tplugin::kBufferYCbCr8:
            for (int x = 0; x < w; ++x) {
                const uint8_t* n = now + x * 3;
                const uint8_t* o = was + x * 3;
                // The round trip is lossy: pure red goes out as 54, 99, 255 and would come back
                // with red 254. Pixels with all three codes unchanged are therefore skipped, while
                // a change in one code rewrites all three colours.
                if (n[0] == o[0] && n[1] == o[1] && n[2] == o[2])
                    continue;
                float rgb[3];
                yCbCrToRgb(n[0], n[1], n[2], rgb);
                if (p.isSixteenBit()) {
                    uint16_t* dst = p.row16(y) + x * 4;
                    // The result is scaled before it is rounded, so the fractions survive into the
                    // 16-bit sample; clamping catches colours below 0 or above full scale.
                    dst[2] = clampWord(rgb[0] * 257.0f);
                    dst[1] = clampWord(rgb[1] * 257.0f);
                    dst[0] = clampWord(rgb[2] * 257.0f);
                } else {
                    uint8_t* dst = p.row8(y) + x * 4;
                    dst[2] = clampByte(rgb[0]);
                    dst[1] = clampByte(rgb[1]);
                    dst[0] = clampByte(rgb[2]);
                }
            }
            break;
        default: throw std::invalid_argument("unknown buffer format code");
        }
    }
}

} // namespace lxhost

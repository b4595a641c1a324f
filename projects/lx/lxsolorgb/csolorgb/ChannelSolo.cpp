#include "ChannelSolo.h"

#include <cstddef>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define LX_SOLO_SSSE3 1
#endif

namespace allplugins {

namespace {

using Byte = unsigned char;

void soloPixels(Byte* p, int count, int channel)
{
    for (int x = 0; x < count; ++x, p += 3) {
        const Byte v = p[channel];
        p[0] = v;
        p[1] = v;
        p[2] = v;
    }
}

#ifdef LX_SOLO_SSSE3
// Sixteen pixels (48 bytes, three vectors) a step. Each output vector gathers its bytes
// from the input vectors they lie in with one shuffle per input vector (a mask byte with
// the high bit set gives 0). Blocks do not overlap: a window that re-read bytes just
// stored would wait on the store at every step, which made a frame several times slower.
// The pixels after the last whole block go one by one.
struct SoloShuffles {
    __m128i mask[3][3]; // [output vector][input vector]
};

__attribute__((target("ssse3"))) SoloShuffles makeShuffles(int channel)
{
    SoloShuffles s;
    for (int out = 0; out < 3; ++out)
        for (int in = 0; in < 3; ++in) {
            alignas(16) char order[16];
            for (int j = 0; j < 16; ++j) {
                const int source = ((16 * out + j) / 3) * 3 + channel;
                order[j] = source / 16 == in ? static_cast<char>(source % 16) : static_cast<char>(0x80);
            }
            s.mask[out][in] = _mm_load_si128(reinterpret_cast<const __m128i*>(order));
        }
    return s;
}

__attribute__((target("ssse3"))) void soloRowsSsse3(Byte* pixels, int width, int height, ptrdiff_t pitch, int channel)
{
    const SoloShuffles s = makeShuffles(channel);
    constexpr int kBlockPixels = 16;
    const int blocks = width / kBlockPixels;
    for (int y = 0; y < height; ++y) {
        Byte* row = pixels + y * pitch;
        Byte* p = row;
        for (int b = 0; b < blocks; ++b, p += 3 * kBlockPixels) {
            const __m128i in[3] = {_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32))};
            for (int out = 0; out < 3; ++out) {
                const __m128i gathered = _mm_or_si128(
                    _mm_or_si128(_mm_shuffle_epi8(in[0], s.mask[out][0]), _mm_shuffle_epi8(in[1], s.mask[out][1])),
                    _mm_shuffle_epi8(in[2], s.mask[out][2]));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16 * out), gathered);
            }
        }
        soloPixels(p, width - blocks * kBlockPixels, channel);
    }
}

bool hasSsse3()
{
    static const bool supported = __builtin_cpu_supports("ssse3");
    return supported;
}
#endif

} // namespace

void soloChannel(unsigned char* pixels, int width, int height, int pitch, int channel)
{
    if (!pixels || width <= 0 || height <= 0 || channel < 0 || channel > 2)
        return;
#ifdef LX_SOLO_SSSE3
    if (hasSsse3()) {
        soloRowsSsse3(pixels, width, height, pitch, channel);
        return;
    }
#endif
    for (int y = 0; y < height; ++y)
        soloPixels(pixels + static_cast<ptrdiff_t>(y) * pitch, width, channel);
}

} // namespace allplugins

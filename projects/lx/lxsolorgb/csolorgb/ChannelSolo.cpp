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
// Four pixels (12 bytes) a step through a 16-byte window. The window's last four bytes
// are shuffled onto themselves, so the store leaves the next pixel as it was; the window
// never reaches past the row's last pixel, and the remaining pixels go one by one.
__attribute__((target("ssse3"))) void soloRowsSsse3(Byte* pixels, int width, int height, ptrdiff_t pitch,
                                                    int channel)
{
    alignas(16) char order[16];
    for (int j = 0; j < 12; ++j)
        order[j] = static_cast<char>((j / 3) * 3 + channel);
    for (int j = 12; j < 16; ++j)
        order[j] = static_cast<char>(j);
    const __m128i shuffle = _mm_load_si128(reinterpret_cast<const __m128i*>(order));
    const int rowBytes = width * 3;
    for (int y = 0; y < height; ++y) {
        Byte* row = pixels + y * pitch;
        int i = 0;
        for (; i + 16 <= rowBytes; i += 12) {
            const __m128i window = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_shuffle_epi8(window, shuffle));
        }
        soloPixels(row + i, width - i / 3, channel);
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

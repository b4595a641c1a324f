/*
 * Blends a row of straight-alpha source pixels onto a destination row of 8-bit or 16-bit samples,
 * with or without a coverage mask. The two entry points choose a routine by pixel format,
 * compositing mode and the presence of coverage; a format they do not name leaves the row
 * untouched. Source-over at full coverage onto pixels with alpha runs block-wise and hands what it
 * does not take to the scalar templates, and the masked 32bpp case splits its row between the two.
 * Scalar and vector code must round alike, since neighbouring pixels of one row can pass through
 * either.
 */
#include "Compositor.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace lx2d::detail {

namespace {

// ---- 8-bit destinations ----------------------------------------------------------------------------------------
// Weights are products of an 8-bit alpha and an 8-bit coverage: 0 .. 255 * 255.
constexpr std::uint32_t kFull8 = 255u * 255u;

inline unsigned blendOpaque8(unsigned s, unsigned d, std::uint32_t alpha)
{
    // Weighted mean, rounded to nearest. The sum is at most 255 * 65025 + 32512 = 16613887, well
    // within 32 bits. For s = 200, d = 100 and alpha = 32640 the result is 150.
    return unsigned((s * alpha + d * (kFull8 - alpha) + kFull8 / 2) / kFull8);
}

// round(x / 255) for 0 <= x <= 255 * 255, without a division.
inline unsigned div255(unsigned x)
{
    // For x = 12800, t is 12928 and t >> 8 is 50, so the result is 12978 >> 8 = 50, where 12800 /
    // 255 is about 50.2.
    const unsigned t = x + 128u;
    return (t + (t >> 8)) >> 8;
}

// round(x / 65535) for 0 <= x <= 65535 * 65535, in 32 bits.
inline std::uint32_t div65535(std::uint32_t x)
{
    // The largest x is 4294836225; with 32768 and then t >> 16 added it comes to 4294934527, still
    // below 2^32, so nothing wraps.
    const std::uint32_t t = x + 32768u;
    return (t + (t >> 16)) >> 16;
}

// How many of the n bytes from p equal v, counted eight at a time: a text mask's rows are mostly long runs of
// untouched (0) and fully covered (255) pixels.
inline int runLength(const std::uint8_t* p, int n, std::uint8_t v)
{
    // The product copies v into all eight bytes, so one comparison tests eight pixels whatever the
    // byte order. The byte loop below then finds the exact end inside the block that failed, or in
    // the tail.
    const std::uint64_t all = 0x0101010101010101ull * v;
    int i = 0;
    for (std::uint64_t w; i + 8 <= n; i += 8) {
        std::memcpy(&w, p + i, 8);
        if (w != all)
            break;
    }
    while (i < n && p[i] == v)
        ++i;
    return i;
}

// Source-over for one row, with the cheap cases tested before the costly ones: the general mix at
// the end, with a 64-bit division per colour, is reached only by a partly transparent result over
// a destination that is neither opaque nor empty. With kCoverage false, cov is not read and may be
// null.
template <bool kAlphaDst, bool kCoverage>
void over8(std::uint8_t* dst, const std::uint32_t* src, const std::uint8_t* cov, int n)
{
    constexpr int kStep = kAlphaDst ? 4 : 3;
    for (int i = 0; i < n; ++i, dst += kStep) {
        if (kCoverage && cov[i] == 0) {
            // Pixels the mask does not reach are never written: their run is skipped eight at a time, where
            // testing them one by one is much of this loop's time.
            const int skip = runLength(cov + i, n - i, 0) - 1;
            // The run is at least 1 long, as cov[i] is 0. One is taken off because the loop header
            // steps i and dst once more: a run of 10 gives skip = 9.
            i += skip;
            dst += kStep * skip;
            continue;
        }
        const std::uint32_t s = src[i];
        const std::uint32_t alpha = (s >> 24) * (kCoverage ? cov[i] : 255u);
        if (alpha == 0)
            continue;
        const unsigned sb = s & 0xFFu, sg = (s >> 8) & 0xFFu, sr = (s >> 16) & 0xFFu;
        if (alpha == kFull8) {
            dst[0] = std::uint8_t(sb);
            dst[1] = std::uint8_t(sg);
            dst[2] = std::uint8_t(sr);
            if constexpr (kAlphaDst)
                dst[3] = 255;
            continue;
        }
        const unsigned ad = kAlphaDst ? dst[3] : 255u;
        // Without a mask alpha is as * 255, so the factor 255 cancels and rounding over 255 gives
        // the same value as blendOpaque8.
        if (ad == 255u && !kCoverage) {
            const unsigned as = s >> 24, inv = 255u - as;
            dst[0] = std::uint8_t(div255(sb * as + dst[0] * inv));
            dst[1] = std::uint8_t(div255(sg * as + dst[1] * inv));
            dst[2] = std::uint8_t(div255(sr * as + dst[2] * inv));
            continue;
        }
        if (ad == 255u) {
            dst[0] = std::uint8_t(blendOpaque8(sb, dst[0], alpha));
            dst[1] = std::uint8_t(blendOpaque8(sg, dst[1], alpha));
            dst[2] = std::uint8_t(blendOpaque8(sr, dst[2], alpha));
            continue;
        }
        if (kAlphaDst && ad == 0u) {
            // Onto a transparent pixel (an off-screen text layer's background) each weighted mean below has the
            // source's term alone and gives the source's colour back, (s * w + w / 2) / w = s: only the alpha is
            // worked out, without the three 64-bit divisions.
            const unsigned outA = (alpha * 255u + kFull8 / 2) / kFull8;
            // A weight too small to reach an alpha of 1 leaves the pixel as it was: alpha = 127
            // gives 64897 / 65025 = 0, while 128 gives 1.
            if (outA == 0)
                continue;
            dst[0] = std::uint8_t(sb);
            dst[1] = std::uint8_t(sg);
            dst[2] = std::uint8_t(sr);
            dst[3] = std::uint8_t(outA);
            continue;
        }
        // Straight-alpha source-over: A = alpha_out scaled by 255 * 255 * 255.
        const std::uint64_t ws = std::uint64_t(alpha) * 255u;
        // The destination keeps its alpha times the weight that the source leaves over. Source
        // alpha 128 at coverage 255 over destination alpha 128 gives ws = 8323200 and wd =
        // 4145280, so the new alpha is 192 and the colours mix at about 2 : 1.
        const std::uint64_t wd = std::uint64_t(ad) * (kFull8 - alpha);
        const std::uint64_t total = ws + wd;
        const unsigned outA = unsigned((total + kFull8 / 2) / kFull8);
        if (outA == 0)
            continue;
        dst[0] = std::uint8_t((sb * ws + dst[0] * wd + total / 2) / total);
        dst[1] = std::uint8_t((sg * ws + dst[1] * wd + total / 2) / total);
        dst[2] = std::uint8_t((sr * ws + dst[2] * wd + total / 2) / total);
        dst[3] = std::uint8_t(outA);
    }
}

// 32bpp source-over at full coverage. Blocks of pixels over an opaque destination blend in 16-bit lanes with
// the same rounding as the scalar code; blocks of opaque or transparent sources are copied or skipped; anything
// else goes pixel by pixel.
#if defined(__x86_64__)
// Straight source-over of two pixels in 16-bit lanes per 128-bit half, onto opaque pixels.
__attribute__((target("avx2"))) inline __m256i blendOpaqueLanes(__m256i sw, __m256i dw)
{
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sw, _MM_SHUFFLE(3, 3, 3, 3)),
                                             _MM_SHUFFLE(3, 3, 3, 3));
    // The sum s * a + d * (255 - a) is at most 65025, and adding 128 and then at most 254 stays
    // below 65536, so the unsigned 16-bit lanes do not overflow.
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(sw, a),
                                 _mm256_mullo_epi16(dw, _mm256_sub_epi16(_mm256_set1_epi16(255), a)));
    t = _mm256_add_epi16(t, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// Returns how many pixels it handled, a multiple of 8, and leaves the rest to the caller. It may
// be called only where haveAvx2() is true. A block with mixed source alphas is blended in lanes
// only if all 8 destination pixels are opaque; a single one that is not sends the whole block to
// the scalar code.
__attribute__((target("avx2"))) int overFull32Avx2(std::uint8_t* dst, const std::uint32_t* src, int n)
{
    const __m256i alphaMask = _mm256_set1_epi32(int(0xFF000000u));
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i srcAlpha = _mm256_and_si256(s, alphaMask);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(srcAlpha, alphaMask)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 4 * i), s);
            continue;
        }
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(srcAlpha, zero)) == -1)
            continue;
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + 4 * i));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(d, alphaMask), alphaMask)) != -1) {
            over8<true, false>(dst + 4 * i, src + i, nullptr, 8);
            continue;
        }
        // Unpacking and packing both work within each 128-bit half, so the pixels come back in
        // order without a permute. The blend also changes the alpha lane, hence the OR that sets
        // it back to 255.
        const __m256i lo = blendOpaqueLanes(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
        const __m256i hi = blendOpaqueLanes(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 4 * i),
                            _mm256_or_si256(_mm256_packus_epi16(lo, hi), alphaMask));
    }
    return i;
}

bool haveAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
#endif

// Carries i through up to three stages: AVX2 in blocks of 8 where the processor has it, SSE2 in
// blocks of 4, then scalar code for what is left. With AVX2, n = 15 splits into 8, 4 and 3 pixels;
// on other architectures the scalar code takes the whole row.
void overFull32(std::uint8_t* dst, const std::uint32_t* src, int n)
{
    int i = 0;
#if defined(__x86_64__)
    if (haveAvx2())
        i = overFull32Avx2(dst, src, n);
    const __m128i alphaMask = _mm_set1_epi32(int(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    for (; i + 4 <= n; i += 4) { // SSE2, part of every x86-64
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i srcAlpha = _mm_and_si128(s, alphaMask);
        const int srcOpaque = _mm_movemask_epi8(_mm_cmpeq_epi32(srcAlpha, alphaMask));
        if (srcOpaque == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * i), s);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(srcAlpha, zero)) == 0xFFFF)
            continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + 4 * i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(d, alphaMask), alphaMask)) != 0xFFFF) {
            over8<true, false>(dst + 4 * i, src + i, nullptr, 4);
            continue;
        }
        auto blend = [&](__m128i sw, __m128i dw) {
            const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sw, _MM_SHUFFLE(3, 3, 3, 3)),
                                                  _MM_SHUFFLE(3, 3, 3, 3));
            __m128i t = _mm_add_epi16(_mm_mullo_epi16(sw, a), _mm_mullo_epi16(dw, _mm_sub_epi16(full, a)));
            t = _mm_add_epi16(t, half);
            return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        };
        const __m128i lo = blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * i), _mm_or_si128(_mm_packus_epi16(lo, hi), alphaMask));
    }
#endif
    over8<true, false>(dst + 4 * i, src + i, nullptr, n - i);
}

// Source-copy stores the source's alpha instead of weighting the colour by it, so a transparent
// source pixel at full coverage makes the destination transparent. On a destination without alpha
// the source's alpha has no effect, and coverage alone weights the mix.
template <bool kAlphaDst, bool kCoverage>
void copy8(std::uint8_t* dst, const std::uint32_t* src, const std::uint8_t* cov, int n)
{
    constexpr int kStep = kAlphaDst ? 4 : 3;
    for (int i = 0; i < n; ++i, dst += kStep) {
        const unsigned m = kCoverage ? cov[i] : 255u;
        if (m == 0)
            continue;
        const std::uint32_t s = src[i];
        const unsigned sb = s & 0xFFu, sg = (s >> 8) & 0xFFu, sr = (s >> 16) & 0xFFu, sa = s >> 24;
        if (m == 255u) {
            dst[0] = std::uint8_t(sb);
            dst[1] = std::uint8_t(sg);
            dst[2] = std::uint8_t(sr);
            if constexpr (kAlphaDst)
                dst[3] = std::uint8_t(sa);
            continue;
        }
        if constexpr (!kAlphaDst) {
            const std::uint32_t w = m * 255u;
            dst[0] = std::uint8_t(blendOpaque8(sb, dst[0], w));
            dst[1] = std::uint8_t(blendOpaque8(sg, dst[1], w));
            dst[2] = std::uint8_t(blendOpaque8(sr, dst[2], w));
        } else {
            // Partly covered: the source replaces the destination in proportion to the coverage
            // (premultiplied interpolation).
            const std::uint32_t ws = sa * m;
            // Both weights are an alpha times a share of 255, so total / 255 is the new alpha.
            // Source alpha 255 over destination alpha 0 at m = 128 gives total = 32640, which
            // stores alpha 128 with the source's colour.
            const std::uint32_t wd = dst[3] * (255u - m);
            const std::uint32_t total = ws + wd;
            // With nothing visible on either side the divisions below would divide by zero, so the
            // pixel becomes transparent black.
            if (total == 0) {
                std::memset(dst, 0, 4);
                continue;
            }
            dst[0] = std::uint8_t((sb * ws + dst[0] * wd + total / 2) / total);
            dst[1] = std::uint8_t((sg * ws + dst[1] * wd + total / 2) / total);
            dst[2] = std::uint8_t((sr * ws + dst[2] * wd + total / 2) / total);
            dst[3] = std::uint8_t((total + 127u) / 255u);
        }
    }
}

// ---- 16-bit destinations ---------------------------------------------------------------------------------------
// Weights are products of a 16-bit alpha and an 8-bit coverage: 0 .. 65535 * 255.
constexpr std::uint64_t kFull16 = 65535ull * 255ull;

inline std::uint16_t ld(const std::uint8_t* p)
{
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
inline void st(std::uint8_t* p, std::uint64_t v)
{
    std::uint16_t x = std::uint16_t(v);
    std::memcpy(p, &x, 2);
}

// Handles 16-bit samples as over8 handles 8-bit ones, but steps over uncovered pixels one by one
// and has no shortcut for a transparent destination. The sums need 64 bits: kFull16 is 16711425,
// and times a 16-bit sample it passes 2^32.
template <bool kAlphaDst, bool kCoverage>
void over16(std::uint8_t* dst, const Px16* src, const std::uint8_t* cov, int n)
{
    constexpr int kStep = kAlphaDst ? 8 : 6;
    for (int i = 0; i < n; ++i, dst += kStep) {
        const Px16 s = src[i];
        const std::uint64_t alpha = std::uint64_t(s.a) * (kCoverage ? cov[i] : 255u);
        if (alpha == 0)
            continue;
        if (alpha == kFull16) {
            st(dst, s.b);
            st(dst + 2, s.g);
            st(dst + 4, s.r);
            if constexpr (kAlphaDst)
                st(dst + 6, 65535);
            continue;
        }
        const std::uint64_t ad = kAlphaDst ? ld(dst + 6) : 65535u;
        if (ad == 65535u && !kCoverage) {
            // Without a mask 32 bits are enough: the weighted sum is at most 65535 * 65535, the
            // upper limit of div65535.
            const std::uint32_t as = s.a, inv = 65535u - as;
            st(dst, div65535(s.b * as + std::uint32_t(ld(dst)) * inv));
            st(dst + 2, div65535(s.g * as + std::uint32_t(ld(dst + 2)) * inv));
            st(dst + 4, div65535(s.r * as + std::uint32_t(ld(dst + 4)) * inv));
            continue;
        }
        if (ad == 65535u) {
            const std::uint64_t inv = kFull16 - alpha;
            st(dst, (s.b * alpha + ld(dst) * inv + kFull16 / 2) / kFull16);
            st(dst + 2, (s.g * alpha + ld(dst + 2) * inv + kFull16 / 2) / kFull16);
            st(dst + 4, (s.r * alpha + ld(dst + 4) * inv + kFull16 / 2) / kFull16);
            continue;
        }
        const std::uint64_t ws = alpha * 65535u;
        const std::uint64_t wd = ad * (kFull16 - alpha);
        // At most 65535 * kFull16, about 1.1e12; times a sample that is about 7.2e16, still well
        // inside 64 bits.
        const std::uint64_t total = ws + wd;
        const std::uint64_t outA = (total + kFull16 / 2) / kFull16;
        if (outA == 0)
            continue;
        st(dst, (s.b * ws + ld(dst) * wd + total / 2) / total);
        st(dst + 2, (s.g * ws + ld(dst + 2) * wd + total / 2) / total);
        st(dst + 4, (s.r * ws + ld(dst + 4) * wd + total / 2) / total);
        st(dst + 6, outA);
    }
}

template <bool kAlphaDst, bool kCoverage>
void copy16(std::uint8_t* dst, const Px16* src, const std::uint8_t* cov, int n)
{
    constexpr int kStep = kAlphaDst ? 8 : 6;
    for (int i = 0; i < n; ++i, dst += kStep) {
        const unsigned m = kCoverage ? cov[i] : 255u;
        if (m == 0)
            continue;
        const Px16 s = src[i];
        if (m == 255u) {
            st(dst, s.b);
            st(dst + 2, s.g);
            st(dst + 4, s.r);
            if constexpr (kAlphaDst)
                st(dst + 6, s.a);
            continue;
        }
        if constexpr (!kAlphaDst) {
            const std::uint64_t w = std::uint64_t(m) * 65535u;
            const std::uint64_t inv = kFull16 - w;
            st(dst, (s.b * w + ld(dst) * inv + kFull16 / 2) / kFull16);
            st(dst + 2, (s.g * w + ld(dst + 2) * inv + kFull16 / 2) / kFull16);
            st(dst + 4, (s.r * w + ld(dst + 4) * inv + kFull16 / 2) / kFull16);
        } else {
            const std::uint64_t ws = std::uint64_t(s.a) * m;
            const std::uint64_t wd = std::uint64_t(ld(dst + 6)) * (255u - m);
            const std::uint64_t total = ws + wd;
            if (total == 0) {
                std::memset(dst, 0, 8);
                continue;
            }
            st(dst, (s.b * ws + ld(dst) * wd + total / 2) / total);
            st(dst + 2, (s.g * ws + ld(dst + 2) * wd + total / 2) / total);
            st(dst + 4, (s.r * ws + ld(dst + 4) * wd + total / 2) / total);
            // Here total is the new alpha times 255, and adding 127 rounds to nearest: source
            // alpha 65535 over 0 at m = 128 gives 8388480 and stores 32896.
            st(dst + 6, (total + 127u) / 255u);
        }
    }
}

// 64bpp source-over at full coverage, four pixels at a time with AVX2 when the destination block is opaque (the
// same rounding as the scalar code: 32-bit products, round(x / 65535)).
#if defined(__x86_64__)
__attribute__((target("avx2"))) inline __m256i blendOpaqueWide(__m256i s, __m256i d)
{
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)),
                                             _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i inv = _mm256_sub_epi16(_mm256_set1_epi16(-1), a);
    // The low and high halves of each 32-bit product are computed apart, and unpacking them
    // together below rebuilds the products for the sum.
    const __m256i sLo = _mm256_mullo_epi16(s, a), sHi = _mm256_mulhi_epu16(s, a);
    const __m256i dLo = _mm256_mullo_epi16(d, inv), dHi = _mm256_mulhi_epu16(d, inv);
    const __m256i rounding = _mm256_set1_epi32(32768);
    __m256i lo = _mm256_add_epi32(_mm256_unpacklo_epi16(sLo, sHi), _mm256_unpacklo_epi16(dLo, dHi));
    __m256i hi = _mm256_add_epi32(_mm256_unpackhi_epi16(sLo, sHi), _mm256_unpackhi_epi16(dLo, dHi));
    lo = _mm256_add_epi32(lo, rounding);
    hi = _mm256_add_epi32(hi, rounding);
    lo = _mm256_srli_epi32(_mm256_add_epi32(lo, _mm256_srli_epi32(lo, 16)), 16);
    hi = _mm256_srli_epi32(_mm256_add_epi32(hi, _mm256_srli_epi32(hi, 16)), 16);
    // After the shift each lane holds 0 .. 65535, so the saturating pack clips nothing, and like
    // the unpacking it stays within 128-bit halves, which keeps the pixel order.
    return _mm256_packus_epi32(lo, hi);
}

// Returns the number of pixels handled, a multiple of 4, and needs AVX2 like its 32bpp
// counterpart. Copying source vectors straight to the destination relies on Px16 having the same
// 8-byte layout: blue, green, red, alpha.
__attribute__((target("avx2"))) int overFull64Avx2(std::uint8_t* dst, const Px16* src, int n)
{
    const __m256i alphaMask = _mm256_set1_epi64x(static_cast<long long>(0xFFFF000000000000ull));
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i srcAlpha = _mm256_and_si256(s, alphaMask);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi64(srcAlpha, alphaMask)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 8 * i), s);
            continue;
        }
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi64(srcAlpha, zero)) == -1)
            continue;
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + 8 * i));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi64(_mm256_and_si256(d, alphaMask), alphaMask)) != -1) {
            over16<true, false>(dst + 8 * i, src + i, nullptr, 4);
            continue;
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 8 * i), _mm256_or_si256(blendOpaqueWide(s, d), alphaMask));
    }
    return i;
}
#endif

// There is no SSE2 stage here: without AVX2 the scalar code takes the whole row, and with it at
// most three pixels.
void overFull64(std::uint8_t* dst, const Px16* src, int n)
{
    int i = 0;
#if defined(__x86_64__)
    if (haveAvx2())
        i = overFull64Avx2(dst, src, n);
#endif
    over16<true, false>(dst + 8 * i, src + i, nullptr, n - i);
}

// 32bpp source-over through a coverage mask. Inside a filled shape or a glyph the coverage is 255 over long
// runs, where a pixel blends exactly as at full coverage (alpha * 255 over the same sum), so those runs take the
// block-wise blending; the anti-aliased edges go pixel by pixel. (The timer's box fill spent about an eighth of
// its drawing here, pixel by pixel.)
void overCovered32(std::uint8_t* dst, const std::uint32_t* src, const std::uint8_t* cov, int n)
{
    constexpr int kShortestRun = 16; // shorter runs of full coverage are not worth leaving the scalar loop
    int i = 0;
    // Each round draws two pieces: i up to edgeEnd through the mask, then edgeEnd up to runEnd at
    // full coverage. For 5 edge pixels, 20 of coverage 255 and 3 more edge pixels, the first round
    // has edgeEnd = 5 and runEnd = 25, and the second takes the last 3 through the mask.
    while (i < n) {
        int edgeEnd = i;
        int runEnd = i;
        // The next run of full coverage long enough to blend block-wise, and the edge pixels before it.
        while (edgeEnd < n) {
            while (edgeEnd < n && cov[edgeEnd] != 255)
                edgeEnd += cov[edgeEnd] == 0 ? runLength(cov + edgeEnd, n - edgeEnd, 0) : 1;
            runEnd = edgeEnd + runLength(cov + edgeEnd, n - edgeEnd, 255);
            if (runEnd - edgeEnd >= kShortestRun || runEnd == n)
                break;
            edgeEnd = runEnd;
        }
        // The search reached the end of the row with a last run that is too short, or with none,
        // so the masked loop takes all that is left.
        if (runEnd - edgeEnd < kShortestRun)
            edgeEnd = runEnd = n;
        over8<true, true>(dst + 4 * i, src + i, cov + i, edgeEnd - i);
        overFull32(dst + 4 * edgeEnd, src + edgeEnd, runEnd - edgeEnd);
        i = runEnd;
    }
}

// Turns the mode and the null test on cov into template arguments once per row, so the pixel loops
// need not test them. A mode other than source-copy is treated as source-over.
template <bool kAlphaDst>
void dispatch8(std::uint8_t* dst, const std::uint32_t* src, const std::uint8_t* cov, int n, CompositingMode mode)
{
    if (mode == CompositingModeSourceCopy) {
        if (cov)
            copy8<kAlphaDst, true>(dst, src, cov, n);
        else
            copy8<kAlphaDst, false>(dst, src, cov, n);
    } else {
        if (cov)
            over8<kAlphaDst, true>(dst, src, cov, n);
        else
            over8<kAlphaDst, false>(dst, src, cov, n);
    }
}

template <bool kAlphaDst>
void dispatch16(std::uint8_t* dst, const Px16* src, const std::uint8_t* cov, int n, CompositingMode mode)
{
    if (mode == CompositingModeSourceCopy) {
        if (cov)
            copy16<kAlphaDst, true>(dst, src, cov, n);
        else
            copy16<kAlphaDst, false>(dst, src, cov, n);
    } else {
        if (cov)
            over16<kAlphaDst, true>(dst, src, cov, n);
        else
            over16<kAlphaDst, false>(dst, src, cov, n);
    }
}

} // namespace

// Null coverage means full coverage. For 32bpp the first three tests take source-over and the
// unmasked copy, which leaves the masked copy to the general dispatch. n must not be negative,
// since the memcpy size would wrap to a huge value.
void compositeRow8(PixelFormat dstFormat, std::uint8_t* dst, const std::uint32_t* src, const std::uint8_t* coverage,
                   int n, CompositingMode mode)
{
    if (dstFormat == PixelFormat32bppARGB && mode == CompositingModeSourceOver && !coverage)
        overFull32(dst, src, n);
    else if (dstFormat == PixelFormat32bppARGB && mode == CompositingModeSourceCopy && !coverage)
        std::memcpy(dst, src, std::size_t(n) * 4);
    else if (dstFormat == PixelFormat32bppARGB && mode == CompositingModeSourceOver)
        overCovered32(dst, src, coverage, n);
    else if (dstFormat == PixelFormat32bppARGB)
        dispatch8<true>(dst, src, coverage, n, mode);
    else if (dstFormat == PixelFormat24bppRGB)
        dispatch8<false>(dst, src, coverage, n, mode);
}

// n counts pixels, which take 8 bytes in the 64bpp format and 6 in the 48bpp one. Masked
// source-over has no block-wise path here and goes through over16.
void compositeRow16(PixelFormat dstFormat, std::uint8_t* dst, const Px16* src, const std::uint8_t* coverage, int n,
                    CompositingMode mode)
{
    if (dstFormat == PixelFormat64bppARGB && mode == CompositingModeSourceOver && !coverage)
        overFull64(dst, src, n);
    else if (dstFormat == PixelFormat64bppARGB && mode == CompositingModeSourceCopy && !coverage)
        std::memcpy(dst, src, std::size_t(n) * 8);
    else if (dstFormat == PixelFormat64bppARGB)
        dispatch16<true>(dst, src, coverage, n, mode);
    else if (dstFormat == PixelFormat48bppRGB)
        dispatch16<false>(dst, src, coverage, n, mode);
}

} // namespace lx2d::detail

#include "Compositor.h"

#include <cstring>

namespace lx2d::detail {

namespace {

// ---- 8-bit destinations ----------------------------------------------------------------------------------------
// Weights are products of an 8-bit alpha and an 8-bit coverage: 0 .. 255 * 255.
constexpr std::uint32_t kFull8 = 255u * 255u;

inline unsigned blendOpaque8(unsigned s, unsigned d, std::uint32_t alpha)
{
    return unsigned((s * alpha + d * (kFull8 - alpha) + kFull8 / 2) / kFull8);
}

template <bool kAlphaDst, bool kCoverage>
void over8(std::uint8_t* dst, const std::uint32_t* src, const std::uint8_t* cov, int n)
{
    constexpr int kStep = kAlphaDst ? 4 : 3;
    for (int i = 0; i < n; ++i, dst += kStep) {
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
        if (ad == 255u) {
            dst[0] = std::uint8_t(blendOpaque8(sb, dst[0], alpha));
            dst[1] = std::uint8_t(blendOpaque8(sg, dst[1], alpha));
            dst[2] = std::uint8_t(blendOpaque8(sr, dst[2], alpha));
            continue;
        }
        // Straight-alpha source-over: A = alpha_out scaled by 255 * 255 * 255.
        const std::uint64_t ws = std::uint64_t(alpha) * 255u;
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
            const std::uint32_t wd = dst[3] * (255u - m);
            const std::uint32_t total = ws + wd;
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
        if (ad == 65535u) {
            const std::uint64_t inv = kFull16 - alpha;
            st(dst, (s.b * alpha + ld(dst) * inv + kFull16 / 2) / kFull16);
            st(dst + 2, (s.g * alpha + ld(dst + 2) * inv + kFull16 / 2) / kFull16);
            st(dst + 4, (s.r * alpha + ld(dst + 4) * inv + kFull16 / 2) / kFull16);
            continue;
        }
        const std::uint64_t ws = alpha * 65535u;
        const std::uint64_t wd = ad * (kFull16 - alpha);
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
            st(dst + 6, (total + 127u) / 255u);
        }
    }
}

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

void compositeRow8(PixelFormat dstFormat, std::uint8_t* dst, const std::uint32_t* src, const std::uint8_t* coverage,
                   int n, CompositingMode mode)
{
    if (dstFormat == PixelFormat32bppARGB)
        dispatch8<true>(dst, src, coverage, n, mode);
    else if (dstFormat == PixelFormat24bppRGB)
        dispatch8<false>(dst, src, coverage, n, mode);
}

void compositeRow16(PixelFormat dstFormat, std::uint8_t* dst, const Px16* src, const std::uint8_t* coverage, int n,
                    CompositingMode mode)
{
    if (dstFormat == PixelFormat64bppARGB)
        dispatch16<true>(dst, src, coverage, n, mode);
    else if (dstFormat == PixelFormat48bppRGB)
        dispatch16<false>(dst, src, coverage, n, mode);
}

} // namespace lx2d::detail

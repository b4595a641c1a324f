#include "image/ConvEffect.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace allplugins {

namespace {

using Byte = unsigned char;

// Largest |sum| for which a kernel runs in 16-bit lanes; with |bias| at most one more
// than that, sum / divisor + bias still fits a signed 16-bit sample.
constexpr int kNarrowLimit = 16383;

// How the samples of one kernel are computed.
struct Arithmetic {
    int size = 0;
    const int* coefficients = nullptr;
    long long divisor = 1; // never 0
    int bias = 0;

    // Narrow: every partial sum fits 15 bits, so the sums run in 16-bit lanes and the
    // division is a multiply-high by a reciprocal (exact for these sums, see plan()).
    bool narrow = false;
    // Wide: the sums fit 32-bit lanes; the division runs in double precision, which is exact
    // for truncation here (see plan()).
    bool wide = false;
    bool divide = false;
    int16_t narrowCoefficients[25] = {};
    uint16_t multiplier = 0;
    int shift = 0;
    int16_t narrowBias = 0;
};

int ceilLog2(long long value)
{
    int bits = 0;
    while ((1LL << bits) < value)
        ++bits;
    return bits;
}

Arithmetic plan(const ConvKernel& kernel)
{
    Arithmetic a;
    a.size = kernel.size();
    a.coefficients = kernel.coefficients();
    // No caller passes 0; a divisor of 0 divides by 1 rather than trapping.
    a.divisor = kernel.divisor() == 0 ? 1 : kernel.divisor();
    a.bias = kernel.bias();
    if (a.size != 3 && a.size != 5)
        return a;

    long long absoluteSum = 0;
    for (int i = 0; i < a.size * a.size; ++i)
        absoluteSum += std::llabs(static_cast<long long>(a.coefficients[i]));
    const long long largestSum = 255 * absoluteSum;
    if (largestSum > kNarrowLimit || std::llabs(static_cast<long long>(a.bias)) > kNarrowLimit + 1) {
        // A true quotient k - e just below an integer k has e >= 1/|d|, a relative gap of at
        // least 2^-31 for sums below 2^31: far more than double rounding (2^-53) can close,
        // so truncating the double quotient gives the integer quotient.
        a.wide = largestSum + std::llabs(static_cast<long long>(a.bias)) <= 0x7FFFFFFFLL &&
                 std::llabs(a.divisor) <= 0x7FFFFFFFLL;
        a.divide = a.divisor != 1;
        return a;
    }

    a.narrow = true;
    // trunc(sum / d) == trunc(-sum / -d): fold a negative divisor into the coefficients.
    const int sign = a.divisor < 0 ? -1 : 1;
    const long long d = a.divisor * sign;
    for (int i = 0; i < a.size * a.size; ++i)
        a.narrowCoefficients[i] = static_cast<int16_t>(sign * a.coefficients[i]);
    a.narrowBias = static_cast<int16_t>(a.bias);
    if (d == 1)
        return a;
    a.divide = true;
    if (d > largestSum)
        return a; // every quotient is 0: multiplier 0
    // For |sum| < 2^14 and S = max(16, 14 + ceil(log2 d)), M = ceil(2^S / d) < 2^16 gives
    // floor(|sum| * M / 2^S) == floor(|sum| / d): the error |sum| * (M d - 2^S) stays below 2^S.
    const int s = std::max(16, 14 + ceilLog2(d));
    a.multiplier = static_cast<uint16_t>(((1LL << s) + d - 1) / d);
    a.shift = s - 16;
    return a;
}

inline Byte clampToByte(long long value)
{
    return static_cast<Byte>(value < 0 ? 0 : value > 255 ? 255 : value);
}

// One sample of the exact path: the window around p (same byte of each neighbour).
inline Byte exactSample(const Byte* p, ptrdiff_t stride, const Arithmetic& a)
{
    const int n = a.size;
    const int h = n / 2;
    long long sum = 0;
    const int* k = a.coefficients;
    for (int r = 0; r < n; ++r) {
        const Byte* row = p + (r - h) * stride;
        for (int c = 0; c < n; ++c)
            sum += static_cast<long long>(*k++) * row[(c - h) * 4];
    }
    return clampToByte(sum / a.divisor + a.bias); // C++ division truncates toward zero
}

// The weighted sum of one sample in 16-bit lanes. Sums wrap modulo 2^16 alike in any
// order, so a sum may also be made in parts.
template <int N>
[[gnu::always_inline]] inline int16_t narrowSum(const Byte* const* rows, int i, const int16_t* k)
{
    constexpr int h = N / 2;
    int16_t sum = 0;
#pragma GCC unroll 5
    for (int r = 0; r < N; ++r)
#pragma GCC unroll 5
        for (int c = 0; c < N; ++c)
            sum = static_cast<int16_t>(sum + k[r * N + c] * static_cast<int16_t>(rows[r][i + (c - h) * 4]));
    return sum;
}

// A sum's sample: divided (truncated toward zero), biased and clamped.
template <bool Divide>
[[gnu::always_inline]] inline Byte narrowFinish(int16_t sum, uint16_t m, int shift, int16_t bias)
{
    int16_t quotient = sum;
    if constexpr (Divide) {
        const uint16_t magnitude = static_cast<uint16_t>(sum < 0 ? -sum : sum);
        const uint16_t q = static_cast<uint16_t>(
            static_cast<uint16_t>((static_cast<uint32_t>(magnitude) * m) >> 16) >> shift);
        quotient = static_cast<int16_t>(sum < 0 ? -static_cast<int16_t>(q) : static_cast<int16_t>(q));
    }
    const int16_t value = static_cast<int16_t>(quotient + bias);
    return static_cast<Byte>(value < 0 ? 0 : value > 255 ? 255 : value);
}

template <int N, bool Divide>
[[gnu::always_inline]] inline Byte narrowSample(const Byte* const* rows, int i, const int16_t* k, uint16_t m,
                                                int shift, int16_t bias)
{
    return narrowFinish<Divide>(narrowSum<N>(rows, i, k), m, shift, bias);
}

// count bytes of one row, out of place, in 16-bit lanes. Blocks of a fixed length let the
// compiler turn the block into vector code without a run-time trip count.
template <int N, bool Divide>
[[gnu::always_inline]] inline void narrowSpan(const Byte* centre, ptrdiff_t stride, Byte* __restrict out, int count, const Arithmetic& a)
{
    constexpr int h = N / 2;
    int16_t k[N * N];
    for (int i = 0; i < N * N; ++i)
        k[i] = a.narrowCoefficients[i];
    const uint16_t m = a.multiplier;
    const int shift = a.shift;
    const int16_t bias = a.narrowBias;
    const Byte* rows[N];
    for (int r = 0; r < N; ++r)
        rows[r] = centre + (r - h) * stride;

    constexpr int kBlock = 32;
    int i = 0;
    for (; i + kBlock <= count; i += kBlock)
        for (int t = 0; t < kBlock; ++t)
            out[i + t] = narrowSample<N, Divide>(rows, i + t, k, m, shift, bias);
    for (; i < count; ++i)
        out[i] = narrowSample<N, Divide>(rows, i, k, m, shift, bias);
}

template <int N, bool Divide>
[[gnu::always_inline]] inline Byte wideSample(const Byte* const* rows, int i, const int32_t* k, double divisor,
                                              int32_t bias)
{
    constexpr int h = N / 2;
    int32_t sum = 0;
#pragma GCC unroll 5
    for (int r = 0; r < N; ++r)
#pragma GCC unroll 5
        for (int c = 0; c < N; ++c)
            sum += k[r * N + c] * static_cast<int32_t>(rows[r][i + (c - h) * 4]);
    int32_t quotient = sum;
    if constexpr (Divide)
        quotient = static_cast<int32_t>(static_cast<double>(sum) / divisor); // truncates toward zero
    const int32_t value = quotient + bias;
    return static_cast<Byte>(value < 0 ? 0 : value > 255 ? 255 : value);
}

// count bytes of one row, out of place, in 32-bit lanes (kernels too heavy for 16 bits).
template <int N, bool Divide>
[[gnu::always_inline]] inline void wideSpan(const Byte* centre, ptrdiff_t stride, Byte* __restrict out, int count,
                                            const Arithmetic& a)
{
    constexpr int h = N / 2;
    int32_t k[N * N];
    for (int i = 0; i < N * N; ++i)
        k[i] = a.coefficients[i];
    const double divisor = static_cast<double>(a.divisor);
    const int32_t bias = a.bias;
    const Byte* rows[N];
    for (int r = 0; r < N; ++r)
        rows[r] = centre + (r - h) * stride;

    constexpr int kBlock = 16;
    int i = 0;
    for (; i + kBlock <= count; i += kBlock)
        for (int t = 0; t < kBlock; ++t)
            out[i + t] = wideSample<N, Divide>(rows, i + t, k, divisor, bias);
    for (; i < count; ++i)
        out[i] = wideSample<N, Divide>(rows, i, k, divisor, bias);
}

void exactSpan(const Byte* centre, ptrdiff_t stride, Byte* out, int count, const Arithmetic& a)
{
    for (int i = 0; i < count; ++i)
        out[i] = exactSample(centre + i, stride, a);
}

// The 16-bit lane loops, built for the base instruction set and for AVX2 (picked at load
// time by the processor): twice the lanes where the processor has them.
#define LX_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
LX_VECTOR_CLONES void narrowSpan3(const Byte* c, ptrdiff_t s, Byte* out, int n, const Arithmetic& a)
{
    narrowSpan<3, false>(c, s, out, n, a);
}
LX_VECTOR_CLONES void narrowSpan3Divide(const Byte* c, ptrdiff_t s, Byte* out, int n, const Arithmetic& a)
{
    narrowSpan<3, true>(c, s, out, n, a);
}
LX_VECTOR_CLONES void narrowSpan5(const Byte* c, ptrdiff_t s, Byte* out, int n, const Arithmetic& a)
{
    narrowSpan<5, false>(c, s, out, n, a);
}
LX_VECTOR_CLONES void narrowSpan5Divide(const Byte* c, ptrdiff_t s, Byte* out, int n, const Arithmetic& a)
{
    narrowSpan<5, true>(c, s, out, n, a);
}

// The partial sums of count bytes of one row in 16-bit lanes, with the kernel given (the
// in-place path's, whose left-hand weights on the pixel's own row are 0). The block loop is
// written out as in narrowSpan: handed to a shared loop as a lambda, the sample was no
// longer inlined into the AVX2 clones (a lambda does not take the clone's target) and the
// sharpen ran ten times slower.
template <int N>
[[gnu::always_inline]] inline void narrowPartialSpan(const Byte* centre, ptrdiff_t stride, int16_t* __restrict out,
                                                     int count, const int16_t* kernel)
{
    constexpr int h = N / 2;
    int16_t k[N * N];
    for (int i = 0; i < N * N; ++i)
        k[i] = kernel[i];
    const Byte* rows[N];
    for (int r = 0; r < N; ++r)
        rows[r] = centre + (r - h) * stride;
    constexpr int kBlock = 32;
    int i = 0;
    for (; i + kBlock <= count; i += kBlock)
        for (int t = 0; t < kBlock; ++t)
            out[i + t] = narrowSum<N>(rows, i + t, k);
    for (; i < count; ++i)
        out[i] = narrowSum<N>(rows, i, k);
}
LX_VECTOR_CLONES void narrowPartialSpan3(const Byte* c, ptrdiff_t s, int16_t* out, int n, const int16_t* k)
{
    narrowPartialSpan<3>(c, s, out, n, k);
}
LX_VECTOR_CLONES void narrowPartialSpan5(const Byte* c, ptrdiff_t s, int16_t* out, int n, const int16_t* k)
{
    narrowPartialSpan<5>(c, s, out, n, k);
}

LX_VECTOR_CLONES void wideSpan3(const Byte* c, ptrdiff_t s, Byte* out, int n, const Arithmetic& a)
{
    a.divide ? wideSpan<3, true>(c, s, out, n, a) : wideSpan<3, false>(c, s, out, n, a);
}
LX_VECTOR_CLONES void wideSpan5(const Byte* c, ptrdiff_t s, Byte* out, int n, const Arithmetic& a)
{
    a.divide ? wideSpan<5, true>(c, s, out, n, a) : wideSpan<5, false>(c, s, out, n, a);
}

// Computes count bytes of one row of a 3 x 3 or 5 x 5 kernel, out of place.
void computeSpan(const Byte* centre, ptrdiff_t stride, Byte* out, int count, const Arithmetic& a)
{
    if (a.wide)
        a.size == 3 ? wideSpan3(centre, stride, out, count, a) : wideSpan5(centre, stride, out, count, a);
    else if (!a.narrow)
        exactSpan(centre, stride, out, count, a);
    else if (a.size == 3)
        a.divide ? narrowSpan3Divide(centre, stride, out, count, a) : narrowSpan3(centre, stride, out, count, a);
    else
        a.divide ? narrowSpan5Divide(centre, stride, out, count, a) : narrowSpan5(centre, stride, out, count, a);
}

uint32_t channelMask(const ImageEffect& effect)
{
    Byte bytes[4];
    for (int b = 0; b < 4; ++b)
        bytes[b] = effect.channelEnabled(b) ? 0xFF : 0x00;
    uint32_t mask;
    std::memcpy(&mask, bytes, 4);
    return mask;
}

// Writes the enabled bytes of `pixels` computed pixels starting at column-byte offset
// `at` of a row. In place (source == destination) the pixels are computed one after the
// other, so each sees the values already written above and to its left.
class RowWriter {
public:
    RowWriter(const EffectRegion& region, const ImageEffect& effect, const Arithmetic& arithmetic)
        : m_Region(region), m_Arithmetic(arithmetic), m_Mask(channelMask(effect)),
          m_InPlace(region.source == region.destination)
    {
        for (int b = 0; b < 4; ++b)
            m_Enabled[b] = effect.channelEnabled(b);
    }

    bool anyEnabled() const { return m_Mask != 0; }

    void convolve(int row, ptrdiff_t stride, int firstColumn, int endColumn) const
    {
        if (endColumn <= firstColumn)
            return;
        const ptrdiff_t offset = static_cast<ptrdiff_t>(row) * m_Region.pitch + static_cast<ptrdiff_t>(firstColumn) * 4;
        const Byte* source = m_Region.source + offset;
        Byte* destination = m_Region.destination + offset;
        const int pixels = endColumn - firstColumn;
        if (m_InPlace) {
            inPlaceSpan(destination, stride, pixels);
            return;
        }
        if (m_Mask == 0xFFFFFFFFu) {
            computeSpan(source, stride, destination, pixels * 4, m_Arithmetic);
            return;
        }
        constexpr int kChunk = 256;
        Byte computed[kChunk * 4];
        for (int p = 0; p < pixels; p += kChunk) {
            const int n = std::min(kChunk, pixels - p);
            computeSpan(source + p * 4, stride, computed, n * 4, m_Arithmetic);
            merge(computed, destination + p * 4, n);
        }
    }

    void copy(int row, int firstColumn, int endColumn) const
    {
        if (endColumn <= firstColumn || m_InPlace)
            return;
        const ptrdiff_t offset = static_cast<ptrdiff_t>(row) * m_Region.pitch + static_cast<ptrdiff_t>(firstColumn) * 4;
        const int pixels = endColumn - firstColumn;
        if (m_Mask == 0xFFFFFFFFu)
            std::memcpy(m_Region.destination + offset, m_Region.source + offset, static_cast<size_t>(pixels) * 4);
        else
            merge(m_Region.source + offset, m_Region.destination + offset, pixels);
    }

private:
    // Pixel after pixel, so every sample reads the values already replaced before it.
    void inPlaceSpan(Byte* centre, ptrdiff_t stride, int pixels) const
    {
        const Arithmetic& a = m_Arithmetic;
        if (!a.narrow) {
            for (int p = 0; p < pixels; ++p)
                for (int b = 0; b < 4; ++b)
                    if (m_Enabled[b])
                        centre[p * 4 + b] = exactSample(centre + p * 4 + b, stride, a);
        } else if (a.size == 3) {
            a.divide ? inPlaceNarrow<3, true>(centre, stride, pixels) : inPlaceNarrow<3, false>(centre, stride, pixels);
        } else {
            a.divide ? inPlaceNarrow<5, true>(centre, stride, pixels) : inPlaceNarrow<5, false>(centre, stride, pixels);
        }
    }

    // In place, a pixel's new value waits on its left-hand neighbours' new values, so the
    // row cannot be computed as a whole. All of each sum but those neighbours' terms reads
    // values this row does not change (the rows above, already replaced; the pixel itself
    // and those to its right, and the rows below, not yet replaced): that part is made for
    // a run of pixels at once in vector lanes, then each pixel adds its left-hand terms and
    // is finished in turn. Pixel by pixel whole, a face blur's passes took a tenth of its
    // frame (perf, 1080p); this way the chain from pixel to pixel is a multiply-add or two.
    template <int N, bool Divide>
    void inPlaceNarrow(Byte* centre, ptrdiff_t stride, int pixels) const
    {
        constexpr int h = N / 2;
        const Arithmetic& a = m_Arithmetic;
        int16_t rest[N * N];
        for (int i = 0; i < N * N; ++i)
            rest[i] = a.narrowCoefficients[i];
        int16_t left[h];
        for (int c = 0; c < h; ++c) {
            left[c] = rest[h * N + c];
            rest[h * N + c] = 0;
        }
        constexpr int kChunk = 256;
        int16_t partial[kChunk * 4];
        for (int first = 0; first < pixels; first += kChunk) {
            const int n = std::min(kChunk, pixels - first);
            Byte* run = centre + first * 4;
            if constexpr (N == 3)
                narrowPartialSpan3(run, stride, partial, n * 4, rest);
            else
                narrowPartialSpan5(run, stride, partial, n * 4, rest);
            for (int p = 0; p < n; ++p)
                for (int b = 0; b < 4; ++b) {
                    if (!m_Enabled[b])
                        continue;
                    const int i = p * 4 + b;
                    int16_t sum = partial[i];
                    for (int c = 0; c < h; ++c)
                        sum = static_cast<int16_t>(sum + left[c] * static_cast<int16_t>(run[i + (c - h) * 4]));
                    run[i] = narrowFinish<Divide>(sum, a.multiplier, a.shift, a.narrowBias);
                }
        }
    }

    // Only the enabled bytes of each pixel change.
    void merge(const Byte* from, Byte* to, int pixels) const
    {
        for (int p = 0; p < pixels; ++p) {
            uint32_t value, kept;
            std::memcpy(&value, from + p * 4, 4);
            std::memcpy(&kept, to + p * 4, 4);
            kept = (value & m_Mask) | (kept & ~m_Mask);
            std::memcpy(to + p * 4, &kept, 4);
        }
    }

    const EffectRegion& m_Region;
    const Arithmetic& m_Arithmetic;
    uint32_t m_Mask;
    bool m_InPlace;
    bool m_Enabled[4];
};

bool isFieldMode(int fieldMode)
{
    return fieldMode == kFieldOdd || fieldMode == kFieldEven;
}

// With field mode 1 the even rows are skipped, with 2 the odd rows.
bool rowOutsideField(int row, int fieldMode)
{
    return (fieldMode == kFieldOdd && row % 2 == 0) || (fieldMode == kFieldEven && row % 2 == 1);
}

} // namespace

ConvKernel& ConvEffect::setKernel(const ConvKernel& kernel)
{
    m_Kernel = kernel;
    return m_Kernel;
}

void ConvEffect::apply(EffectRegion& region)
{
    switch (m_Kernel.size()) {
    case 3: apply3x3(region); break;
    case 5: apply5x5(region); break;
    default: applyGeneral(region); break;
    }
}

void ConvEffect::apply3x3(const EffectRegion& region) const
{
    const Arithmetic arithmetic = plan(m_Kernel);
    const RowWriter writer(region, *this, arithmetic);
    if (!writer.anyEnabled())
        return;
    const bool field = isFieldMode(region.fieldMode);
    // In a field the neighbours above and below are the rows of the same field.
    const ptrdiff_t stride = static_cast<ptrdiff_t>(region.pitch) * (field ? 2 : 1);
    const int firstColumn = region.x == 0 ? 1 : region.x;
    const int endColumn = std::min(region.x + region.regionWidth, region.width - 1);
    const int lastEdge = field ? region.height - 2 : region.height - 1;
    for (int row = region.y; row < region.y + region.regionHeight; ++row) {
        if (rowOutsideField(row, region.fieldMode))
            continue;
        const bool edge = row == 0 || (row == 1 && region.fieldMode == kFieldOdd) || row >= lastEdge;
        if (edge)
            writer.copy(row, firstColumn, endColumn);
        else
            writer.convolve(row, stride, firstColumn, endColumn);
    }
}

void ConvEffect::apply5x5(const EffectRegion& region) const
{
    const Arithmetic arithmetic = plan(m_Kernel);
    const RowWriter writer(region, *this, arithmetic);
    if (!writer.anyEnabled())
        return;
    const bool field = isFieldMode(region.fieldMode);
    const ptrdiff_t stride = static_cast<ptrdiff_t>(region.pitch) * (field ? 2 : 1);
    const int firstColumn = std::max(region.x, 2);
    const int endColumn = std::min(region.x + region.regionWidth, region.width - 2);
    const int firstRow = std::max(region.y, 2);
    const int endRow = std::min(region.y + region.regionHeight, region.height - 2);
    for (int row = firstRow; row < endRow; ++row) {
        if (rowOutsideField(row, region.fieldMode))
            continue;
        // A field row needs two rows of its field above and below it.
        if (field && (row + 4 >= region.height || (region.fieldMode == kFieldOdd && row == 3) ||
                      (region.fieldMode == kFieldEven && row == 2)))
            continue;
        writer.convolve(row, stride, firstColumn, endColumn);
    }
}

void ConvEffect::applyGeneral(const EffectRegion& region) const
{
    const Arithmetic arithmetic = plan(m_Kernel);
    const int n = arithmetic.size;
    if (n < 1)
        return;
    const int h = n / 2;
    const int firstColumn = std::max(region.x, h);
    const int endColumn = std::min(region.x + region.regionWidth, region.width - h);
    const int firstRow = std::max(region.y, h);
    const int endRow = std::min(region.y + region.regionHeight, region.height - h);
    const ptrdiff_t stride = region.pitch;
    for (int row = firstRow; row < endRow; ++row) {
        const Byte* source = region.source + row * stride;
        Byte* destination = region.destination + row * stride;
        for (int column = firstColumn; column < endColumn; ++column)
            for (int b = 0; b < 4; ++b)
                destination[column * 4 + b] = exactSample(source + column * 4 + b, stride, arithmetic);
    }
}

} // namespace allplugins

#include "image/ConvEffect.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "image/TileGrid.h"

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

inline Byte clampToByte(long long value) { return static_cast<Byte>(value < 0 ? 0 : value > 255 ? 255 : value); }

// One sample of the exact path: byte i of the window's rows (rows[r] is the kernel's row r
// at the span's start; the same byte of each neighbour).
inline Byte exactSample(const Byte* const* rows, int i, const Arithmetic& a)
{
    const int n = a.size;
    const int h = n / 2;
    long long sum = 0;
    const int* k = a.coefficients;
    for (int r = 0; r < n; ++r) {
        const Byte* row = rows[r] + i;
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
        const uint16_t q = static_cast<uint16_t>(static_cast<uint16_t>((static_cast<uint32_t>(magnitude) * m) >> 16) >>
                                                 shift);
        quotient = static_cast<int16_t>(sum < 0 ? -static_cast<int16_t>(q) : static_cast<int16_t>(q));
    }
    const int16_t value = static_cast<int16_t>(quotient + bias);
    return static_cast<Byte>(value < 0 ? 0 : value > 255 ? 255 : value);
}

template <int N, bool Divide>
[[gnu::always_inline]] inline Byte narrowSample(const Byte* const* rows, int i, const int16_t* k, uint16_t m, int shift,
                                                int16_t bias)
{
    return narrowFinish<Divide>(narrowSum<N>(rows, i, k), m, shift, bias);
}

// count bytes of one row, out of place, in 16-bit lanes; window[r] is the kernel's row r at
// the span's start. Blocks of a fixed length let the compiler turn the block into vector
// code without a run-time trip count.
template <int N, bool Divide>
[[gnu::always_inline]] inline void narrowSpan(const Byte* const* window, Byte* __restrict out, int count,
                                              const Arithmetic& a)
{
    int16_t k[N * N];
    for (int i = 0; i < N * N; ++i)
        k[i] = a.narrowCoefficients[i];
    const uint16_t m = a.multiplier;
    const int shift = a.shift;
    const int16_t bias = a.narrowBias;
    const Byte* rows[N];
    for (int r = 0; r < N; ++r)
        rows[r] = window[r];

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
[[gnu::always_inline]] inline void wideSpan(const Byte* const* window, Byte* __restrict out, int count,
                                            const Arithmetic& a)
{
    int32_t k[N * N];
    for (int i = 0; i < N * N; ++i)
        k[i] = a.coefficients[i];
    const double divisor = static_cast<double>(a.divisor);
    const int32_t bias = a.bias;
    const Byte* rows[N];
    for (int r = 0; r < N; ++r)
        rows[r] = window[r];

    constexpr int kBlock = 16;
    int i = 0;
    for (; i + kBlock <= count; i += kBlock)
        for (int t = 0; t < kBlock; ++t)
            out[i + t] = wideSample<N, Divide>(rows, i + t, k, divisor, bias);
    for (; i < count; ++i)
        out[i] = wideSample<N, Divide>(rows, i, k, divisor, bias);
}

void exactSpan(const Byte* const* window, Byte* out, int count, const Arithmetic& a)
{
    for (int i = 0; i < count; ++i)
        out[i] = exactSample(window, i, a);
}

// The 16-bit lane loops, built for the base instruction set and for AVX2 (picked at load
// time by the processor): twice the lanes where the processor has them.
#define LX_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
LX_VECTOR_CLONES void narrowSpan3(const Byte* const* w, Byte* out, int n, const Arithmetic& a)
{
    narrowSpan<3, false>(w, out, n, a);
}
LX_VECTOR_CLONES void narrowSpan3Divide(const Byte* const* w, Byte* out, int n, const Arithmetic& a)
{
    narrowSpan<3, true>(w, out, n, a);
}
LX_VECTOR_CLONES void narrowSpan5(const Byte* const* w, Byte* out, int n, const Arithmetic& a)
{
    narrowSpan<5, false>(w, out, n, a);
}
LX_VECTOR_CLONES void narrowSpan5Divide(const Byte* const* w, Byte* out, int n, const Arithmetic& a)
{
    narrowSpan<5, true>(w, out, n, a);
}

// The partial sums of count bytes of one row in 16-bit lanes, with the kernel given (the
// in-place path's, whose left-hand weights on the pixel's own row are 0). The block loop is
// written out as in narrowSpan: handed to a shared loop as a lambda, the sample was no
// longer inlined into the AVX2 clones (a lambda does not take the clone's target) and the
// sharpen ran ten times slower.
template <int N>
[[gnu::always_inline]] inline void narrowPartialSpan(const Byte* const* window, int16_t* __restrict out, int count,
                                                     const int16_t* kernel)
{
    int16_t k[N * N];
    for (int i = 0; i < N * N; ++i)
        k[i] = kernel[i];
    const Byte* rows[N];
    for (int r = 0; r < N; ++r)
        rows[r] = window[r];
    constexpr int kBlock = 32;
    int i = 0;
    for (; i + kBlock <= count; i += kBlock)
        for (int t = 0; t < kBlock; ++t)
            out[i + t] = narrowSum<N>(rows, i + t, k);
    for (; i < count; ++i)
        out[i] = narrowSum<N>(rows, i, k);
}
LX_VECTOR_CLONES void narrowPartialSpan3(const Byte* const* w, int16_t* out, int n, const int16_t* k)
{
    narrowPartialSpan<3>(w, out, n, k);
}
LX_VECTOR_CLONES void narrowPartialSpan5(const Byte* const* w, int16_t* out, int n, const int16_t* k)
{
    narrowPartialSpan<5>(w, out, n, k);
}

LX_VECTOR_CLONES void wideSpan3(const Byte* const* w, Byte* out, int n, const Arithmetic& a)
{
    a.divide ? wideSpan<3, true>(w, out, n, a) : wideSpan<3, false>(w, out, n, a);
}
LX_VECTOR_CLONES void wideSpan5(const Byte* const* w, Byte* out, int n, const Arithmetic& a)
{
    a.divide ? wideSpan<5, true>(w, out, n, a) : wideSpan<5, false>(w, out, n, a);
}

// Computes count bytes of one row of a 3 x 3 or 5 x 5 kernel, out of place, from the
// window's rows (the kernel's row r at the span's start).
void computeSpan(const Byte* const* window, Byte* out, int count, const Arithmetic& a)
{
    if (a.wide)
        a.size == 3 ? wideSpan3(window, out, count, a) : wideSpan5(window, out, count, a);
    else if (!a.narrow)
        exactSpan(window, out, count, a);
    else if (a.size == 3)
        a.divide ? narrowSpan3Divide(window, out, count, a) : narrowSpan3(window, out, count, a);
    else
        a.divide ? narrowSpan5Divide(window, out, count, a) : narrowSpan5(window, out, count, a);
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

bool isFieldMode(int fieldMode) { return fieldMode == kFieldOdd || fieldMode == kFieldEven; }

// With field mode 1 the even rows are skipped, with 2 the odd rows.
bool rowOutsideField(int row, int fieldMode)
{
    return (fieldMode == kFieldOdd && row % 2 == 0) || (fieldMode == kFieldEven && row % 2 == 1);
}

// Runs a function as the effect of each band (runInBands).
template <class Work>
class BandWork : public ImageEffect {
public:
    explicit BandWork(Work work) : m_Work(std::move(work)) {}
    void apply(EffectRegion& region) override { m_Work(region); }

private:
    Work m_Work;
};

// Rows of a frame's width, one pass's ring of them for each band at work at once: taken
// for a band and given back after it, so that a worker's next band finds its ring still in
// its cache.
class RingPool {
public:
    explicit RingPool(size_t ringBytes) : m_RingBytes(ringBytes) {}

    std::unique_ptr<Byte[]> take()
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            if (!m_Free.empty()) {
                std::unique_ptr<Byte[]> ring = std::move(m_Free.back());
                m_Free.pop_back();
                return ring;
            }
        }
        return std::make_unique_for_overwrite<Byte[]>(m_RingBytes);
    }

    void giveBack(std::unique_ptr<Byte[]> ring)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Free.push_back(std::move(ring));
    }

private:
    size_t m_RingBytes;
    std::mutex m_Mutex;
    std::vector<std::unique_ptr<Byte[]>> m_Free;
};

} // namespace

// The rows of one band as they were before a pass that rewrites the frame in place, read as
// a copy of the frame would be: a row of the band about to be rewritten is kept in a ring of
// the last few, rows of the band not rewritten yet are read where they are, and the rows
// beyond the band that its kernel reaches were kept before any band was rewritten.
class OriginalRows {
public:
    // The band's edge rows: rows[e] is row number rowNumbers[e] (-1 for none).
    struct Edges {
        const Byte* rows;
        const int* rowNumbers;
        int count;
    };

    OriginalRows(const EffectRegion& band, size_t rowBytes, int rowStep, Byte* ring, int ringRows, Edges edges)
        : m_Frame(band.destination), m_Pitch(band.pitch), m_RowBytes(rowBytes), m_Top(band.y),
          m_End(band.y + band.regionHeight), m_RowStep(rowStep), m_Ring(ring), m_RingRows(ringRows),
          m_RingRowNumbers(static_cast<size_t>(ringRows), -1), m_Edges(edges)
    {}

    // Row y is about to be rewritten: keep what it holds now.
    void keep(int y)
    {
        const int slot = y / m_RowStep % m_RingRows;
        std::memcpy(m_Ring + static_cast<size_t>(slot) * m_RowBytes, m_Frame + static_cast<ptrdiff_t>(y) * m_Pitch,
                    m_RowBytes);
        m_RingRowNumbers[static_cast<size_t>(slot)] = y;
    }

    // Row y as it was before the pass. A row beyond the band is one kept for it: the
    // rows a band's kernel reaches are all kept, so none is missing (null if it were).
    const Byte* row(int y) const
    {
        if (y < m_Top || y >= m_End) {
            for (int e = 0; e < m_Edges.count; ++e)
                if (m_Edges.rowNumbers[e] == y)
                    return m_Edges.rows + static_cast<size_t>(e) * m_RowBytes;
            return nullptr;
        }
        const int slot = y / m_RowStep % m_RingRows;
        if (m_RingRowNumbers[static_cast<size_t>(slot)] == y)
            return m_Ring + static_cast<size_t>(slot) * m_RowBytes;
        return m_Frame + static_cast<ptrdiff_t>(y) * m_Pitch; // not rewritten yet
    }

private:
    Byte* m_Frame;
    ptrdiff_t m_Pitch;
    size_t m_RowBytes;
    int m_Top;
    int m_End;
    int m_RowStep;
    Byte* m_Ring;
    int m_RingRows;
    std::vector<int> m_RingRowNumbers;
    Edges m_Edges;
};

namespace {

// Writes the enabled bytes of `pixels` computed pixels starting at column-byte offset
// `at` of a row. In place (source == destination) the pixels are computed one after the
// other, so each sees the values already written above and to its left; with the original
// rows given, each is computed from the frame as it was before the pass.
class RowWriter {
public:
    RowWriter(const EffectRegion& region, const ImageEffect& effect, const Arithmetic& arithmetic,
              OriginalRows* original)
        : m_Region(region), m_Arithmetic(arithmetic), m_Original(original), m_Mask(channelMask(effect)),
          m_InPlace(region.source == region.destination && !original)
    {
        for (int b = 0; b < 4; ++b)
            m_Enabled[b] = effect.channelEnabled(b);
    }

    bool anyEnabled() const { return m_Mask != 0; }

    // The kernel's rows around `row` are rowStep rows apart (2 within a field).
    void convolve(int row, int rowStep, int firstColumn, int endColumn) const
    {
        if (endColumn <= firstColumn)
            return;
        const int h = m_Arithmetic.size / 2; // 1 or 2
        const ptrdiff_t column = static_cast<ptrdiff_t>(firstColumn) * 4;
        Byte* destination = m_Region.destination + static_cast<ptrdiff_t>(row) * m_Region.pitch + column;
        const int pixels = endColumn - firstColumn;
        const Byte* window[5];
        if (m_InPlace) {
            for (int r = 0; r <= 2 * h; ++r)
                window[r] = destination + static_cast<ptrdiff_t>(r - h) * rowStep * m_Region.pitch;
            inPlaceSpan(window, destination, pixels);
            return;
        }
        if (m_Original)
            m_Original->keep(row);
        for (int r = 0; r <= 2 * h; ++r)
            window[r] = rowBefore(row + (r - h) * rowStep) + column;
        if (m_Mask == 0xFFFFFFFFu) {
            computeSpan(window, destination, pixels * 4, m_Arithmetic);
            return;
        }
        constexpr int kChunk = 256;
        Byte computed[kChunk * 4];
        for (int p = 0; p < pixels; p += kChunk) {
            const int n = std::min(kChunk, pixels - p);
            const Byte* part[5];
            for (int r = 0; r <= 2 * h; ++r)
                part[r] = window[r] + p * 4;
            computeSpan(part, computed, n * 4, m_Arithmetic);
            merge(computed, destination + p * 4, n);
        }
    }

    void copy(int row, int firstColumn, int endColumn) const
    {
        if (endColumn <= firstColumn || m_Region.source == m_Region.destination)
            return;
        const ptrdiff_t offset = static_cast<ptrdiff_t>(row) * m_Region.pitch + static_cast<ptrdiff_t>(firstColumn) * 4;
        const int pixels = endColumn - firstColumn;
        if (m_Mask == 0xFFFFFFFFu)
            std::memcpy(m_Region.destination + offset, m_Region.source + offset, static_cast<size_t>(pixels) * 4);
        else
            merge(m_Region.source + offset, m_Region.destination + offset, pixels);
    }

private:
    // Row y as the pass reads it: from the source, or as it was before the pass.
    const Byte* rowBefore(int y) const
    {
        return m_Original ? m_Original->row(y) : m_Region.source + static_cast<ptrdiff_t>(y) * m_Region.pitch;
    }

    // Pixel after pixel, so every sample reads the values already replaced before it.
    void inPlaceSpan(const Byte* const* window, Byte* centre, int pixels) const
    {
        const Arithmetic& a = m_Arithmetic;
        if (!a.narrow) {
            for (int p = 0; p < pixels; ++p)
                for (int b = 0; b < 4; ++b)
                    if (m_Enabled[b])
                        centre[p * 4 + b] = exactSample(window, p * 4 + b, a);
        } else if (a.size == 3) {
            a.divide ? inPlaceNarrow<3, true>(window, centre, pixels) : inPlaceNarrow<3, false>(window, centre, pixels);
        } else {
            a.divide ? inPlaceNarrow<5, true>(window, centre, pixels) : inPlaceNarrow<5, false>(window, centre, pixels);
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
    void inPlaceNarrow(const Byte* const* window, Byte* centre, int pixels) const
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
        // The left-hand neighbours' new values are carried from pixel to pixel in registers:
        // read back from the row just stored, each waited on the store's forwarding as well.
        // The division's constants and the channels are held in registers too: a row store
        // could otherwise alias them, and they were read again after every sample.
        int16_t before[h][4]; // before[c][b]: sample b of the pixel h - c to the left
        for (int c = 0; c < h; ++c)
            for (int b = 0; b < 4; ++b)
                before[c][b] = centre[(c - h) * 4 + b];
        const uint16_t multiplier = a.multiplier;
        const int shift = a.shift;
        const int16_t bias = a.narrowBias;
        const bool enabled[4] = {m_Enabled[0], m_Enabled[1], m_Enabled[2], m_Enabled[3]};
        constexpr int kChunk = 256;
        int16_t partial[kChunk * 4];
        for (int first = 0; first < pixels; first += kChunk) {
            const int n = std::min(kChunk, pixels - first);
            Byte* run = centre + first * 4;
            const Byte* part[N];
            for (int r = 0; r < N; ++r)
                part[r] = window[r] + first * 4;
            if constexpr (N == 3)
                narrowPartialSpan3(part, partial, n * 4, rest);
            else
                narrowPartialSpan5(part, partial, n * 4, rest);
            for (int p = 0; p < n; ++p) {
#pragma GCC unroll 4
                for (int b = 0; b < 4; ++b) {
                    const int i = p * 4 + b;
                    int16_t now = run[i];
                    if (enabled[b]) {
                        int16_t sum = partial[i];
#pragma GCC unroll 2
                        for (int c = 0; c < h; ++c)
                            sum = static_cast<int16_t>(sum + left[c] * before[c][b]);
                        now = narrowFinish<Divide>(sum, multiplier, shift, bias);
                        run[i] = static_cast<Byte>(now);
                    }
#pragma GCC unroll 2
                    for (int c = 0; c + 1 < h; ++c)
                        before[c][b] = before[c + 1][b];
                    before[h - 1][b] = now;
                }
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
    OriginalRows* m_Original;
    uint32_t m_Mask;
    bool m_InPlace;
    bool m_Enabled[4];
};

} // namespace

ConvKernel& ConvEffect::setKernel(const ConvKernel& kernel)
{
    m_Kernel = kernel;
    return m_Kernel;
}

void ConvEffect::apply(EffectRegion& region) { applyWith(region, nullptr); }

void ConvEffect::applyWith(const EffectRegion& region, OriginalRows* original) const
{
    switch (m_Kernel.size()) {
    case 3: apply3x3(region, original); break;
    case 5: apply5x5(region, original); break;
    default: applyGeneral(region, original); break;
    }
}

void ConvEffect::applyInBands(const TiledFrame& frame, int fieldMode)
{
    const int size = m_Kernel.size();
    if (frame.source != frame.destination || size < 1) {
        runInBands(*this, frame, fieldMode);
        return;
    }
    // Bands read rows beyond their own before any band starts: every row first.
    fillFrameRows(frame, 0, frame.height);
    // Kernels of other sizes work on the whole frame's rows, whatever the field mode.
    const bool sizeWithFields = size == 3 || size == 5;
    const int rowFieldMode = sizeWithFields ? fieldMode : kFieldWhole;
    const int rowStep = sizeWithFields && isFieldMode(fieldMode) ? 2 : 1;
    const int h = size / 2;
    const size_t rowBytes = static_cast<size_t>(std::max(frame.width, 0)) * 4;
    const int bands = bandCount(frame.height);

    // The rows beyond each band that its kernel reaches, of the rows the pass reads (its
    // field's): h of them above the band and h below, kept before any band is rewritten.
    const int edgesPerBand = 2 * h;
    const size_t edgeCount = static_cast<size_t>(bands) * static_cast<size_t>(edgesPerBand);
    std::vector<int> edgeRowNumbers(edgeCount, -1);
    auto edgeRows = std::make_unique_for_overwrite<Byte[]>(edgeCount * rowBytes);
    const auto forEachEdgeRow = [&](const EffectRegion& band, const auto& use) {
        int e = 0;
        const int end = band.y + band.regionHeight;
        for (int y = band.y - h * rowStep; y < end + h * rowStep && e < edgesPerBand; ++y) {
            if (y == band.y)
                y = end; // the band's own rows are read in place
            if (y >= 0 && y < frame.height && !rowOutsideField(y, rowFieldMode))
                use(static_cast<size_t>(band.index) * static_cast<size_t>(edgesPerBand) + static_cast<size_t>(e++), y);
        }
    };
    BandWork keepEdges([&](EffectRegion& band) {
        forEachEdgeRow(band, [&](size_t e, int y) {
            std::memcpy(edgeRows.get() + e * rowBytes, frame.source + static_cast<ptrdiff_t>(y) * frame.pitch,
                        rowBytes);
            edgeRowNumbers[e] = y;
        });
    });
    if (bands > 1)
        runInBands(keepEdges, frame, fieldMode, bands);

    // A row rewritten is read again by the next h rows of the pass.
    const int ringRows = h + 1;
    RingPool rings(static_cast<size_t>(ringRows) * rowBytes);
    BandWork convolve([&](EffectRegion& band) {
        const size_t firstEdge = static_cast<size_t>(band.index) * static_cast<size_t>(edgesPerBand);
        std::unique_ptr<Byte[]> ring = rings.take();
        OriginalRows original(band, rowBytes, rowStep, ring.get(), ringRows,
                              OriginalRows::Edges{edgeRows.get() + firstEdge * rowBytes,
                                                  edgeRowNumbers.data() + firstEdge, edgesPerBand});
        applyWith(band, &original);
        rings.giveBack(std::move(ring));
    });
    runInBands(convolve, frame, fieldMode, bands);
}

void ConvEffect::apply3x3(const EffectRegion& region, OriginalRows* original) const
{
    const Arithmetic arithmetic = plan(m_Kernel);
    const RowWriter writer(region, *this, arithmetic, original);
    if (!writer.anyEnabled())
        return;
    const bool field = isFieldMode(region.fieldMode);
    // In a field the neighbours above and below are the rows of the same field.
    const int rowStep = field ? 2 : 1;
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
            writer.convolve(row, rowStep, firstColumn, endColumn);
    }
}

void ConvEffect::apply5x5(const EffectRegion& region, OriginalRows* original) const
{
    const Arithmetic arithmetic = plan(m_Kernel);
    const RowWriter writer(region, *this, arithmetic, original);
    if (!writer.anyEnabled())
        return;
    const bool field = isFieldMode(region.fieldMode);
    const int rowStep = field ? 2 : 1;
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
        writer.convolve(row, rowStep, firstColumn, endColumn);
    }
}

void ConvEffect::applyGeneral(const EffectRegion& region, OriginalRows* original) const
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
    std::vector<const Byte*> window(static_cast<size_t>(n));
    for (int row = firstRow; row < endRow; ++row) {
        if (original)
            original->keep(row);
        for (int r = 0; r < n; ++r) {
            const int y = row + r - h;
            window[static_cast<size_t>(r)] = original ? original->row(y) : region.source + y * stride;
        }
        Byte* destination = region.destination + row * stride;
        for (int column = firstColumn; column < endColumn; ++column)
            for (int b = 0; b < 4; ++b)
                destination[column * 4 + b] = exactSample(window.data(), column * 4 + b, arithmetic);
    }
}

} // namespace allplugins

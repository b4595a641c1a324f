/*
 * Deinterlaces a region by rewriting rows of the destination buffer in place; the source buffer is
 * not read. By mode, apply repeats kept rows over their neighbours, averages each row with the one
 * below, or rebuilds every other row from the kept rows around it. The two averaging modes first
 * need a known layout from layoutOf and a limit from rowBound, while line doubling works out its
 * own. The pixel work goes through RowSpan, which takes frame row numbers and skips a copy or
 * average that names a row outside the frame.
 */
#include "image/DeinterlaceEffect.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "logging/LXLog.h"

namespace allplugins {

namespace {

using Byte = unsigned char;

// The four pixel layouts that Blend and Interpolate know.
enum class Layout { Unknown, A16x4, B16x3, C8x4, D8x3 };

Layout layoutOf(const EffectRegion& region)
{
    // The flag and the sample size must agree; a mismatch, or a channel count other than 3 or 4,
    // ends as Unknown and apply then leaves the pixels alone.
    if (region.is16Bit && region.bytesPerChannel == 2) {
        if (region.channels == 4)
            return Layout::A16x4;
        if (region.channels == 3)
            return Layout::B16x3;
    } else if (!region.is16Bit && region.bytesPerChannel == 1) {
        if (region.channels == 4)
            return Layout::C8x4;
        if (region.channels == 3)
            return Layout::D8x3;
    }
    return Layout::Unknown;
}

// The span of one region row: rows are addressed by number, columns are the region's.
class RowSpan {
public:
    // The base is the region's first column in row 0 of the frame, not of the region, so row
    // numbers count from the frame's top and are checked against its full height.
    RowSpan(const EffectRegion& region, int pixelBytes)
        : m_Base(region.destination + static_cast<ptrdiff_t>(region.x) * pixelBytes), m_Pitch(region.pitch),
          m_Bytes(static_cast<size_t>(region.regionWidth) * pixelBytes), m_Height(region.height)
    {}

    bool inside(int row) const { return row >= 0 && row < m_Height; }
    Byte* row(int r) const { return m_Base + static_cast<ptrdiff_t>(r) * m_Pitch; }

    void copy(int from, int to) const
    {
        if (inside(from) && inside(to) && from != to)
            std::memcpy(row(to), row(from), m_Bytes);
    }

    // to = (a + b) >> 1 per sample; `to` may be a.
    void average(int a, int b, int to, bool sixteenBit) const
    {
        // Row b must differ from the output because average8 and average16 declare it __restrict.
        // Output over a is fine: each sample is read before it is written.
        if (!inside(a) || !inside(b) || !inside(to) || b == a || b == to)
            return;
        if (sixteenBit)
            average16(row(a), row(b), row(to), m_Bytes / 2);
        else
            average8(row(a), row(b), row(to), m_Bytes);
    }

private:
    // Fixed-length blocks keep the loops simple enough for the compiler to vectorise.
    static constexpr size_t kBlock = 32;

    static void average8(const Byte* a, const Byte* __restrict b, Byte* out, size_t count)
    {
        size_t i = 0;
        // With 70 samples, two blocks cover 64 and the loop below finishes the last 6.
        for (; i + kBlock <= count; i += kBlock)
            for (size_t t = 0; t < kBlock; ++t)
                out[i + t] = static_cast<Byte>((a[i + t] + b[i + t]) >> 1);
        for (; i < count; ++i)
            out[i] = static_cast<Byte>((a[i] + b[i]) >> 1);
    }

    static uint16_t load16(const Byte* p)
    {
        uint16_t v;
        // Going through memcpy avoids any alignment demand on the byte pointer.
        std::memcpy(&v, p, 2);
        return v;
    }
    static void store16(Byte* p, uint32_t v)
    {
        const uint16_t s = static_cast<uint16_t>(v);
        std::memcpy(p, &s, 2);
    }
    // The count is in samples, not bytes, hence the doubled offsets. Sums are formed in 32 bits,
    // so 65535 + 65535 does not wrap before the shift.
    static void average16(const Byte* a, const Byte* __restrict b, Byte* out, size_t count)
    {
        size_t i = 0;
        for (; i + kBlock <= count; i += kBlock)
            for (size_t t = 0; t < kBlock; ++t)
                store16(out + 2 * (i + t),
                        (static_cast<uint32_t>(load16(a + 2 * (i + t))) + load16(b + 2 * (i + t))) >> 1);
        for (; i < count; ++i)
            store16(out + 2 * i, (static_cast<uint32_t>(load16(a + 2 * i)) + load16(b + 2 * i)) >> 1);
    }

    Byte* m_Base;
    ptrdiff_t m_Pitch;
    size_t m_Bytes;
    int m_Height;
};

// Debug line of Blend and Interpolate: samples a pixel, bytes a sample, pitch, row bound.
void logLayout(int mode, Layout layout, const EffectRegion& region, int rowBound)
{
    const std::wstring dots32(32, L'.');
    const std::wstring dots33(33, L'.');
    const wchar_t* tail = L"* %d plane ,  %d bytespp, pitch %d, yEnd %d, ";
    std::wstring format;
    if (mode == Interpolate)
        format = (layout == Layout::A16x4 || layout == Layout::C8x4) ? dots32 + L" LONG" : dots33 + L"CHAR";
    else if (layout == Layout::A16x4)
        format = dots33 + L"LONGLONG";
    else if (layout == Layout::B16x3)
        format = dots33 + L"SHORT";
    else
        format = dots33 + L"LONG";
    format += tail;
    const int planes = (layout == Layout::A16x4 || layout == Layout::C8x4) ? 4 : 3;
    const int bytes = (layout == Layout::A16x4 || layout == Layout::B16x3) ? 2 : 1;
    logDebug(format.c_str(), planes, bytes, region.pitch, rowBound);
}

void lineDouble(const EffectRegion& region, bool fieldFlag)
{
    const int pixelBytes = (region.channels == 3 ? 3 : 4) * (region.is16Bit ? 2 : 1);
    const RowSpan rows(region, pixelBytes);
    const int y = region.y;
    const int end = y + region.regionHeight;
    // For a region from row 0 to 8, the flag set gives first = 1 and copies 1 to 0, 3 to 2, 5 to
    // 4; clear, it gives first = 2 and copies 2 to 1, 4 to 3, 6 to 5.
    const int first = y + (y % 2 == 0 ? 1 : 0) + (fieldFlag ? 0 : 1);
    for (int r = first; r < end - 1; r += 2)
        rows.copy(r, r - 1);
    // The loop stops short of the last row, so the final pair is handled here: in the 8-row
    // example, 7 to 6 with the flag set, or 6 to 7 with it clear.
    if (fieldFlag)
        rows.copy(end - 1, end - 2);
    else
        rows.copy(end - 2, end - 1);
}

// The last row bound of Blend and Interpolate: two rows less when the region reaches
// the frame's last row, so that the rows below a processed row exist.
int rowBound(const EffectRegion& region)
{
    const int end = region.y + region.regionHeight;
    return end > region.height - 1 ? end - 2 : end;
}

void blend(const EffectRegion& region, bool sixteenBit, int pixelBytes, int bound)
{
    const RowSpan rows(region, pixelBytes);
    // Averaging starts on an odd row, so a region starting at row 0 keeps that row as it was.
    const int first = region.y % 2 == 0 ? region.y + 1 : region.y;
    for (int r = first; r < bound; ++r)
        rows.average(r, r + 1, r, sixteenBit); // row r + 1 is still unchanged here
    // In an 8-row frame processed whole, bound is 6: the loop ends at row 5, row 6 becomes the
    // mean of 6 and 7, and row 7 repeats it.
    if (rows.inside(bound) && rows.inside(bound + 1)) {
        rows.average(bound, bound + 1, bound, sixteenBit);
        rows.copy(bound, bound + 1);
    }
}

void interpolate(const EffectRegion& region, bool fieldFlag, bool sixteenBit, int pixelBytes, int bound)
{
    const RowSpan rows(region, pixelBytes);
    // r walks the kept rows and r + 1 is the row rebuilt between two of them. For 8 whole rows,
    // the flag set rebuilds 1, 3 and 5 and leaves r at 6; clear, it rebuilds 2, 4 and 6.
    int r = fieldFlag ? region.y : region.y + 1;
    for (; r < bound; r += 2)
        rows.average(r, r + 2, r + 1, sixteenBit);
    if (fieldFlag)
        rows.copy(r, r + 1); // the rebuilt row below the last kept one repeats it
    else if (region.y == 0)
        rows.copy(1, 0); // the first row has no kept row above it
}

} // namespace

void DeinterlaceEffect::apply(EffectRegion& region)
{
    if (!region.destination || region.regionWidth <= 0 || region.regionHeight <= 0)
        return;
    switch (m_Mode) {
    case LineDouble: lineDouble(region, m_FieldFlag); return;
    case Blend:
    case Interpolate: {
        const Layout layout = layoutOf(region);
        if (layout == Layout::Unknown)
            return;
        const bool sixteenBit = layout == Layout::A16x4 || layout == Layout::B16x3;
        const int pixelBytes = region.channels * region.bytesPerChannel;
        // The layout is settled before the bound and the log line, so an unknown layout returns
        // without logging.
        const int bound = rowBound(region);
        logLayout(m_Mode, layout, region, bound);
        if (m_Mode == Blend)
            blend(region, sixteenBit, pixelBytes, bound);
        else
            interpolate(region, m_FieldFlag, sixteenBit, pixelBytes, bound);
        return;
    }
    default: return;
    }
}

} // namespace allplugins

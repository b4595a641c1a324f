/*
 * Runs DeinterlaceEffect in place on small synthetic frames and compares the rows it leaves with
 * rows worked out from the original ones. FieldFrame stores a frame in one sample layout and reads
 * or writes it sample by sample, rowsOf takes a snapshot of it, and average gives the expected mix
 * of two rows. As the effect overwrites its own source, a snapshot has to be taken before run is
 * called. Padding bytes lie outside the snapshots, so the tests that guard them compare raw bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "FakeService.h"
#include "ImageTestFrames.h"
#include "image/DeinterlaceEffect.h"
#include "logging/LXLog.h"

using namespace allplugins;
using lxtest::Frame;

namespace {

// A pixel takes channels * bytesPerChannel bytes: 8, 6, 4 and 3 in the table below. is16Bit is a
// field of its own so that a test can make it disagree with bytesPerChannel.
struct Layout {
    const char* name;
    bool is16Bit;
    int channels;
    int bytesPerChannel;
};

// The debug line test picks entries by index, so their order matters.
const Layout kLayouts[] = {
    {"A: 4 x 16 bit", true, 4, 2},
    {"B: 3 x 16 bit", true, 3, 2},
    {"C: 4 x 8 bit", false, 4, 1},
    {"D: 3 x 8 bit", false, 3, 1},
};

using Row = std::vector<uint32_t>;

// A frame of one layout whose samples differ by row and by sample, with odd and even
// values so that averages truncate.
struct FieldFrame {
    // spare is the number of padding bytes after each row: three pixels of layout A with the
    // default give a pitch of 3 * 8 + 2 = 26.
    FieldFrame(const Layout& l, int w, int h, int spare = 2)
        : layout(l), frame(w, h, l.channels * l.bytesPerChannel, spare)
    {
        // Eight-bit values may pass 255 and wrap in set: row 7, sample 0 gives 37 * 7 + 1 = 260
        // and is stored as 4. Expected rows are therefore read back from the frame, not recomputed
        // from this formula.
        for (int y = 0; y < h; ++y)
            for (int i = 0; i < samplesPerRow(); ++i)
                set(y, i, l.is16Bit ? 9000u * y + 101u * i + y % 2 : 37u * y + 5u * i + y % 2);
    }
    int samplesPerRow() const { return frame.width * layout.channels; }
    uint32_t get(int y, int i) const
    {
        // pitch counts bytes and i counts samples: in layout B, three pixels wide, sample 4 of row
        // 1 starts at 20 + 4 * 2 = 28.
        const unsigned char* p = frame.bytes.data() + static_cast<size_t>(y) * frame.pitch + i * layout.bytesPerChannel;
        // The flag alone decides how much is read, so a two-byte sample without it yields just its
        // first byte.
        if (!layout.is16Bit)
            return *p;
        uint16_t v;
        // memcpy reads the sample whatever its alignment, which an odd pitch would upset.
        std::memcpy(&v, p, 2);
        return v;
    }
    void set(int y, int i, uint32_t value)
    {
        unsigned char* p = frame.bytes.data() + static_cast<size_t>(y) * frame.pitch + i * layout.bytesPerChannel;
        if (!layout.is16Bit) {
            *p = static_cast<unsigned char>(value);
            return;
        }
        const uint16_t v = static_cast<uint16_t>(value);
        std::memcpy(p, &v, 2);
    }
    Row row(int y) const
    {
        Row r;
        for (int i = 0; i < samplesPerRow(); ++i)
            r.push_back(get(y, i));
        return r;
    }
    // Source and destination are the same buffer, so the effect must not overwrite a row it still
    // has to read. The region points into this frame, which has to outlive it.
    EffectRegion region()
    {
        // The layouts the formats give, and any other the fields are set to.
        EffectRegion region(TiledFrame{.source = frame.data(),
                                       .destination = frame.data(),
                                       .width = frame.width,
                                       .height = frame.height,
                                       .pitch = frame.pitch});
        region.is16Bit = layout.is16Bit;
        region.hasAlpha = layout.channels == 4;
        region.channels = layout.channels;
        region.bytesPerChannel = layout.bytesPerChannel;
        return region;
    }

    Layout layout;
    Frame frame;
};

// The sum is taken in 32 bits, so two 16-bit samples cannot overflow, and the shift drops the
// half: 3 and 4 give 3. b must be at least as long as a.
Row average(const Row& a, const Row& b)
{
    Row r;
    for (size_t i = 0; i < a.size(); ++i)
        r.push_back((a[i] + b[i]) >> 1);
    return r;
}

// Each call makes a new effect, so no mode or flag carries over from an earlier run.
void run(FieldFrame& f, int mode, bool fieldFlag)
{
    DeinterlaceEffect effect;
    effect.setMode(mode);
    effect.setFieldFlag(fieldFlag);
    EffectRegion region = f.region();
    effect.apply(region);
}

struct ModeCase {
    const char* name;
    int mode;
    bool fieldFlag;
    // The expected rows from the original ones.
    std::function<std::vector<Row>(const std::vector<Row>&)> expected;
};

std::vector<Row> rowsOf(const FieldFrame& f)
{
    std::vector<Row> rows;
    for (int y = 0; y < f.frame.height; ++y)
        rows.push_back(f.row(y));
    return rows;
}

} // namespace

TEST(ImageDeinterlace, ModesOnFourRowsInEveryLayout)
{
    const ModeCase cases[] = {
        {"line double, field flag on", LineDouble, true,
         [](const std::vector<Row>& o) {
             // Odd rows are kept, and each is copied over the even row above it.
             return std::vector<Row>{o[1], o[1], o[3], o[3]};
         }},
        {"line double, field flag off", LineDouble, false,
         [](const std::vector<Row>& o) {
             // Even rows are kept. Row 1 takes the row below it, while row 3 has none below and
             // takes row 2.
             return std::vector<Row>{o[0], o[2], o[2], o[2]};
         }},
        {"interpolate, field flag on", Interpolate, true,
         [](const std::vector<Row>& o) {
             // Row 1 lies between two kept rows and becomes their mean; row 3 has only row 2
             // beside it and repeats it.
             return std::vector<Row>{o[0], average(o[0], o[2]), o[2], o[2]};
         }},
        {"interpolate, field flag off", Interpolate, false,
         [](const std::vector<Row>& o) {
             // With the odd rows kept, the edge case moves to the top: row 0 has no row above and
             // repeats row 1.
             return std::vector<Row>{o[1], o[1], average(o[1], o[3]), o[3]};
         }},
        {"blend", Blend, true,
         [](const std::vector<Row>& o) {
             // Both inputs of a mean are original rows, never blended ones. The last row has no
             // row below, so it is mixed with the one above and equals the row before it.
             return std::vector<Row>{o[0], average(o[1], o[2]), average(o[2], o[3]), average(o[2], o[3])};
         }},
    };
    for (const Layout& layout : kLayouts)
        for (const ModeCase& c : cases) {
            FieldFrame f(layout, 3, 4);
            const std::vector<Row> original = rowsOf(f);
            // Keeps the padding bytes too, which rowsOf leaves out.
            const std::vector<unsigned char> before = f.frame.bytes;
            run(f, c.mode, c.fieldFlag);
            EXPECT_EQ(rowsOf(f), c.expected(original)) << layout.name << ", " << c.name;
            // The spare bytes past each row are never touched.
            for (int y = 0; y < 4; ++y)
                for (int s = 0; s < 2; ++s) {
                    // Counts back from the end of the row: with a pitch of 26 these are bytes 25
                    // and 24, just past the 24 bytes of pixels.
                    const size_t at = static_cast<size_t>(y) * f.frame.pitch + f.frame.pitch - 1 - s;
                    EXPECT_EQ(f.frame.bytes[at], before[at]);
                }
        }
}

TEST(ImageDeinterlace, ModesOnEightRows)
{
    for (const Layout& layout : kLayouts) {
        FieldFrame f(layout, 5, 8);
        const std::vector<Row> o = rowsOf(f);

        // Each mode gets its own copy of f, so that o still describes the rows it starts from.
        FieldFrame even = f;
        run(even, Interpolate, true);
        EXPECT_EQ(rowsOf(even), (std::vector<Row>{o[0], average(o[0], o[2]), o[2], average(o[2], o[4]), o[4],
                                                  average(o[4], o[6]), o[6], o[6]}))
            << layout.name;

        FieldFrame odd = f;
        run(odd, Interpolate, false);
        EXPECT_EQ(rowsOf(odd), (std::vector<Row>{o[1], o[1], average(o[1], o[3]), o[3], average(o[3], o[5]), o[5],
                                                 average(o[5], o[7]), o[7]}))
            << layout.name;

        FieldFrame blended = f;
        // The four-row test blends with the flag on and this one with it off; the same pattern is
        // expected, as blending does not depend on the field.
        run(blended, Blend, false);
        EXPECT_EQ(rowsOf(blended), (std::vector<Row>{o[0], average(o[1], o[2]), average(o[2], o[3]),
                                                     average(o[3], o[4]), average(o[4], o[5]), average(o[5], o[6]),
                                                     average(o[6], o[7]), average(o[6], o[7])}))
            << layout.name;

        FieldFrame doubled = f;
        run(doubled, LineDouble, false);
        EXPECT_EQ(rowsOf(doubled), (std::vector<Row>{o[0], o[2], o[2], o[4], o[4], o[6], o[6], o[6]})) << layout.name;
    }
}

TEST(ImageDeinterlace, AveragesTruncateInTheSampleWidth)
{
    for (const Layout& layout : kLayouts) {
        FieldFrame f(layout, 2, 4);
        // The largest sample averaged with 0 has a half to drop: 255 >> 1 is 127, where rounding
        // up would give 128. If several samples were shifted as one word, a neighbour's low bit
        // would slip in and turn 127 into 255.
        const uint32_t top = layout.is16Bit ? 65535 : 255;
        for (int i = 0; i < f.samplesPerRow(); ++i) {
            f.set(1, i, top);
            f.set(2, i, 0);
        }
        run(f, Blend, true);
        EXPECT_EQ(f.get(1, 0), layout.is16Bit ? 32767u : 127u) << layout.name;
        EXPECT_EQ(f.get(1, f.samplesPerRow() - 1), layout.is16Bit ? 32767u : 127u) << layout.name;
    }
}

TEST(ImageDeinterlace, OnlyTheRegionColumnsChange)
{
    for (const Layout& layout : kLayouts) {
        FieldFrame f(layout, 4, 4);
        const std::vector<Row> o = rowsOf(f);
        DeinterlaceEffect effect;
        effect.setMode(Interpolate);
        effect.setFieldFlag(true);
        EffectRegion region = f.region();
        // Columns 1 and 2 of the four are in the region; columns 0 and 3 must keep their samples.
        region.x = 1;
        region.regionWidth = 2;
        effect.apply(region);
        const Row mixed = average(o[0], o[2]);
        for (int i = 0; i < f.samplesPerRow(); ++i) {
            // Region columns are pixels and i counts samples: with three channels, samples 3 to 8
            // are inside.
            const bool inside = i >= layout.channels && i < 3 * layout.channels;
            EXPECT_EQ(f.get(1, i), inside ? mixed[i] : o[1][i]) << layout.name << " sample " << i;
            EXPECT_EQ(f.get(3, i), inside ? o[2][i] : o[3][i]) << layout.name << " sample " << i;
        }
    }
}

TEST(ImageDeinterlace, UnknownModesAndLayoutsChangeNothing)
{
    // A new effect has no mode: a caller that sets nothing leaves the picture as it was.
    for (const Layout& layout : kLayouts) {
        FieldFrame f(layout, 3, 6);
        const std::vector<unsigned char> before = f.frame.bytes;
        DeinterlaceEffect fresh;
        EffectRegion region = f.region();
        fresh.apply(region);
        EXPECT_EQ(f.frame.bytes, before) << layout.name;
        // Numbers that are no mode must be ignored with either flag, so the same frame can be used
        // for both runs.
        run(f, 3, true);
        run(f, -1, false);
        EXPECT_EQ(f.frame.bytes, before) << layout.name;
    }

    // 4 channels of 2 bytes without the 16-bit flag: only line doubling, of 4-byte pixels.
    const Layout odd{"4 x 2 bytes, 8-bit flag", false, 4, 2};
    FieldFrame f(odd, 3, 4);
    // Raw bytes are compared here because get would see only one byte of each two-byte sample in
    // this layout.
    const std::vector<unsigned char> before = f.frame.bytes;
    run(f, Blend, true);
    run(f, Interpolate, true);
    run(f, Interpolate, false);
    EXPECT_EQ(f.frame.bytes, before);
    run(f, LineDouble, true);
    for (int y = 0; y < 4; ++y) {
        // Rows 0 and 1 both end up as row 1, rows 2 and 3 as row 3.
        const int from = y < 2 ? 1 : 3;
        for (int b = 0; b < f.frame.pitch; ++b) {
            const size_t at = static_cast<size_t>(y) * f.frame.pitch + b;
            const size_t src = static_cast<size_t>(from) * f.frame.pitch + b;
            // Three pixels taken as 4 bytes each cover 12 of the 26 bytes in a row, so bytes 12 to
            // 25 must stay as they were.
            EXPECT_EQ(f.frame.bytes[at], b < 12 ? before[src] : before[at]) << "row " << y << " byte " << b;
        }
    }
}

// Frames of odd or tiny heights stay inside their rows (checked by the sanitizer build).
TEST(ImageDeinterlace, SmallAndOddHeightsStayInsideTheFrame)
{
    for (const Layout& layout : kLayouts)
        for (int height : {1, 2, 3, 5, 7})
            for (int mode : {LineDouble, Blend, Interpolate})
                for (bool flag : {true, false}) {
                    // Without padding, a step past the last pixel of the last row leaves the
                    // picture at once.
                    FieldFrame f(layout, 2, height, 0);
                    const std::vector<Row> o = rowsOf(f);
                    run(f, mode, flag);
                    // At height 5 the last row is a kept one, so row 3 still has a neighbour on
                    // both sides and needs no edge handling.
                    if (height == 5 && mode == Interpolate && flag) {
                        EXPECT_EQ(f.row(1), average(o[0], o[2]));
                        EXPECT_EQ(f.row(3), average(o[2], o[4]));
                        EXPECT_EQ(f.row(4), o[4]);
                    }
                }
}

TEST(ImageDeinterlace, BlendAndInterpolateWriteADebugLine)
{
    lxtest::ScopedFakeService service;
    debugLogEnabled = true;
    struct LineCase {
        int mode;
        // Index into kLayouts.
        int layout;
        std::wstring text;
    };
    const std::wstring dots32(32, L'.');
    const std::wstring dots33(33, L'.');
    // The texts are compared exactly, down to the dots and double spaces. The pitches follow from
    // three pixels and two spare bytes, such as 3 * 3 + 2 = 11 for the last layout.
    const LineCase cases[] = {
        {Interpolate, 0, dots32 + L" LONG* 4 plane ,  2 bytespp, pitch 26, yEnd 2, "},
        {Interpolate, 1, dots33 + L"CHAR* 3 plane ,  2 bytespp, pitch 20, yEnd 2, "},
        {Interpolate, 2, dots32 + L" LONG* 4 plane ,  1 bytespp, pitch 14, yEnd 2, "},
        {Interpolate, 3, dots33 + L"CHAR* 3 plane ,  1 bytespp, pitch 11, yEnd 2, "},
        {Blend, 0, dots33 + L"LONGLONG* 4 plane ,  2 bytespp, pitch 26, yEnd 2, "},
        {Blend, 1, dots33 + L"SHORT* 3 plane ,  2 bytespp, pitch 20, yEnd 2, "},
        {Blend, 2, dots33 + L"LONG* 4 plane ,  1 bytespp, pitch 14, yEnd 2, "},
        {Blend, 3, dots33 + L"LONG* 3 plane ,  1 bytespp, pitch 11, yEnd 2, "},
    };
    for (const LineCase& c : cases) {
        // Drops the lines of the previous case, so that the count below covers one run.
        service->clear();
        FieldFrame f(kLayouts[c.layout], 3, 4);
        run(f, c.mode, true);
        const auto info = service->info();
        ASSERT_EQ(info.size(), 1u) << kLayouts[c.layout].name;
        const std::wstring& line = info[0];
        // A shorter line would make the unsigned subtraction below wrap and substr throw.
        ASSERT_GE(line.size(), c.text.size());
        EXPECT_EQ(line.substr(line.size() - c.text.size()), c.text);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(line.rfind(L"[LX-", 0), 0u);
    }
    service->clear();
    FieldFrame f(kLayouts[2], 3, 4);
    run(f, LineDouble, true);
    EXPECT_TRUE(service->info().empty());
    debugLogEnabled = false;
}

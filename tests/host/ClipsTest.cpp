// Clips: frame patterns, generated clips, PNG sequences, raw input, metadata, numbering
// and the format info's time codes.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "TemporaryFolder.h"
#include "lxhost/ClipMetadata.h"
#include "lxhost/ClipOpener.h"
#include "lxhost/FramePattern.h"
#include "lxhost/GeneratedClip.h"
#include "lxhost/HostError.h"
#include "lxhost/HostSource.h"
#include "lxhost/PngCodec.h"
#include "lxhost/PngSequence.h"
#include "lxhost/RawStreamClip.h"

using namespace lxhost;
namespace fs = std::filesystem;

namespace {

// Writes a PNG of any colour type straight with libpng; samples are given big-endian as
// PNG stores them. `chunks` sets what else the file holds (a palette, text).
void writePng(const std::string& path, int w, int h, int colourType, int depth, const std::vector<uint8_t>& data,
              bool interlaced = false, const std::function<void(png_structp, png_infop)>& chunks = {})
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, depth, colourType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    if (chunks)
        chunks(png, info);
    png_write_info(png, info);
    const int passes = png_set_interlace_handling(png);
    const size_t rowBytes = data.size() / static_cast<size_t>(h);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < h; ++y)
            png_write_row(png, data.data() + rowBytes * static_cast<size_t>(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

void writeSolidPng(const std::string& path, int w, int h, uint8_t r, uint8_t g, uint8_t b)
{
    std::vector<uint8_t> data;
    for (int i = 0; i < w * h; ++i)
        data.insert(data.end(), {r, g, b});
    writePng(path, w, h, PNG_COLOR_TYPE_RGB, 8, data);
}

// A clip whose frame n has blue n everywhere.
class NumberedClip : public FrameProvider {
public:
    explicit NumberedClip(int length) : m_Length(length) {}
    int width() const override { return 2; }
    int height() const override { return 1; }
    int length() const override { return m_Length; }
    std::wstring name() const override { return L"numbered"; }
    bool progressive() const override { return true; }
    Picture frame(int n) override
    {
        Picture p(2, 1, false);
        for (int x = 0; x < 2; ++x) {
            p.row8(0)[x * 4] = static_cast<uint8_t>(n);
            p.row8(0)[x * 4 + 3] = 255;
        }
        return p;
    }

private:
    int m_Length;
};
} // namespace

TEST(FramePattern, FillsAndMatchesTheFrameNumberField)
{
    const FramePattern p("out/f_%04d.png");
    EXPECT_EQ(p.format(7), "out/f_0007.png");
    EXPECT_EQ(p.format(12345), "out/f_12345.png");
    EXPECT_EQ(p.match("out/f_0007.png").value_or(-1), 7);
    EXPECT_FALSE(p.match("out/f_007.png")); // not as the pattern writes it
    EXPECT_FALSE(p.match("out/f_00a7.png"));
    EXPECT_EQ(FramePattern("%d.png").format(3), "3.png");
    EXPECT_EQ(FramePattern("%3d|100%%").format(5), "  5|100%");
    EXPECT_FALSE(FramePattern("still.png").hasField());
}

TEST(FramePattern, TheNumbersPresentAreThoseOfNamesWrittenAsThePatternWritesThem)
{
    lxtest::TemporaryFolder dir("lxhost-test");
    for (const char* name : {"f_0002.png", "f_0010.png", "f_007.png", "f_0003.jpg", "g_0004.png"})
        std::ofstream(dir / name) << "x";
    fs::create_directory(dir / "d_0005");
    fs::create_directory(dir / "d_0006");
    const auto sorted = [](std::optional<std::vector<int>> numbers) {
        EXPECT_TRUE(numbers);
        std::vector<int> list = numbers.value_or(std::vector<int>());
        std::sort(list.begin(), list.end());
        return list;
    };
    EXPECT_EQ(sorted(FramePattern(dir / "f_%04d.png").numbersPresent()), (std::vector<int>{2, 10}));
    // The field in a folder's name: the folders are what is found.
    EXPECT_EQ(sorted(FramePattern(dir / "d_%04d/frame.png").numbersPresent()), (std::vector<int>{5, 6}));
    EXPECT_FALSE(FramePattern(dir / "none/f_%04d.png").numbersPresent());
}

TEST(FramePattern, AnyOtherPercentFormIsRefused)
{
    for (const char* bad : {"%s.png", "%04d_%04d.png", "%x", "frame%", "%-4d", "%999d"})
        EXPECT_THROW(FramePattern{bad}, HostError) << bad;
}

TEST(GeneratedClip, BarsMoveByFieldAndCarryTheFrameNumber)
{
    GeneratedClip bars(GeneratedClip::Kind::Bars, 16, 12, 10);
    EXPECT_FALSE(bars.progressive());
    const Picture f1 = bars.frame(1);
    // Seven 75% bars across the top two thirds: x=0 white, x=15 blue.
    EXPECT_EQ((std::vector<int>{f1.row8(0)[0], f1.row8(0)[1], f1.row8(0)[2]}), (std::vector<int>{191, 191, 191}));
    EXPECT_EQ((std::vector<int>{f1.row8(7)[15 * 4], f1.row8(7)[15 * 4 + 1], f1.row8(7)[15 * 4 + 2]}),
              (std::vector<int>{191, 0, 0}));
    // The square: 2 pixels on rows 9 and 10, one pixel further right each field.
    EXPECT_EQ(bars.squareSize(), 2);
    EXPECT_EQ(bars.squareTop(), 9);
    auto white = [](const Picture& p, int x, int y) { return p.row8(y)[x * 4] == 255 && p.row8(y)[x * 4 + 2] == 255; };
    EXPECT_TRUE(white(f1, 0, 10)); // even row: first field at x 0..1
    EXPECT_FALSE(white(f1, 2, 10));
    EXPECT_TRUE(white(f1, 2, 9)); // odd row: second field at x 1..2
    EXPECT_FALSE(white(f1, 0, 9));
    const Picture f3 = bars.frame(3);
    EXPECT_TRUE(white(f3, 4, 10) && white(f3, 5, 10) && !white(f3, 3, 10));
    // Frame number 5 = binary ...0101 in the last cells of the bottom row.
    const Picture f5 = bars.frame(5);
    EXPECT_TRUE(white(f5, 13, 11));
    EXPECT_FALSE(white(f5, 14, 11));
    EXPECT_TRUE(white(f5, 15, 11));
    EXPECT_FALSE(white(f5, 0, 11));
}

TEST(GeneratedClip, AFramePaintedOverAnEarlierOneIsThatFrameWhole)
{
    // Frames of a clip whose pictures are reused, against a new clip's first picture of
    // each; the square wraps at the right edge within these frames.
    GeneratedClip reused(GeneratedClip::Kind::Bars, 64, 36, 200);
    const std::shared_ptr<const Picture> held = reused.sharedFrame(1);
    for (int n : {2, 7, 100, 3, 65535, 9}) {
        const std::shared_ptr<const Picture> p = reused.sharedFrame(n);
        const std::shared_ptr<const Picture> fresh =
            GeneratedClip(GeneratedClip::Kind::Bars, 64, 36, 200).sharedFrame(n);
        EXPECT_EQ(std::memcmp(p->bytes(), fresh->bytes(), fresh->byteCount()), 0) << n;
    }
    // A frame still held elsewhere is never painted over.
    const std::shared_ptr<const Picture> first = GeneratedClip(GeneratedClip::Kind::Bars, 64, 36, 200).sharedFrame(1);
    EXPECT_EQ(std::memcmp(held->bytes(), first->bytes(), first->byteCount()), 0);
}

TEST(GeneratedClip, SolidAndRamp)
{
    ClipRequest request;
    request.size = std::make_pair(5, 2);
    request.source = "solid:10,20,30";
    const Picture solid = ClipOpener::open(request)->frame(1);
    EXPECT_EQ((std::vector<int>{solid.row8(1)[16], solid.row8(1)[17], solid.row8(1)[18], solid.row8(1)[19]}),
              (std::vector<int>{30, 20, 10, 255}));
    request.source = "solid:1,2,3,4";
    EXPECT_EQ(ClipOpener::open(request)->frame(1).row8(0)[3], 4);
    request.source = "ramp";
    const Picture ramp = ClipOpener::open(request)->frame(1);
    ASSERT_TRUE(ramp.isSixteenBit());
    EXPECT_EQ(ramp.row16(0)[0], 0);
    EXPECT_EQ(ramp.row16(0)[2 * 4], 32768); // round(2 * 65535 / 4) = round(32767.5)
    EXPECT_EQ(ramp.row16(1)[4 * 4 + 1], 65535);
    for (const char* bad : {"solid:1,2", "solid:256,0,0", "solid:a,b,c", "solid:1,2,3,4,5", "noise", "solid:-1,0,0"}) {
        request.source = bad;
        EXPECT_THROW(ClipOpener::open(request), HostError) << bad;
    }
}

TEST(ClipOpener, SizesAreWidthByHeightWithinLimits)
{
    EXPECT_EQ(ClipOpener::parseSize("1920x1080").value(), std::make_pair(1920, 1080));
    for (const char* bad : {"1920", "0x10", "10x0", "x10", "10x", "-5x5", "20000x10", "5x5x5", "axb"})
        EXPECT_FALSE(ClipOpener::parseSize(bad)) << bad;
}

TEST(PngSequence, ReadsEveryColourTypeAtItsDepth)
{
    lxtest::TemporaryFolder dir("lxhost-test");
    // RGB 8-bit: opaque alpha added.
    writePng(dir / "rgb.png", 1, 1, PNG_COLOR_TYPE_RGB, 8, {200, 100, 50});
    Picture rgb = PngCodec::read(dir / "rgb.png");
    EXPECT_FALSE(rgb.isSixteenBit());
    EXPECT_EQ((std::vector<int>{rgb.row8(0)[0], rgb.row8(0)[1], rgb.row8(0)[2], rgb.row8(0)[3]}),
              (std::vector<int>{50, 100, 200, 255}));
    // Grey with alpha.
    writePng(dir / "ga.png", 1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {77, 33});
    Picture ga = PngCodec::read(dir / "ga.png");
    EXPECT_EQ((std::vector<int>{ga.row8(0)[0], ga.row8(0)[2], ga.row8(0)[3]}), (std::vector<int>{77, 77, 33}));
    // RGBA 16-bit, samples big-endian in the file.
    writePng(dir / "w.png", 1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 16, {0x12, 0x34, 0x00, 0x01, 0xFF, 0xFE, 0x80, 0x00});
    Picture w = PngCodec::read(dir / "w.png");
    ASSERT_TRUE(w.isSixteenBit());
    EXPECT_EQ((std::vector<int>{w.row16(0)[0], w.row16(0)[1], w.row16(0)[2], w.row16(0)[3]}),
              (std::vector<int>{0xFFFE, 0x0001, 0x1234, 0x8000}));
    // RGB 16-bit without alpha: opaque at 16 bits.
    writePng(dir / "w3.png", 1, 1, PNG_COLOR_TYPE_RGB, 16, {0, 1, 0, 2, 0, 3});
    EXPECT_EQ(PngCodec::read(dir / "w3.png").row16(0)[3], 65535);
}

TEST(PngSequence, AncillaryChunksChangeNoPixelAndATransparencyChunkStillCounts)
{
    // A 4-colour palette picture with transparency (tRNS), and every ancillary chunk that
    // could sway a reader: a gamma of 0.1, significant bits, odd primaries, text beyond
    // what libpng keeps of a chunk (8 MB), a time, a private chunk. The pixels are the
    // palette's colours with the tRNS alphas, nothing else.
    lxtest::TemporaryFolder dir("lxhost-test");
    const std::string path = dir / "anc.png";
    const png_color palette[4] = {{255, 0, 0}, {0, 128, 0}, {1, 2, 3}, {250, 251, 252}};
    const png_byte alphas[3] = {0, 77, 200}; // the fourth entry opaque
    const std::vector<uint8_t> indices = {0, 1, 2, 3, 3, 2, 1, 0};
    std::string text(9'000'000, 'x');
    png_byte privateData[3] = {1, 2, 3};
    writePng(path, 4, 2, PNG_COLOR_TYPE_PALETTE, 8, indices, false, [&](png_structp png, png_infop info) {
        png_set_PLTE(png, info, palette, 4);
        png_set_tRNS(png, info, alphas, 3, nullptr);
        png_set_gAMA(png, info, 0.1);
        png_color_8 bits{3, 3, 3, 0, 3};
        png_set_sBIT(png, info, &bits);
        png_set_cHRM(png, info, 0.3, 0.3, 0.7, 0.2, 0.1, 0.8, 0.15, 0.05);
        png_text item{};
        item.compression = PNG_ITXT_COMPRESSION_NONE;
        item.key = const_cast<char*>("XML:com.adobe.xmp");
        item.text = text.data();
        item.itxt_length = text.size();
        png_set_text(png, info, &item, 1);
        png_time time{2020, 1, 2, 3, 4, 5};
        png_set_tIME(png, info, &time);
        png_unknown_chunk privateChunk{};
        std::memcpy(privateChunk.name, "prVt", 5);
        privateChunk.data = privateData;
        privateChunk.size = sizeof privateData;
        privateChunk.location = PNG_HAVE_PLTE;
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_ALWAYS, reinterpret_cast<png_const_bytep>("prVt"), 1);
        png_set_unknown_chunks(png, info, &privateChunk, 1);
    });
    const Picture p = PngCodec::read(path);
    ASSERT_EQ(p.width(), 4);
    ASSERT_EQ(p.height(), 2);
    ASSERT_FALSE(p.isSixteenBit());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const int i = indices[static_cast<size_t>(y * 4 + x)];
            const uint8_t* px = p.row8(y) + x * 4;
            EXPECT_EQ((std::vector<int>{px[0], px[1], px[2], px[3]}),
                      (std::vector<int>{palette[i].blue, palette[i].green, palette[i].red, i < 3 ? alphas[i] : 255}))
                << x << "," << y;
        }
}

TEST(PngSequence, EveryPixelIsReadWhateverTheSizeAndInterlacing)
{
    // Large pictures are decoded in bands of rows allocated as the data comes (8 MiB each):
    // 2100x1100 at 8 bits (8400-byte rows) takes two, the second of 102 rows; small ones
    // are decoded in place. Grey, so the expected picture is plain: v = (x * 7 + y * 13) % 251.
    lxtest::TemporaryFolder dir("lxhost-test");
    struct Case {
        int width;
        int height;
        bool interlaced;
    };
    for (const Case& c : {Case{2100, 1100, false}, Case{2100, 1100, true}, Case{9, 7, true}, Case{1, 1, true}}) {
        std::vector<uint8_t> grey;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                grey.push_back(static_cast<uint8_t>((x * 7 + y * 13) % 251));
        const std::string path = dir / "grey.png";
        writePng(path, c.width, c.height, PNG_COLOR_TYPE_GRAY, 8, grey, c.interlaced);
        const Picture p = PngCodec::read(path);
        ASSERT_EQ(p.width(), c.width);
        ASSERT_EQ(p.height(), c.height);
        ASSERT_FALSE(p.isSixteenBit());
        int wrong = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const uint8_t v = grey[static_cast<size_t>(y) * static_cast<size_t>(c.width) + static_cast<size_t>(x)];
                const uint8_t* px = p.row8(y) + x * 4;
                wrong += px[0] != v || px[1] != v || px[2] != v || px[3] != 255;
            }
        EXPECT_EQ(wrong, 0) << c.width << "x" << c.height << (c.interlaced ? " interlaced" : "");
    }
}

TEST(PngSequence, WrittenFilesReadBackAtEightOrSixteenBits)
{
    lxtest::TemporaryFolder dir("lxhost-test");
    Picture p(2, 1, true);
    const uint16_t values[8] = {1000, 2000, 3000, 4000, 65535, 0, 257, 514};
    std::memcpy(p.row16(0), values, sizeof values);
    PngCodec::write(dir / "a.png", p, true);
    Picture back = PngCodec::read(dir / "a.png");
    ASSERT_TRUE(back.isSixteenBit());
    EXPECT_EQ(std::memcmp(back.row16(0), values, sizeof values), 0);
    PngCodec::write(dir / "b.png", p, false);
    Picture narrow = PngCodec::read(dir / "b.png");
    ASSERT_FALSE(narrow.isSixteenBit());
    EXPECT_EQ(narrow.row8(0)[0], 4); // 1000 / 257 = 3.89
    EXPECT_EQ(narrow.row8(0)[7], 2);
    // Nothing but the two files: the temporary names are gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(PngSequence, ARunOfFilesIsAClipNumberedFromOne)
{
    lxtest::TemporaryFolder dir("lxhost-test");
    for (int n = 3; n <= 5; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "in_%04d.png", n);
        writeSolidPng(dir / name, 2, 2, static_cast<uint8_t>(n), 0, 0);
    }
    PngSequence clip(dir / "in_%04d.png");
    EXPECT_EQ(clip.length(), 3);
    EXPECT_EQ(clip.name(), L"in");
    EXPECT_EQ(clip.frame(1).row8(0)[2], 3);
    EXPECT_EQ(clip.frame(3).row8(0)[2], 5);
}

TEST(PngSequence, GapsSizesAndMissingFilesAreReportedWhenItOpens)
{
    lxtest::TemporaryFolder dir("lxhost-test");
    writeSolidPng(dir / "a_1.png", 2, 2, 0, 0, 0);
    writeSolidPng(dir / "a_3.png", 2, 2, 0, 0, 0);
    writeSolidPng(dir / "b_1.png", 2, 2, 0, 0, 0);
    writeSolidPng(dir / "b_2.png", 3, 2, 0, 0, 0);
    {
        std::ofstream(dir / "c_1.png") << "not a picture";
    }
    struct Case {
        std::string pattern;
        std::string mentions;
    };
    for (const Case& c :
         {Case{dir / "a_%d.png", "a_2.png"}, Case{dir / "b_%d.png", "3x2"}, Case{dir / "c_%d.png", "not a PNG"},
          Case{dir / "none_%d.png", "no files match"}, Case{dir / "missing.png", "missing.png"}}) {
        try {
            PngSequence clip(c.pattern);
            ADD_FAILURE() << c.pattern << " opened";
        } catch (const HostError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

// Raw frames of 4x2 pixels (32 bytes) whose every byte holds the frame number.
std::vector<uint8_t> rawFrames(int first, int count)
{
    std::vector<uint8_t> data;
    for (int n = first; n < first + count; ++n)
        data.insert(data.end(), 32, static_cast<uint8_t>(n));
    return data;
}

class RawPipe {
public:
    RawPipe() { EXPECT_EQ(::pipe(m_Fds), 0); }
    ~RawPipe()
    {
        closeWriting();
        ::close(m_Fds[0]);
    }
    int readEnd() const { return m_Fds[0]; }
    void write(const std::vector<uint8_t>& bytes)
    {
        ASSERT_EQ(::write(m_Fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void closeWriting()
    {
        if (m_Fds[1] >= 0)
            ::close(m_Fds[1]);
        m_Fds[1] = -1;
    }

private:
    int m_Fds[2] = {-1, -1};
};

TEST(RawStreamClip, FramesAreReadAsTheyAreAskedForUntilTheStreamEnds)
{
    RawPipe pipe;
    pipe.write(rawFrames(1, 2));
    RawStreamClip clip(pipe.readEnd(), 4, 2, std::nullopt);
    // The stream is still open: asking for frame 2 reads two frames and waits for no more.
    EXPECT_TRUE(clip.reach(2));
    EXPECT_EQ(clip.sharedFrame(2)->bytes()[31], 2);
    EXPECT_EQ(clip.length(), 2);
    EXPECT_FALSE(clip.lengthKnown());
    pipe.write(rawFrames(3, 1));
    pipe.closeWriting();
    EXPECT_EQ(clip.sharedFrame(1)->bytes()[0], 1);
    EXPECT_FALSE(clip.reach(4));
    EXPECT_TRUE(clip.lengthKnown());
    EXPECT_EQ(clip.length(), 3);
    EXPECT_EQ(clip.sharedFrame(3)->bytes()[5], 3);
}

TEST(RawStreamClip, AShortOrEmptyStreamIsAnErrorOnceFound)
{
    struct Case {
        size_t bytes;
        std::optional<int> stated;
        int asked;
        std::string mentions;
    };
    const Case cases[] = {
        {0, std::nullopt, 1, "holds no frames (expected raw 4x2 BGRA frames)"},
        {35, std::nullopt, 2, "ends within frame 2: 3 bytes of the 32 of a raw 4x2 BGRA frame"},
        {64, 5, 3, "ended after 2 frames, but --length gives 5"},
    };
    for (const Case& c : cases) {
        RawPipe pipe;
        std::vector<uint8_t> data = rawFrames(1, 3);
        data.resize(c.bytes);
        pipe.write(data);
        pipe.closeWriting();
        RawStreamClip clip(pipe.readEnd(), 4, 2, c.stated);
        try {
            clip.reach(c.asked);
            ADD_FAILURE() << c.mentions;
        } catch (const HostError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
    // A stated length ends the clip there, whatever more the stream holds.
    RawPipe pipe;
    pipe.write(rawFrames(1, 3));
    RawStreamClip clip(pipe.readEnd(), 4, 2, 2);
    EXPECT_TRUE(clip.lengthKnown());
    EXPECT_EQ(clip.length(), 2);
    EXPECT_FALSE(clip.reach(3));
}

TEST(RawStreamClip, TheSpoolHoldsOnlyTheFramesKeptAndEmptiesWhenTheyAreLetGo)
{
    // An effect that lags 6 frames behind (as a pause does after its range): frame n is
    // used with frame n - 6, and nothing below n - 6 is asked for again.
    constexpr int kFrames = 40;
    constexpr int kLag = 6;
    RawPipe pipe;
    pipe.write(rawFrames(1, kFrames));
    pipe.closeWriting();
    RawStreamClip clip(pipe.readEnd(), 4, 2, std::nullopt);
    size_t largest = 0;
    for (int n = 1; n <= kFrames; ++n) {
        const int behind = std::max(1, n - kLag);
        EXPECT_EQ(clip.sharedFrame(n)->bytes()[0], n);
        EXPECT_EQ(clip.sharedFrame(behind)->bytes()[31], behind);
        clip.releaseBelow(behind);
        largest = std::max(largest, clip.spoolBytes());
    }
    // Seven frames kept, four of them in memory: the spool never held more than the
    // seven, however long the stream.
    EXPECT_GT(largest, 0u);
    EXPECT_LE(largest, static_cast<size_t>(kLag + 1) * 32u);
    EXPECT_THROW(clip.sharedFrame(kFrames - kLag - 1), HostError);
    clip.releaseBelow(kFrames + 1);
    EXPECT_EQ(clip.spoolBytes(), 0u);
}

// With a spool of room for 10 frames of 32 bytes: frames let go before they are read are read
// past, not kept, and frames to be held at once are refused before the spool fills when they
// would not fit in it.
TEST(RawStreamClip, FramesLetGoAheadAreNotKeptAndAHoldPastTheLimitIsRefusedAtOnce)
{
    ASSERT_EQ(::setenv("LX_SPOOL_LIMIT", "320", 1), 0);
    RawPipe pipe;
    pipe.write(rawFrames(1, 40));
    pipe.closeWriting();
    RawStreamClip clip(pipe.readEnd(), 4, 2, 40);
    ::unsetenv("LX_SPOOL_LIMIT");
    clip.releaseBelow(30);
    EXPECT_TRUE(clip.reach(36));
    // Frames 30-36: four in memory, three in the spool.
    EXPECT_EQ(clip.spoolBytes(), 3u * 32u);
    EXPECT_EQ(clip.sharedFrame(30)->bytes()[0], 30);
    EXPECT_THROW(clip.sharedFrame(29), HostError);

    EXPECT_NO_THROW(clip.prepareToHold(1, 10));
    try {
        clip.prepareToHold(21, 31);
        ADD_FAILURE() << "11 frames held in a spool of room for 10";
    } catch (const HostError& e) {
        EXPECT_STREQ(e.what(), "the spool of standard input would grow past its limit of 320 bytes (LX_SPOOL_LIMIT) "
                               "to keep frame 31 (the effect keeps frames 21-31): give it the clip as files, or raise "
                               "LX_SPOOL_LIMIT");
    }
}

TEST(ClipMetadata, ValuesBySetAndKeyWithAllKeysJoined)
{
    const ClipMetadata m = ClipMetadata::parse(R"({
        "{7E3C0B92-D4F6-4A1B-B2E8-30C1F9A4D6E7}": {"Camera": "A", "Lens": 35, "Scene": "12b"},
        "{08CD10AE-375E-47c5-9801-E89E24CFC619}": {"Originator": "Studio 2", "allKeys": "x;y;"}
    })",
                                               "test");
    const torvane::cGuid user("{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}");
    const torvane::cGuid origin("{{08CD10AE-375E-47c5-9801-E89E24CFC619}}");
    EXPECT_EQ(m.value(user, L"Camera"), L"A");
    EXPECT_EQ(m.value(user, L"Lens"), L"35");
    EXPECT_EQ(m.value(user, L"allKeys"), L"Camera;Lens;Scene");
    EXPECT_EQ(m.value(origin, L"Originator"), L"Studio 2");
    EXPECT_EQ(m.value(origin, L"allKeys"), L"x;y;"); // given by the file
    EXPECT_EQ(m.value(user, L"Nope"), L"");
    EXPECT_EQ(m.value(torvane::cGuid("{00000000-0000-0000-0000-000000000001}"), L"allKeys"), L"");
}

// A key given twice keeps its first place among allKeys and its last value; a set whose text is given twice holds
// only what the last one gives; the same set under two texts (one in capitals) gathers the keys of both, in order.
TEST(ClipMetadata, KeysGivenTwiceKeepTheirFirstPlaceAndTheirLastValue)
{
    const torvane::cGuid user("{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}");
    const torvane::cGuid origin("{08CD10AE-375E-47c5-9801-E89E24CFC619}");
    const ClipMetadata m = ClipMetadata::parse(R"({
        "{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}": {"Camera": "A", "Lens": "35mm", "Camera": "B", "Take": [1],
                                                   "Take": 3},
        "{08CD10AE-375E-47c5-9801-E89E24CFC619}": {"Gone": "x"},
        "{7E3C0B92-D4F6-4A1B-B2E8-30C1F9A4D6E7}": {"Scene": "12b", "Lens": "50mm"},
        "{08CD10AE-375E-47c5-9801-E89E24CFC619}": {"Originator": "Studio 2"}
    })",
                                               "test");
    EXPECT_EQ(m.value(user, L"allKeys"), L"Camera;Lens;Take;Scene");
    EXPECT_EQ(m.value(user, L"Camera"), L"B");
    EXPECT_EQ(m.value(user, L"Lens"), L"50mm");
    EXPECT_EQ(m.value(user, L"Take"), L"3");
    EXPECT_EQ(m.value(origin, L"allKeys"), L"Originator");
    EXPECT_EQ(m.value(origin, L"Gone"), L"");
}

TEST(ClipMetadata, MalformedFilesAreRefused)
{
    for (const char* bad : {"{", "[1,2]", R"({"not a guid": {}})", R"({"{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}": 3})",
                            R"({"{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}": {"k": [1]}})"})
        EXPECT_THROW(ClipMetadata::parse(bad, "test"), HostError) << bad;
    EXPECT_THROW(ClipMetadata::load("/nonexistent/meta.json"), HostError);
}

// A value asked for as a shared text is converted once: the same object while the value stands, another once set()
// changes it (the one handed out before keeps its text); the joined keys likewise until a key is added. Whatever
// holds no text answers an empty one, never none.
TEST(ClipMetadata, ASharedValueStaysOneObjectUntilTheValueChanges)
{
    const torvane::cGuid user("{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}");
    ClipMetadata m = ClipMetadata::parse(R"({"{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}": {"Camera": "Kamera \u00c4",
                                                                                       "Lens": "35mm"}})",
                                         "test");
    const std::shared_ptr<const std::wstring> camera = m.sharedValue(user, L"Camera");
    const std::shared_ptr<const std::wstring> keys = m.sharedValue(user, L"allKeys");
    ASSERT_TRUE(camera && keys);
    EXPECT_EQ(*camera, L"Kamera \u00C4");
    EXPECT_EQ(*keys, L"Camera;Lens");
    EXPECT_EQ(m.sharedValue(user, L"Camera"), camera);
    EXPECT_EQ(m.sharedValue(user, L"allKeys"), keys);

    m.set(user, L"Lens", L"50mm"); // another value changes, no key is added
    EXPECT_EQ(m.sharedValue(user, L"Camera"), camera);
    EXPECT_EQ(m.sharedValue(user, L"allKeys"), keys);
    EXPECT_EQ(*m.sharedValue(user, L"Lens"), L"50mm");

    m.set(user, L"Camera", L"B");
    const std::shared_ptr<const std::wstring> changed = m.sharedValue(user, L"Camera");
    EXPECT_NE(changed, camera);
    EXPECT_EQ(*changed, L"B");
    EXPECT_EQ(*camera, L"Kamera \u00C4");
    m.set(user, L"Scene", L"12b");
    EXPECT_EQ(*m.sharedValue(user, L"allKeys"), L"Camera;Lens;Scene");
    EXPECT_EQ(*keys, L"Camera;Lens");

    const torvane::cGuid unknown("{00000000-0000-0000-0000-000000000001}");
    for (const auto& [set, key] : {std::pair{user, L"Nope"}, std::pair{unknown, L"allKeys"}}) {
        const std::shared_ptr<const std::wstring> none = m.sharedValue(set, key);
        ASSERT_TRUE(none);
        EXPECT_EQ(*none, L"");
    }
}

// A plug-in finds the shared texts by a cast of the source: the text getMetadata copies, one object for every
// render thread that asks for it at once.
TEST(HostSource, MetadataIsHandedOutAsOneSharedTextAndAsCopies)
{
    const torvane::cGuid user("{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}");
    ClipMetadata metadata;
    metadata.set(user, L"Camera", std::wstring(100'000, L'A'));
    cPtr<HostSource> source(new HostSource(std::make_unique<NumberedClip>(5), ClipTiming(),
                                           std::make_shared<RenderClock>(), nullptr, std::move(metadata)));
    const cPtr<tplugin::iSourceSharedMetadata> shared = torvane::ptrCast<tplugin::iSourceSharedMetadata>(
        cPtr<tplugin::iSource>(source));
    ASSERT_TRUE(shared);

    std::vector<std::shared_ptr<const std::wstring>> seen(8);
    std::vector<std::thread> threads;
    for (auto& held : seen)
        threads.emplace_back([&] { held = shared->getSharedMetadata(user, L"Camera"); });
    for (std::thread& t : threads)
        t.join();
    for (const auto& held : seen)
        EXPECT_EQ(held, seen[0]);
    EXPECT_EQ(*seen[0], std::wstring(100'000, L'A'));
    EXPECT_EQ(source->getMetadata(user, L"Camera"), *seen[0]);
    EXPECT_EQ(shared->getSharedMetadata(user, L"allKeys"), shared->getSharedMetadata(user, L"allKeys"));
    EXPECT_EQ(*shared->getSharedMetadata(user, L"allKeys"), source->getMetadata(user, L"allKeys"));
    EXPECT_EQ(*shared->getSharedMetadata(user, L"Nope"), L"");
}

TEST(HostSource, FramesOutsideTheClipGetTheNearestAndTheFirstIsReported)
{
    auto log = std::make_shared<HostLog>();
    log->setCapture(true, true);
    cPtr<HostSource> source(
        new HostSource(std::make_unique<NumberedClip>(5), ClipTiming(), std::make_shared<RenderClock>(), log));
    EXPECT_EQ(source->hostFrame(3)->row8(0)[0], 3);
    EXPECT_EQ(source->hostFrame(0)->row8(0)[0], 1);
    EXPECT_EQ(source->hostFrame(0)->row8(0)[0], 1);
    EXPECT_EQ(source->hostFrame(9)->row8(0)[0], 5);
    auto image = source->getImage(-2, 0);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getPixels()[0], 1);
    const auto warnings = log->lines(LogChannel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("frame 0 of clip 'numbered' is outside 1..5: frame 1 is used"), std::string::npos);
    EXPECT_FALSE(source->getImage(1, 3));
}

TEST(ClipFormatInfo, TimeCodesFollowTheClipRateAndTheFrameRendered)
{
    auto clock = std::make_shared<RenderClock>();
    ClipDescription d;
    d.width = 720;
    d.height = 576;
    d.length = 2000;
    d.name = L"tape";
    d.progressive = false;
    cPtr<ClipFormatInfo> pal(new ClipFormatInfo(d, clock));
    int h, m, s, f;
    bool drop;
    pal->getSourceTimeCode(h, m, s, f, drop);
    EXPECT_EQ((std::vector<int>{h, m, s, f, drop}), (std::vector<int>{10, 0, 0, 0, 0}));
    clock->frame = 26;
    pal->getFrameSourceTimeCode(h, m, s, f, drop);
    EXPECT_EQ((std::vector<int>{h, m, s, f}), (std::vector<int>{10, 0, 1, 0}));
    EXPECT_EQ(pal->getSourceLength(), 2000);
    EXPECT_EQ(pal->getProgressiveScan(), 0);
    EXPECT_EQ(pal->getName(), L"tape");

    d.timing = *ClipTiming::parseRate("29.97");
    cPtr<ClipFormatInfo> ntsc(new ClipFormatInfo(d, clock));
    EXPECT_EQ(ntsc->getFps(), torvane::kFps30);
    EXPECT_TRUE(ntsc->getSourceFlag1001());
    // Frame 1801 is 1800 frames after 10:00:00;00; the tenth minute keeps its labels, so
    // the count passes 10:00:59;29 and skips to 10:01:00;02.
    clock->frame = 1801;
    ntsc->getFrameDestTimeCode(h, m, s, f, drop);
    EXPECT_EQ((std::vector<int>{h, m, s, f, drop}), (std::vector<int>{10, 1, 0, 2, 1}));
    EXPECT_FALSE(ClipTiming::parseRate("26"));
    EXPECT_FALSE(ClipTiming::parseRate("23.976")->dropFrame());
}

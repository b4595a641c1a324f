// Bitmaps over caller memory in the four formats: locking, conversions, PNG encoding, start-up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include <png.h>

#include "Canvas.h"

using namespace lx2d;
using lx2dtest::Canvas;
using lx2dtest::Sample;

namespace {

// A 16-bit sample seen through an 8-bit lock: the nearest 8-bit value.
unsigned to8(unsigned v16) { return unsigned(std::lround(v16 / 257.0)); }

// A PNG as stored in its file, with no conversion of depth or channels, so a test can check both.
// Each row holds width * channels samples, whatever their depth.
struct DecodedPng {
    int width = 0, height = 0, depth = 0, channels = 0;
    std::vector<std::vector<unsigned>> rows; // samples in file order (R, G, B[, A])
};

// Returns false when the file cannot be opened or libpng reports an error. Rows are appended to
// out, so it has to be a fresh DecodedPng.
bool decodePng(const std::string& path, DecodedPng* out)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no error handler given, libpng reports an error by jumping back to this point, which
    // therefore has to be set before the first read call. The branch frees the read structures and
    // closes the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    out->width = int(png_get_image_width(png, info));
    out->height = int(png_get_image_height(png, info));
    out->depth = png_get_bit_depth(png, info);
    out->channels = png_get_channels(png, info);
    std::vector<png_byte> row(png_get_rowbytes(png, info));
    for (int y = 0; y < out->height; ++y) {
        png_read_row(png, row.data(), nullptr);
        std::vector<unsigned> samples;
        // PNG stores 16-bit samples high byte first, so the bytes 0x12 0x34 give 0x1234 on any
        // machine. At 8 bits each byte is one sample.
        for (int i = 0; i < out->width * out->channels; ++i)
            samples.push_back(out->depth == 16 ? (unsigned(row[2 * i]) << 8) | row[2 * i + 1] : row[i]);
        out->rows.push_back(samples);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return true;
}

// Looks the encoder up by MIME type, so no test depends on its place in the list. The identifier
// is returned by value and outlives the local buffer.
Clsid pngEncoder()
{
    unsigned count = 0, size = 0;
    GetImageEncodersSize(&count, &size);
    std::vector<std::uint8_t> memory(size);
    auto* encoders = reinterpret_cast<ImageCodecInfo*>(memory.data());
    GetImageEncoders(count, size, encoders);
    for (unsigned i = 0; i < count; ++i) {
        if (std::wstring(encoders[i].MimeType) == L"image/png")
            return encoders[i].ClassId;
    }
    // With no match the zero identifier goes back, which Save refuses as UnknownImageFormat, so a
    // caller's check on Save fails.
    return Clsid{};
}

} // namespace

class FormatTest : public ::testing::TestWithParam<PixelFormat> {};

TEST_P(FormatTest, LockInOwnFormatGivesTheCallersMemory)
{
    Canvas c(7, 5, GetParam());
    BitmapData data;
    // Neither offset is zero and the part is smaller than the 7 x 5 bitmap, so a Scan0 left at the
    // bitmap's start or a stride cut down to the part would show.
    const Rect part(2, 1, 3, 2);
    ASSERT_EQ(c.bitmap().LockBits(&part, ImageLockModeRead | ImageLockModeWrite, GetParam(), &data), Ok);
    EXPECT_EQ(data.Scan0, static_cast<void*>(c.pixel(2, 1)));
    EXPECT_EQ(data.Stride, c.stride());
    EXPECT_EQ(data.Width, 3u);
    EXPECT_EQ(data.Height, 2u);
    EXPECT_EQ(c.bitmap().UnlockBits(&data), Ok);
}

// A 32bpp ARGB lock reads straight 8-bit samples; on unlock only the changed pixel is written back, so every
// other byte, 16-bit precision and row padding included, stays exactly as it was.
TEST_P(FormatTest, ArgbLockRoundTripChangesOnlyWhatWasWritten)
{
    const PixelFormat format = GetParam();
    Canvas c(9, 6, format);
    c.randomise(7);
    const std::vector<std::uint8_t> before = c.memory();

    BitmapData data;
    ASSERT_EQ(c.bitmap().LockBits(nullptr, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppARGB, &data), Ok);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 9; ++x) {
            // Rows are stepped by the lock's own stride, since a converted lock need not share the
            // canvas's. Bytes within a pixel run blue, green, red, alpha.
            const std::uint8_t* p = static_cast<std::uint8_t*>(data.Scan0) + y * data.Stride + x * 4;
            const Sample s = c.at(x, y);
            const bool deep = lx2dtest::isDeep(format);
            EXPECT_EQ(p[0], deep ? to8(s.b) : s.b);
            EXPECT_EQ(p[1], deep ? to8(s.g) : s.g);
            EXPECT_EQ(p[2], deep ? to8(s.r) : s.r);
            EXPECT_EQ(p[3], deep ? to8(s.a) : s.a);
        }
    // Pixel (2, 1): one row down and two 4-byte pixels in.
    std::uint8_t* changed = static_cast<std::uint8_t*>(data.Scan0) + 1 * data.Stride + 2 * 4;
    changed[0] = 10;
    changed[1] = 20;
    changed[2] = 30;
    changed[3] = 40;
    ASSERT_EQ(c.bitmap().UnlockBits(&data), Ok);

    const Sample written = c.at(2, 1);
    // An 8-bit value widens to 16 bits by 257, which takes 255 to 65535 exactly. The 10 written
    // above is thus expected as 2570 in a deep format.
    const unsigned k = lx2dtest::isDeep(format) ? 257u : 1u;
    EXPECT_EQ(written.b, 10 * k);
    EXPECT_EQ(written.g, 20 * k);
    EXPECT_EQ(written.r, 30 * k);
    // Formats without alpha have nowhere to keep the 40 that was written.
    if (lx2dtest::hasAlpha(format)) {
        EXPECT_EQ(written.a, 40 * k);
    }
    std::vector<std::uint8_t> after = c.memory();
    // Kept as an offset from the start of the canvas's memory, so that it indexes both the before
    // and the after copy.
    const std::size_t offset = std::size_t(c.pixel(2, 1) - c.memory().data());
    const int bpp = GetPixelFormatSize(format);
    for (int i = 0; i < bpp; ++i)
        after[offset + std::size_t(i)] = before[offset + std::size_t(i)];
    EXPECT_EQ(after, before);
}

TEST_P(FormatTest, PngHoldsTheExactSamples)
{
    const PixelFormat format = GetParam();
    Canvas c(5, 3, format);
    c.randomise(11);
    // The format is part of the name, so instances running at the same time do not overwrite each
    // other's file.
    const std::string path = ::testing::TempDir() + "lx2d_roundtrip_" + std::to_string(int(format)) + ".png";
    const Clsid png = pngEncoder();
    const std::wstring widePath(path.begin(), path.end());
    ASSERT_EQ(c.bitmap().Save(widePath.c_str(), &png), Ok);

    DecodedPng decoded;
    ASSERT_TRUE(decodePng(path, &decoded));
    EXPECT_EQ(decoded.width, 5);
    EXPECT_EQ(decoded.height, 3);
    EXPECT_EQ(decoded.depth, lx2dtest::isDeep(format) ? 16 : 8);
    // The channel count sets the step of the index below, so a wrong one has to end the test here.
    ASSERT_EQ(decoded.channels, lx2dtest::hasAlpha(format) ? 4 : 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const Sample s = c.at(x, y);
            // Samples are in file order, red first, unlike the blue-first bytes of a lock. With 4
            // channels, pixel x = 2 starts at sample 8.
            const unsigned* p = &decoded.rows[std::size_t(y)][std::size_t(x * decoded.channels)];
            EXPECT_EQ(p[0], s.r);
            EXPECT_EQ(p[1], s.g);
            EXPECT_EQ(p[2], s.b);
            if (decoded.channels == 4) {
                EXPECT_EQ(p[3], s.a);
            }
        }
    std::remove(path.c_str());
}

// Two formats at 8 bits and two at 16, each depth with and without alpha, so both sides of every
// isDeep and hasAlpha choice above are run.
INSTANTIATE_TEST_SUITE_P(AllFormats, FormatTest,
                         ::testing::Values(PixelFormat24bppRGB, PixelFormat32bppARGB, PixelFormat48bppRGB,
                                           PixelFormat64bppARGB),
                         lx2dtest::formatName);

TEST(BitmapTest, RejectsGeometryItCannotHold)
{
    // Exactly four rows of 16 bytes, so the memory is large enough for the 4 x 4 bitmap and the
    // refusals below come from the arguments.
    std::vector<std::uint8_t> memory(64);
    EXPECT_EQ(Bitmap(0, 4, PixelFormat32bppARGB).GetLastStatus(), InvalidParameter);
    // Four pixels of 4 bytes need 16 bytes a row; a stride of 15 is one short.
    EXPECT_EQ(Bitmap(4, 4, 15, PixelFormat32bppARGB, memory.data()).GetLastStatus(), InvalidParameter);
    EXPECT_EQ(Bitmap(4, 4, 16, PixelFormat32bppARGB, nullptr).GetLastStatus(), InvalidParameter);

    // A bitmap that could not be made gives a Graphics that draws nothing.
    Bitmap empty(3, 0, PixelFormat32bppARGB);
    // The Graphics takes over the bitmap's failure at construction, and Clear then returns an
    // error itself.
    Graphics g(&empty);
    EXPECT_EQ(g.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(g.Clear(Color(255, 1, 2, 3)), InvalidParameter);
}

TEST(BitmapTest, OwnMemoryStartsTransparentBlack)
{
    Bitmap b(6, 3, PixelFormat64bppARGB);
    BitmapData data;
    ASSERT_EQ(b.LockBits(nullptr, ImageLockModeRead, PixelFormat64bppARGB, &data), Ok);
    // Read in the bitmap's own format, 8 bytes a pixel, so each 16-bit sample is checked
    // unconverted. Only the 48 pixel bytes of a row are compared, not any padding the stride may
    // add.
    for (int y = 0; y < 3; ++y)
        for (int i = 0; i < 6 * 8; ++i)
            EXPECT_EQ(static_cast<std::uint8_t*>(data.Scan0)[y * data.Stride + i], 0);
    b.UnlockBits(&data);
}

TEST(BitmapTest, OneLockAtATimeAndNoDrawingWhileLocked)
{
    Canvas c(4, 4, PixelFormat32bppARGB);
    BitmapData data, second;
    // Columns 2 to 4 on a bitmap whose last column is 3. The refused lock must leave the bitmap
    // unlocked, or the next one would fail.
    const Rect outside(2, 2, 3, 1);
    EXPECT_EQ(c.bitmap().LockBits(&outside, ImageLockModeRead, PixelFormat32bppARGB, &data), InvalidParameter);
    ASSERT_EQ(c.bitmap().LockBits(nullptr, ImageLockModeRead, PixelFormat32bppARGB, &data), Ok);
    EXPECT_EQ(c.bitmap().LockBits(nullptr, ImageLockModeRead, PixelFormat32bppARGB, &second), WrongState);

    // Making a Graphics on a locked bitmap is allowed; it is the drawing that is refused.
    Graphics g(&c.bitmap());
    SolidBrush brush(Color(255, 255, 255, 255));
    EXPECT_EQ(g.FillRectangle(&brush, 0, 0, 4, 4), WrongState);
    EXPECT_EQ(g.GetLastStatus(), WrongState);
    // Reading the status also resets it, so the second read gives Ok. A caller that needs the
    // value twice has to keep it.
    EXPECT_EQ(g.GetLastStatus(), Ok);
    // The opaque white fill would have left alpha 255 here.
    EXPECT_EQ(c.at(1, 1).a, 0u);

    // Unlocking with data that does not match the open lock is refused and leaves that lock open,
    // as the unlock with the real data then shows.
    BitmapData stranger = data;
    stranger.Scan0 = nullptr;
    EXPECT_EQ(c.bitmap().UnlockBits(&stranger), WrongState);
    EXPECT_EQ(c.bitmap().UnlockBits(&data), Ok);
}

TEST(ImageEncoderTest, PngEncoderIsFoundByMimeTypeAndFailuresLeaveNoFile)
{
    unsigned count = 0, size = 0;
    ASSERT_EQ(GetImageEncodersSize(&count, &size), Ok);
    ASSERT_GE(count, 1u);
    std::vector<std::uint8_t> memory(size);
    auto* encoders = reinterpret_cast<ImageCodecInfo*>(memory.data());
    ASSERT_EQ(GetImageEncoders(count, size, encoders), Ok);
    bool found = false;
    for (unsigned i = 0; i < count; ++i)
        found = found || std::wstring(encoders[i].MimeType) == L"image/png";
    EXPECT_TRUE(found);
    // One byte less than the reported size is refused, so callers have to pass the full size.
    EXPECT_EQ(GetImageEncoders(count, size - 1, encoders), InvalidParameter);

    Canvas c(2, 2, PixelFormat32bppARGB);
    const Clsid unknown{};
    const std::string good = ::testing::TempDir() + "lx2d_unknown.png";
    const std::wstring wideGood(good.begin(), good.end());
    EXPECT_EQ(c.bitmap().Save(wideGood.c_str(), &unknown), UnknownImageFormat);
    // The refusal must come without leaving an empty file at the path.
    EXPECT_FALSE(std::filesystem::exists(good));

    const Clsid png = pngEncoder();
    const std::string missingDir = ::testing::TempDir() + "lx2d_no_such_dir/out.png";
    const std::wstring wideMissing(missingDir.begin(), missingDir.end());
    // Which error a missing folder gives is left open; the test asks only that Save does not
    // report success.
    EXPECT_NE(c.bitmap().Save(wideMissing.c_str(), &png), Ok);
    EXPECT_FALSE(std::filesystem::exists(missingDir));
}

TEST(StartupTest, StartsAndShutdownsAreCounted)
{
    // Counts are compared with this starting value, since the process may already hold starts of
    // its own.
    const int base = startupCount();
    std::uintptr_t a = 0, b = 0;
    ASSERT_EQ(startup(&a), Ok);
    ASSERT_EQ(startup(&b), Ok);
    // Distinct tokens let shutdown tell one start from another: ending a twice must not use up the
    // start that b still holds.
    EXPECT_NE(a, b);
    EXPECT_EQ(startupCount(), base + 2);
    shutdown(a);
    shutdown(a); // a second shutdown of the same token changes nothing
    EXPECT_EQ(startupCount(), base + 1);
    shutdown(b);
    EXPECT_EQ(startupCount(), base);
    // Without a place to put the token the start could not be ended later, so it is refused.
    EXPECT_EQ(startup(nullptr), InvalidParameter);
}

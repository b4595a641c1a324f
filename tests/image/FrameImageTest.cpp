/*
 * Checks when FrameImage copies a host picture, when it keeps the one it holds, and how it runs an
 * effect over the held pixels in tiles. PictureResult supplies a picture that a test can alter or
 * swap between loads and records what it was asked for, while MarkingEffect records its regions
 * and leaves a mark in their pixels. applyTiled has nothing to work on until a load has succeeded,
 * and the tests that tile a loaded picture install the fake service first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <vector>

#include "FakeRenderHost.h"
#include "FakeService.h"
#include "image/DeinterlaceEffect.h"
#include "image/FrameImage.h"
#include "tplugin/BufferFormat.h"

using namespace allplugins;
using lxtest::MemoryImage;
using torvane::cPtr;

namespace {

// An output that hands out one picture for every format code and records the calls.
class PictureResult : public tplugin::iResult, public torvane::cRefCount {
public:
    explicit PictureResult(cPtr<MemoryImage> picture) : m_Picture(std::move(picture)) {}
    // The format is recorded but does not affect the picture handed out, so the test decides the
    // real pixel size.
    cPtr<tplugin::iImage> getImage(int format) override
    {
        formats.push_back(format);
        return m_Picture;
    }
    cPtr<tplugin::iFormatInfo> getInfo() override { return nullptr; }
    // Notes the frame and copies nothing: the picture changes only when a test changes it.
    void copyInputCurrFrameToOutputTile(cPtr<tplugin::iSource>, int frame) override { copied.push_back(frame); }

    // Gives access to the shared picture, so a test can alter the bytes that the next load will
    // see.
    cPtr<MemoryImage> picture() { return m_Picture; }
    void setPicture(cPtr<MemoryImage> picture) { m_Picture = std::move(picture); }
    // One entry for each call, so comparing the whole vector also checks how often the call was
    // made.
    std::vector<int> formats;
    std::vector<int> copied;

private:
    cPtr<MemoryImage> m_Picture;
};

// Bytes climb by 7 from the seed and wrap at 256: seed 10 gives 10, 17, 24. Different seeds give
// pictures that can be told apart.
cPtr<MemoryImage> picture(int width, int height, int bytesPerPixel, unsigned char seed, int padding = 0)
{
    cPtr<MemoryImage> image(new MemoryImage(width, height, bytesPerPixel, padding));
    for (size_t i = 0; i < image->storage().size(); ++i)
        image->storage()[i] = static_cast<unsigned char>(seed + i * 7);
    return image;
}

// Enough for loads whose picture comes from PictureResult, which need the input only to be
// non-null.
cPtr<tplugin::iSource> anyInput() { return cPtr<tplugin::iSource>(new lxtest::FakeSource(nullptr)); }

// Compares whole rows, padding included. The length comes from the picture's pitch, so the result
// means something only when the held pitch is the same.
bool holds(const FrameImage& image, const cPtr<MemoryImage>& picture)
{
    return image.pixels() && std::memcmp(image.pixels(), picture->getPixels(),
                                         static_cast<size_t>(picture->getPitch()) * image.height()) == 0;
}

// Records its regions and writes byte 0 of every pixel it is handed.
class MarkingEffect : public ImageEffect {
public:
    void apply(EffectRegion& region) override
    {
        // Tiles may arrive from several workers at once, and they share the vector. The order of
        // the recorded regions is therefore not fixed.
        std::lock_guard<std::mutex> lock(m_Mutex);
        regions.push_back(region);
        const int pixelBytes = region.channels * region.bytesPerChannel;
        // Region coordinates count from the picture's corner and destination points to that
        // corner, not to the tile: with 3-byte pixels and a pitch of 18, pixel (2, 1) is at 18 + 6
        // = 24.
        for (int y = region.y; y < region.y + region.regionHeight; ++y)
            for (int x = region.x; x < region.x + region.regionWidth; ++x)
                region.destination[static_cast<size_t>(y) * region.pitch + x * pixelBytes] = 0xFF;
    }
    std::vector<EffectRegion> regions;

private:
    std::mutex m_Mutex;
};

} // namespace

TEST(ImageFrameImage, StartsEmptyAndDirty)
{
    FrameImage image;
    EXPECT_EQ(image.pixels(), nullptr);
    EXPECT_EQ(image.width(), 0);
    EXPECT_EQ(image.height(), 0);
    EXPECT_EQ(image.pitch(), 0);
    // Differs from every frame number the tests load, 0 included.
    EXPECT_EQ(image.frameNumber(), -1);
    EXPECT_FALSE(image.is16Bit());
    EXPECT_FALSE(image.hasAlpha());
    EXPECT_FALSE(image.changed());
    EXPECT_TRUE(image.dirty());
}

TEST(ImageFrameImage, LoadNeedsInputResultAndPicture)
{
    FrameImage image;
    cPtr<PictureResult> result(new PictureResult(picture(4, 3, 3, 1)));
    EXPECT_FALSE(image.loadFrame(nullptr, result, 2, false, false, false));
    EXPECT_FALSE(image.loadFrame(anyInput(), nullptr, 2, false, false, false));
    // Both refusals come before the result is asked to copy a frame.
    EXPECT_TRUE(result->copied.empty());

    result->setPicture(nullptr);
    EXPECT_FALSE(image.loadFrame(anyInput(), result, 2, false, false, false));
    // A picture object without pixels must be refused just like no picture.
    result->setPicture(cPtr<MemoryImage>(new MemoryImage(4, 3, 12, nullptr)));
    EXPECT_FALSE(image.loadFrame(anyInput(), result, 2, false, false, false));
    EXPECT_EQ(image.pixels(), nullptr);
    EXPECT_EQ(image.frameNumber(), -1);
}

TEST(ImageFrameImage, LoadTakesACopyOnlyWhenSomethingChanged)
{
    FrameImage image;
    // Five 3-byte pixels and one padding byte give a pitch of 16, so the four rows take the 64
    // bytes compared further down.
    cPtr<PictureResult> result(new PictureResult(picture(5, 4, 3, 10, 1)));
    ASSERT_TRUE(image.loadFrame(anyInput(), result, 7, false, false, false));
    EXPECT_EQ(result->copied, std::vector<int>{7});
    EXPECT_EQ(result->formats, std::vector<int>{tplugin::kBufferRGB8});
    EXPECT_EQ(image.width(), 5);
    EXPECT_EQ(image.height(), 4);
    EXPECT_EQ(image.pitch(), 16);
    EXPECT_EQ(image.frameNumber(), 7);
    EXPECT_FALSE(image.hasAlpha());
    EXPECT_TRUE(image.changed());
    EXPECT_TRUE(image.dirty());
    EXPECT_TRUE(holds(image, result->picture()));
    // A copy, not the host's buffer.
    EXPECT_NE(image.pixels(), result->picture()->getPixels());

    // Same frame, same geometry: the held pixels and flags stay.
    image.setChanged(false);
    // Both flags are cleared so that the next load would have to set them again to be noticed.
    image.setDirty(false);
    const std::vector<unsigned char> held(image.pixels(), image.pixels() + 64);
    // Only the host's bytes change here. The load still succeeds but must not notice, as it goes
    // by frame number and geometry.
    result->picture()->storage()[0] ^= 0xFF;
    ASSERT_TRUE(image.loadFrame(anyInput(), result, 7, true, false, false));
    EXPECT_EQ(result->copied, std::vector<int>{7}); // skip-copy asks for no copy
    EXPECT_EQ(std::vector<unsigned char>(image.pixels(), image.pixels() + 64), held);
    EXPECT_FALSE(image.changed());
    EXPECT_FALSE(image.dirty());

    // Forced: copied again.
    ASSERT_TRUE(image.loadFrame(anyInput(), result, 7, false, true, false));
    EXPECT_TRUE(holds(image, result->picture()));
    EXPECT_TRUE(image.changed());
    EXPECT_TRUE(image.dirty());

    // Another frame number, or another pitch, also takes a new copy.
    image.setChanged(false);
    // Without a changed byte, holds could not tell a new copy from the old one.
    result->picture()->storage()[1] ^= 0xFF;
    ASSERT_TRUE(image.loadFrame(anyInput(), result, 8, false, false, false));
    EXPECT_TRUE(holds(image, result->picture()));
    EXPECT_TRUE(image.changed());
    // The frame number stays 8 while the pitch goes from 16 to 18, so the pitch alone has to cause
    // the copy.
    result->setPicture(picture(5, 4, 3, 99, 3));
    ASSERT_TRUE(image.loadFrame(anyInput(), result, 8, false, false, false));
    EXPECT_EQ(image.pitch(), 18);
    EXPECT_TRUE(holds(image, result->picture()));

    // A missing picture keeps what is held.
    result->setPicture(nullptr);
    EXPECT_FALSE(image.loadFrame(anyInput(), result, 9, false, false, false));
    EXPECT_EQ(image.frameNumber(), 8);
    EXPECT_NE(image.pixels(), nullptr);
}

// Six 4-byte pixels need 24 bytes a row. Five bytes of padding after six 3-byte pixels come to 23,
// the longest row that still cannot hold a fourth sample for each pixel.
TEST(ImageFrameImage, AlphaFollowsThePitch)
{
    FrameImage image;
    cPtr<PictureResult> result(new PictureResult(picture(6, 2, 4, 0)));
    ASSERT_TRUE(image.loadFrame(anyInput(), result, 0, false, false, false));
    EXPECT_TRUE(image.hasAlpha());
    result->setPicture(picture(6, 2, 3, 0, 5)); // 23 bytes a row: still three a pixel
    ASSERT_TRUE(image.loadFrame(anyInput(), result, 0, false, false, false));
    EXPECT_FALSE(image.hasAlpha());
}

// 16-bit samples are asked for in the host's 16-bit format: the held rows are the
// host's 6-byte pixels, never 3-byte rows taken for 6-byte ones.
TEST(ImageFrameImage, SixteenBitLoadsAskForTheSixteenBitFormat)
{
    FrameImage image;
    // Builds each picture with the pixel size of the requested format, so a wrong request would
    // show in the held pitch.
    cPtr<lxtest::FakeSource> source(
        new lxtest::FakeSource([](int, int format) { return picture(4, 3, tplugin::bytesPerPixel(format), 3); }));
    cPtr<lxtest::FakeResult> eightBitOnly(new lxtest::FakeResult(4, 3, tplugin::kBufferRGB8));
    EXPECT_FALSE(image.loadFrame(source, eightBitOnly, 1, false, false, true));
    // A single request is expected: the load fails and does not fall back to 8-bit rows.
    EXPECT_EQ(eightBitOnly->formatsAsked, std::vector<int>{tplugin::kBufferRGB16});
    EXPECT_EQ(image.pixels(), nullptr);

    cPtr<lxtest::FakeResult> sixteen(new lxtest::FakeResult(4, 3, tplugin::kBufferRGB16));
    ASSERT_TRUE(image.loadFrame(source, sixteen, 1, false, false, true));
    EXPECT_TRUE(image.is16Bit());
    EXPECT_FALSE(image.hasAlpha());
    EXPECT_EQ(image.pitch(), 24);
    EXPECT_EQ(image.bytesPerPixel(), 6);
    EXPECT_TRUE(holds(image, sixteen->output()));

    // A change of sample size alone takes a new copy.
    cPtr<PictureResult> eight(new PictureResult(picture(8, 3, 3, 50)));
    image.setChanged(false);
    ASSERT_TRUE(image.loadFrame(anyInput(), eight, 1, false, false, false));
    EXPECT_FALSE(image.is16Bit());
    EXPECT_TRUE(image.changed());
}

TEST(ImageFrameImage, ApplyTiledRunsOverTheHeldPictureAndClearsDirty)
{
    lxtest::ScopedFakeService service;
    FrameImage image;
    cPtr<PictureResult> result(new PictureResult(picture(6, 4, 3, 20)));
    ASSERT_TRUE(image.loadFrame(anyInput(), result, 3, false, false, false));

    // Two workers: two full-height strips of line doubling, in place.
    DeinterlaceEffect effect;
    effect.setMode(LineDouble);
    effect.setFieldFlag(true);
    // Kept to show that working in place does not replace the buffer.
    const unsigned char* before = image.pixels();
    image.applyTiled(effect, 2, false);
    EXPECT_EQ(service->jobsSubmitted(), 2);
    EXPECT_FALSE(image.dirty());
    EXPECT_EQ(image.pixels(), before);
    // The host's buffer still has the original rows, since the effect ran on the copy. Rows 0 and
    // 1 must equal its row 1, rows 2 and 3 its row 3.
    const unsigned char* host = result->picture()->getPixels();
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(std::memcmp(image.pixels() + y * 18, host + (y < 2 ? 1 : 3) * 18, 18), 0) << y;
}

TEST(ImageFrameImage, ApplyTiledHandsRegionsOfTheHeldLayout)
{
    lxtest::ScopedFakeService service;
    struct LayoutCase {
        int bytesPerPixel;
        bool sixteenBit;
        int channels, bytesPerChannel;
        bool alpha;
    };
    const LayoutCase cases[] = {{3, false, 3, 1, false}, {6, true, 3, 2, false}, {4, false, 4, 1, true}};
    for (const LayoutCase& c : cases) {
        FrameImage image;
        cPtr<PictureResult> result(new PictureResult(picture(5, 4, c.bytesPerPixel, 1)));
        ASSERT_TRUE(image.loadFrame(anyInput(), result, 0, false, false, c.sixteenBit));
        MarkingEffect effect;
        image.applyTiled(effect, 1, false);
        // Stops the test here if no region came, as the first one is read next.
        ASSERT_EQ(effect.regions.size(), 1u);
        const EffectRegion& r = effect.regions[0];
        EXPECT_EQ(r.is16Bit, c.sixteenBit);
        EXPECT_EQ(r.channels, c.channels) << c.bytesPerPixel;
        EXPECT_EQ(r.bytesPerChannel, c.bytesPerChannel);
        EXPECT_EQ(r.hasAlpha, c.alpha);
        EXPECT_EQ(r.width, 5);
        EXPECT_EQ(r.height, 4);
        EXPECT_EQ(r.pitch, 5 * c.bytesPerPixel);
        EXPECT_EQ(r.source, r.destination);
    }
}

TEST(ImageFrameImage, ApplyTiledIntoANewBufferKeepsUnwrittenPixels)
{
    lxtest::ScopedFakeService service;
    FrameImage image;
    cPtr<PictureResult> result(new PictureResult(picture(6, 4, 3, 40)));
    ASSERT_TRUE(image.loadFrame(anyInput(), result, 0, false, false, false));
    // Six 3-byte pixels in four rows without padding: 18 * 4 = 72 bytes, saved before the effect
    // replaces the buffer.
    std::vector<unsigned char> held(image.pixels(), image.pixels() + 72);

    MarkingEffect effect;
    image.applyTiled(effect, 4, true);
    ASSERT_EQ(effect.regions.size(), 4u);
    // This pointer is only compared, never read, because the image now holds another buffer.
    const unsigned char* source = effect.regions[0].source;
    for (const EffectRegion& r : effect.regions) {
        EXPECT_EQ(r.source, source);
        EXPECT_NE(r.destination, r.source);
    }
    EXPECT_EQ(image.pixels(), effect.regions[0].destination);
    EXPECT_FALSE(image.dirty());
    // Rows have no padding, so every third byte is byte 0 of a pixel and carries the mark. The
    // others must match the old picture although the effect never wrote them, so the new buffer
    // cannot start out blank.
    for (int i = 0; i < 72; ++i)
        EXPECT_EQ(image.pixels()[i], i % 3 == 0 ? 0xFF : held[i]) << i;
}

TEST(ImageFrameImage, FreePixelsAndEmptyApply)
{
    FrameImage image;
    MarkingEffect effect;
    // With nothing held, the effect is not called at all, whatever the number of workers.
    image.applyTiled(effect, 4, false);
    EXPECT_TRUE(effect.regions.empty());
    cPtr<PictureResult> result(new PictureResult(picture(2, 2, 3, 0)));
    ASSERT_TRUE(image.loadFrame(anyInput(), result, 0, false, false, false));
    image.freePixels();
    EXPECT_EQ(image.pixels(), nullptr);
}

/*
 * Checks an effect that copies one byte of each mask pixel into one channel of the pixel at the
 * same place in an image. A test paints a small mask, hands it to the effect with the channel to
 * write and the mask byte to read, then applies the effect through a surface or directly to a
 * region over a frame. Bytes the effect must leave alone are compared as well as those it writes.
 */
#include <gtest/gtest.h>

#include "ImageTestFrames.h"
#include "image/LXGraphics.h"
#include "image/MaskEffect.h"
#include "lx2d/Bitmap.h"
#include "lx2d/Graphics.h"

using namespace allplugins;
using lxtest::Frame;

namespace {

// A 6 x 4 mask whose pixel (x, y) holds blue 10 + 10y + x, green 200 + x, red 7, alpha 255.
void paintMask(lx2d::Bitmap& mask)
{
    // Blue runs from 10 to 45 without repeating, so a copy shifted by a row or a column shows.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            unsigned char* p = mask.row(y) + 4 * x;
            p[0] = static_cast<unsigned char>(10 + 10 * y + x);
            p[1] = static_cast<unsigned char>(200 + x);
            p[2] = 7;
            p[3] = 255;
        }
}

// Source and destination are the same bytes, so the effect works in place. The region points into
// the frame, which must outlive it.
EffectRegion regionOver(Frame& frame)
{
    return EffectRegion(TiledFrame{.source = frame.data(),
                                   .destination = frame.data(),
                                   .width = frame.width,
                                   .height = frame.height,
                                   .pitch = frame.pitch,
                                   .format = tplugin::kBufferRGBA8});
}

} // namespace

TEST(ImageMaskEffect, CopiesTheMaskByteIntoTheSurfaceAlpha)
{
    lx2d::Bitmap mask(6, 4);
    paintMask(mask);
    LXGraphics surface(6, 4, 1.0f, 1.0f);
    surface.getGraphics()->Clear(lx2d::Color(255, 1, 2, 3));
    MaskEffect effect;
    effect.setMask(mask, 3, 0);
    surface.applyEffect(effect);
    lx2d::Bitmap& bits = *surface.getBitmap();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const unsigned char* p = bits.row(y) + 4 * x;
            EXPECT_EQ(p[3], 10 + 10 * y + x);
            // The colour was given as alpha, red, green, blue but lies in memory as blue, green,
            // red, alpha, so byte 0 holds 3 and byte 2 holds 1.
            EXPECT_EQ(p[0], 3);
            EXPECT_EQ(p[1], 2);
            EXPECT_EQ(p[2], 1);
        }
}

TEST(ImageMaskEffect, PixelsBeyondTheMaskOrTheRegionStay)
{
    lx2d::Bitmap mask(6, 4);
    paintMask(mask);
    Frame frame(8, 6);
    // 99 is neither a blue nor a green value of the mask, so an untouched byte cannot be mistaken
    // for a copied one.
    frame.fill(99);
    MaskEffect effect;
    effect.setMask(mask, 1, 1);
    EffectRegion whole = regionOver(frame);
    effect.apply(whole);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool onMask = x < 6 && y < 4;
            EXPECT_EQ(frame.at(x, y, 1), onMask ? 200 + x : 99) << x << "," << y;
            EXPECT_EQ(frame.at(x, y, 0), 99);
            EXPECT_EQ(frame.at(x, y, 3), 99);
        }

    frame.fill(99);
    effect.setMask(mask, 0, 0);
    EffectRegion part = regionOver(frame);
    // The region covers columns 2 to 4 and rows 1 to 2. The mask is read at the frame's
    // coordinates, not from its own corner: pixel (2, 1) expects 10 + 10 + 2 = 22, not 10.
    part.x = 2;
    part.y = 1;
    part.regionWidth = 3;
    part.regionHeight = 2;
    effect.apply(part);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
            EXPECT_EQ(frame.at(x, y, 0), inside ? 10 + 10 * y + x : 99) << x << "," << y;
        }
}

TEST(ImageMaskEffect, WritesNothingWithoutAUsableMask)
{
    lx2d::Bitmap mask(6, 4);
    paintMask(mask);
    Frame frame(6, 4);
    frame.fill(99);
    EffectRegion region = regionOver(frame);

    MaskEffect unset;
    unset.apply(region);
    MaskEffect badChannel;
    // Channel 4 is one past the last of a 4-byte pixel, and the mask byte of -1 below lies before
    // the first.
    badChannel.setMask(mask, 4, 0);
    badChannel.apply(region);
    badChannel.setMask(mask, 3, -1);
    badChannel.apply(region);

    // A mask that is locked elsewhere cannot be read.
    lx2d::BitmapData held;
    const lx2d::Rect whole(0, 0, 6, 4);
    // The lock is held across the apply call, so the effect cannot get its own and has to give up
    // without writing.
    ASSERT_EQ(mask.LockBits(&whole, lx2d::ImageLockModeRead, lx2d::PixelFormat32bppARGB, &held), lx2d::Ok);
    MaskEffect effect;
    effect.setMask(mask, 3, 0);
    effect.apply(region);
    mask.UnlockBits(&held);

    // The loop covers the 3 spare bytes at the end of each 27-byte row too, and one pass serves
    // all the attempts because they share the frame.
    for (unsigned char b : frame.bytes)
        ASSERT_EQ(b, 99);
}

// Views of the output picture in every buffer format code, and what is written through them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>

#include "lxhost/BufferFormatConverter.h"
#include "lxhost/OutputCanvas.h"

using namespace lxhost;

namespace {
// BT.709 full range as published matrices (independent of the host's formula).
void refYCbCr(double r, double g, double b, int out[3])
{
    out[0] = static_cast<int>(std::lround(0.2126 * r + 0.7152 * g + 0.0722 * b));
    out[1] = static_cast<int>(std::lround(-0.114572 * r - 0.385428 * g + 0.5 * b + 128));
    out[2] = static_cast<int>(std::lround(0.5 * r - 0.454153 * g - 0.045847 * b + 128));
}
void refRgb(double y, double cb, double cr, double out[3])
{
    out[0] = y + 1.5748 * (cr - 128);
    out[1] = y - 0.187324 * (cb - 128) - 0.468124 * (cr - 128);
    out[2] = y + 1.8556 * (cb - 128);
}

// A small 8-bit picture: pixel i has blue 10+i, green 100+i, red 200-i, alpha 90+i.
Picture sample(int w = 3, int h = 2)
{
    Picture p(w, h, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = y * w + x;
            uint8_t* px = p.row8(y) + x * 4;
            px[0] = static_cast<uint8_t>(10 + i);
            px[1] = static_cast<uint8_t>(100 + i);
            px[2] = static_cast<uint8_t>(200 - i);
            px[3] = static_cast<uint8_t>(90 + i);
        }
    return p;
}

std::shared_ptr<OutputCanvas> canvasWith(const Picture& p)
{
    auto canvas = std::make_shared<OutputCanvas>(p.width(), p.height());
    canvas->beginFrame(p);
    return canvas;
}

uint16_t sample16(const Picture& p, int x, int y, int c)
{
    uint16_t px[4];
    p.pixel16(x, y, px);
    return px[c];
}
} // namespace

TEST(OutputViews, EachCodeHasItsLayoutWithRowsPaddedToFourBytes)
{
    const Picture input = sample();
    auto canvas = canvasWith(input);
    const int x = 2, y = 1, i = 5; // the pixel inspected
    struct Case {
        int code;
        int pitch;
    };
    for (const Case c : {Case{0, 12}, Case{1, 12}, Case{16, 20}, Case{256, 12}, Case{272, 24}}) {
        SCOPED_TRACE(c.code);
        auto view = canvas->view(c.code);
        ASSERT_TRUE(view);
        int w = 0, h = 0;
        view->getSize(w, h);
        EXPECT_EQ(w, 3);
        EXPECT_EQ(h, 2);
        EXPECT_EQ(view->getPitch(), c.pitch);
        const uint8_t* row = view->getPixels() + y * view->getPitch();
        const auto* row16 = reinterpret_cast<const uint16_t*>(row);
        switch (c.code) {
        case 0:
            EXPECT_EQ(row[x * 3 + 0], 10 + i);
            EXPECT_EQ(row[x * 3 + 1], 100 + i);
            EXPECT_EQ(row[x * 3 + 2], 200 - i);
            break;
        case 1: {
            int ref[3];
            refYCbCr(200 - i, 100 + i, 10 + i, ref);
            EXPECT_EQ(row[x * 3 + 0], ref[0]);
            EXPECT_EQ(row[x * 3 + 1], ref[1]);
            EXPECT_EQ(row[x * 3 + 2], ref[2]);
            break;
        }
        case 16:
            EXPECT_EQ(row16[x * 3 + 0], (10 + i) * 257);
            EXPECT_EQ(row16[x * 3 + 2], (200 - i) * 257);
            break;
        case 256:
            EXPECT_EQ(row[x * 4 + 1], 100 + i);
            EXPECT_EQ(row[x * 4 + 3], 90 + i);
            break;
        case 272:
            EXPECT_EQ(row16[x * 4 + 1], (100 + i) * 257);
            EXPECT_EQ(row16[x * 4 + 3], (90 + i) * 257);
            break;
        }
    }
    EXPECT_EQ(canvas->codesAsked(), (std::vector<int>{0, 1, 16, 256, 272}));
    EXPECT_FALSE(canvas->view(2));
    EXPECT_FALSE(canvas->view(512));
}

TEST(OutputViews, NoColourInYCbCrIs128AndGreysKeepTheirLevel)
{
    Picture grey(2, 1, false);
    for (int x = 0; x < 2; ++x)
        std::memset(grey.row8(0) + x * 4, x == 0 ? 0 : 255, 4);
    auto canvas = canvasWith(grey);
    auto view = canvas->view(1);
    const uint8_t* p = view->getPixels();
    EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3], p[4], p[5]}), (std::vector<int>{0, 128, 128, 255, 128, 128}));
}

TEST(OutputViews, WhatIsWrittenThroughOneViewIsSeenByLaterViewsAndTheFrame)
{
    auto canvas = canvasWith(sample());
    auto bgr = canvas->view(0);
    bgr->getPixels()[2] = 7; // pixel 0 red, through the view without alpha
    auto bgra = canvas->view(256);
    EXPECT_EQ(bgra->getPixels()[2], 7);
    EXPECT_EQ(bgra->getPixels()[3], 90); // alpha survived the view without it
    bgra->getPixels()[4 + 0] = 1;        // pixel 1 blue, straight into the picture
    auto wide = canvas->view(16);
    EXPECT_EQ(reinterpret_cast<uint16_t*>(wide->getPixels())[3], 1 * 257);
    const Picture& done = canvas->finish();
    EXPECT_EQ(sample16(done, 0, 0, 2), 7 * 257);
    EXPECT_EQ(sample16(done, 0, 0, 3), 90 * 257);
    EXPECT_EQ(sample16(done, 1, 0, 0), 1 * 257);
    EXPECT_TRUE(canvas->sixteenBitRendered());
}

TEST(OutputViews, YCbCrWritesConvertBackAndUntouchedPixelsKeepTheirExactValue)
{
    Picture input(2, 1, false);
    const uint8_t odd[4] = {90, 30, 200, 61}; // blue, green, red, alpha: does not survive a round trip
    std::memcpy(input.row8(0), odd, 4);
    std::memcpy(input.row8(0) + 4, odd, 4);
    auto canvas = canvasWith(input);
    {
        auto view = canvas->view(1);
        uint8_t* p = view->getPixels() + 3; // pixel 1
        p[0] = 100;
        p[1] = 150;
        p[2] = 110;
    }
    const Picture& done = canvas->finish();
    EXPECT_EQ(std::memcmp(done.row8(0), odd, 4), 0);
    double rgb[3];
    refRgb(100, 150, 110, rgb);
    const uint8_t* changed = done.row8(0) + 4;
    EXPECT_EQ(changed[2], std::lround(rgb[0]));
    EXPECT_EQ(changed[1], std::lround(rgb[1]));
    EXPECT_EQ(changed[0], std::lround(rgb[2]));
    EXPECT_EQ(changed[3], 61);
}

TEST(OutputViews, SixteenBitPrecisionSurvivesAnEightBitViewChannelByChannel)
{
    Picture input(1, 1, true);
    uint16_t* px = input.row16(0);
    px[0] = 1000;  // blue: 1000 / 257 = 3.89, shown as 4
    px[1] = 30000; // green
    px[2] = 65535;
    px[3] = 40000;
    auto canvas = canvasWith(input);
    for (int code : {256, 0}) {
        auto view = canvas->view(code);
        EXPECT_EQ(view->getPixels()[0], 4);
        EXPECT_EQ(view->getPixels()[1], 117); // 30000 / 257 = 116.7
    }
    {
        auto view = canvas->view(256);
        view->getPixels()[1] = 9;
    }
    const Picture& done = canvas->finish();
    EXPECT_EQ(done.row16(0)[0], 1000);
    EXPECT_EQ(done.row16(0)[1], 9 * 257);
    EXPECT_EQ(done.row16(0)[3], 40000);
    EXPECT_FALSE(canvas->sixteenBitRendered()); // only 8-bit views were asked for
}

TEST(OutputViews, ASixteenBitViewWidensThePictureAndEarlierViewsStillWriteThrough)
{
    auto canvas = canvasWith(sample());
    auto direct = canvas->view(256); // the 8-bit picture itself
    auto wide = canvas->view(272);   // widens it
    reinterpret_cast<uint16_t*>(wide->getPixels())[0] = 12345;
    direct->getPixels()[4 + 2] = 33; // pixel 1 red, through the view held from before
    direct = nullptr;
    const Picture& done = canvas->finish();
    ASSERT_TRUE(done.isSixteenBit());
    EXPECT_EQ(done.row16(0)[0], 12345);
    EXPECT_EQ(done.row16(0)[4 + 2], 33 * 257);
    EXPECT_EQ(done.row16(0)[4 + 1], 101 * 257);
    EXPECT_TRUE(canvas->sixteenBitRendered());
}

TEST(OutputViews, CopyingTheInputInOverridesEarlierWrites)
{
    const Picture first = sample();
    Picture second = sample();
    second.row8(0)[0] = 222;
    auto canvas = canvasWith(first);
    auto view = canvas->view(0);
    view->getPixels()[1] = 5;
    canvas->copyIn(second);
    view = nullptr;
    const Picture& done = canvas->finish();
    EXPECT_EQ(std::memcmp(done.bytes(), second.bytes(), second.byteCount()), 0);
}

TEST(OutputViews, ViewsOfAnEarlierFrameNoLongerReachThePicture)
{
    auto canvas = canvasWith(sample());
    auto old = canvas->view(0);
    auto oldDirect = canvas->view(256);
    Picture next = sample();
    next.row8(1)[0] = 1;
    canvas->beginFrame(next);
    old->getPixels()[0] = 99;
    oldDirect->getPixels()[0] = 99;
    old = nullptr;
    const Picture& done = canvas->finish();
    EXPECT_EQ(std::memcmp(done.bytes(), next.bytes(), next.byteCount()), 0);
}

TEST(OutputViews, APictureOfAnotherSizeIsLaidInAtTheTopLeft)
{
    auto canvas = canvasWith(sample(3, 2));
    Picture small(1, 1, false);
    const uint8_t px[4] = {1, 2, 3, 4};
    std::memcpy(small.row8(0), px, 4);
    canvas->copyIn(small);
    const Picture& done = canvas->finish();
    EXPECT_EQ(std::memcmp(done.row8(0), px, 4), 0);
    const uint8_t zero[4] = {0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(done.row8(1) + 8, zero, 4), 0);
}

// Before any frame the output is transparent black of the canvas's size, whether it is
// finished at once or written through a view first (a 24-bit view leaves alpha at 0).
TEST(OutputViews, BeforeAnyFrameTheOutputIsTransparentBlack)
{
    const auto allZero = [](const Picture& p) {
        return std::all_of(p.bytes(), p.bytes() + p.byteCount(), [](uint8_t b) { return b == 0; });
    };
    auto untouched = std::make_shared<OutputCanvas>(5, 3);
    const Picture& blank = untouched->finish();
    EXPECT_EQ(blank.width(), 5);
    EXPECT_EQ(blank.height(), 3);
    EXPECT_EQ(blank.byteCount(), 5u * 3u * 4u);
    EXPECT_TRUE(allZero(blank));

    auto written = std::make_shared<OutputCanvas>(5, 3);
    auto view = written->view(0);
    ASSERT_TRUE(view);
    const uint8_t* pixels = view->getPixels();
    EXPECT_TRUE(std::all_of(pixels, pixels + 3 * view->getPitch(), [](uint8_t b) { return b == 0; }));
    view->getPixels()[2 * view->getPitch() + 1 * 3] = 7; // blue of pixel (1, 2)
    view = nullptr;
    const Picture& done = written->finish();
    ASSERT_EQ(done.byteCount(), 5u * 3u * 4u);
    Picture expected(5, 3, false);
    expected.row8(2)[1 * 4] = 7;
    EXPECT_EQ(std::memcmp(done.bytes(), expected.bytes(), expected.byteCount()), 0);
}

TEST(OutputViews, TheOutputSharesItsInputUntilAViewOfItIsAskedFor)
{
    const auto input = std::make_shared<const Picture>(sample());
    const Picture original = *input;
    auto canvas = std::make_shared<OutputCanvas>(input->width(), input->height());
    // Nothing asked: the finished frame is the input picture itself, no copy made.
    canvas->beginFrame(input);
    EXPECT_EQ(&canvas->finish(), input.get());
    const auto other = std::make_shared<const Picture>(sample(3, 2));
    canvas->copyIn(other);
    EXPECT_EQ(&canvas->finish(), other.get());

    // A view writes into the output's own copy, never into the clip's picture.
    canvas->beginFrame(input);
    canvas->view(256)->getPixels()[0] = 7;
    const Picture& done = canvas->finish();
    EXPECT_NE(&done, input.get());
    EXPECT_EQ(done.row8(0)[0], 7);
    EXPECT_EQ(std::memcmp(input->bytes(), original.bytes(), original.byteCount()), 0);

    // A view in use sees a copy made while it is held.
    canvas->beginFrame(input);
    auto direct = canvas->view(256);
    Picture second = sample();
    second.row8(1)[4] = 99;
    canvas->copyIn(second);
    EXPECT_EQ(direct->getPixels()[3 * 4 + 4], 99); // row 1 starts 3 pixels in
}

// A 24-bit view of a picture wide enough for the converter's blocks of sixteen pixels
// and a tail after them: every byte is handed out, and exactly the samples written
// (at block edges, in the tail, at the row's last byte, beside a pixel's alpha) come
// back, alpha never.
TEST(OutputViews, ATwentyFourBitViewOfAWidePictureFoldsBackExactlyTheSamplesWritten)
{
    const int w = 37, h = 3; // two blocks of 16 and 5 pixels after them
    Picture input(w, h, false);
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w * 4; ++i)
            input.row8(y)[i] = static_cast<uint8_t>((y * 131 + i * 7 + 3) & 0xFF);
    Picture expected = input;
    auto canvas = canvasWith(input);
    {
        auto view = canvas->view(0);
        const int pitch = view->getPitch();
        uint8_t* pixels = view->getPixels();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(pixels[y * pitch + x * 3 + c], input.row8(y)[x * 4 + c]) << x << "," << y << "," << c;
        struct Write {
            int x, y, c, value;
        };
        const Write writes[] = {
            {0, 0, 0, 255},  {15, 0, 2, 0}, {16, 0, 0, 1},  {31, 1, 1, 77}, {32, 1, 2, 78},
            {36, 2, 2, 200}, {5, 2, 0, 9},  {20, 1, 0, 10}, {20, 1, 1, 11}, {20, 1, 2, 12}, // a whole pixel

        };
        for (const Write& write : writes) {
            pixels[write.y * pitch + write.x * 3 + write.c] = static_cast<uint8_t>(write.value);
            expected.row8(write.y)[write.x * 4 + write.c] = static_cast<uint8_t>(write.value);
        }
    }
    const Picture& done = canvas->finish();
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(std::memcmp(done.row8(y), expected.row8(y), static_cast<size_t>(w) * 4), 0) << "row " << y;
}

// A 24-bit view asked for while no other view is live is folded back as any view is,
// whatever the frame does after it: exactly the samples written come back (one written
// back to its old value changes nothing), alpha never, and what another view, an input
// copied in or a widening to 16 bits brought meanwhile is kept. Widths with and without
// a tail after the converter's blocks of sixteen pixels; rows in bands.
TEST(OutputViews, ALoneTwentyFourBitViewFoldsBackWhateverFollowsIt)
{
    enum class Then { Nothing, DirectViewWrites, InputCopiedIn, Widened };
    struct Write {
        int x, y, c, value;
    };
    const auto painted = [](int w, int h, int seed) {
        Picture p(w, h, false);
        for (int y = 0; y < h; ++y)
            for (int i = 0; i < w * 4; ++i)
                p.row8(y)[i] = static_cast<uint8_t>((y * 131 + i * 7 + seed) & 0xFF);
        return p;
    };
    const auto serial = [](int count, const std::function<void(int)>& body) {
        for (int band = count - 1; band >= 0; --band)
            body(band);
    };
    for (const int w : {37, 3})
        for (const int bands : {1, 3, 8})
            for (const Then then : {Then::Nothing, Then::DirectViewWrites, Then::InputCopiedIn, Then::Widened}) {
                SCOPED_TRACE("width " + std::to_string(w) + ", " + std::to_string(bands) + " bands, case " +
                             std::to_string(static_cast<int>(then)));
                const int h = 70;
                const Picture input = painted(w, h, 3), second = painted(w, h, 50);
                auto canvas = std::make_shared<OutputCanvas>(w, h);
                canvas->setParallelRunner(serial, bands);
                canvas->beginFrame(input);
                Picture expected = input;
                const auto apply = [&](uint8_t* pixels, int pitch, std::initializer_list<Write> writes) {
                    for (const Write& write : writes) {
                        pixels[write.y * pitch + write.x * 3 + write.c] = static_cast<uint8_t>(write.value);
                        expected.row8(write.y)[write.x * 4 + write.c] = static_cast<uint8_t>(write.value);
                    }
                };
                auto view = canvas->view(0);
                const int pitch = view->getPitch();
                const int old = input.row8(40)[1 * 4 + 1];
                apply(view->getPixels(), pitch,
                      {{0, 0, 0, 255}, {w - 1, h - 1, 2, 0}, {1, 40, 1, old}, {2, 17, 0, 77}});
                torvane::cPtr<tplugin::iImage> other;
                if (then == Then::DirectViewWrites) {
                    other = canvas->view(256);
                    other->getPixels()[other->getPitch() * 33 + 4 * 1 + 2] = 3; // pixel (1, 33) red
                    expected.row8(33)[4 * 1 + 2] = 3;
                } else if (then == Then::InputCopiedIn) {
                    canvas->copyIn(second);
                    expected = second;
                } else if (then == Then::Widened) {
                    other = canvas->view(16);
                }
                apply(view->getPixels(), pitch, {{0, 60, 2, 9}, {w - 1, 5, 1, 200}});
                view = nullptr;
                other = nullptr;
                const Picture& done = canvas->finish();
                ASSERT_EQ(done.isSixteenBit(), then == Then::Widened);
                for (int y = 0; y < h; ++y)
                    for (int i = 0; i < w * 4; ++i) {
                        const int got = done.isSixteenBit() ? done.row16(y)[i] : done.row8(y)[i];
                        const int want = done.isSixteenBit() ? expected.row8(y)[i] * 257 : expected.row8(y)[i];
                        ASSERT_EQ(got, want) << "pixel " << i / 4 << "," << y << " sample " << i % 4;
                    }
            }
}

// The output view whose rows are filled from the frame it holds a band at a time, as a
// plug-in sees it through the result's second interface (the picture itself, or its 24-bit
// copy converted row by row): whatever the order the rows are filled in, whichever rows are
// never filled and whatever is asked in between, the frame is the one a copy of the whole
// input before the first view gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "lxhost/BufferFormatConverter.h"
#include "lxhost/HostResult.h"
#include "lxhost/OutputCanvas.h"
#include "tplugin/BufferFormat.h"

using namespace lxhost;

namespace {

// An 8-bit picture whose every byte differs from its neighbours and from row to row.
Picture patterned(int w, int h, int seed)
{
    Picture p(w, h, false);
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w * 4; ++i)
            p.row8(y)[i] = static_cast<uint8_t>((seed + y * 53 + i * 11 + (i / 4) * (i % 4)) & 0xFF);
    return p;
}

// The output of a session as a plug-in reaches it: the result, and its row fill.
struct Output {
    explicit Output(const Picture& input)
        : canvas(std::make_shared<OutputCanvas>(input.width(), input.height())),
          result(new HostResult(canvas, cPtr<ClipFormatInfo>(), nullptr)),
          rows(torvane::ptrCast<tplugin::iResultRowFill>(cPtr<tplugin::iResult>(result)))
    {
        canvas->beginFrame(input);
    }
    std::shared_ptr<OutputCanvas> canvas;
    cPtr<HostResult> result;
    cPtr<tplugin::iResultRowFill> rows;
};

// The rows of an 8-bit view, four samples a pixel or three (without alpha), against a picture.
::testing::AssertionResult rowsEqual(const uint8_t* pixels, int pitch, const Picture& expected, int first, int end,
                                     int channels = 4)
{
    for (int y = first; y < end; ++y)
        for (int x = 0; x < expected.width(); ++x)
            for (int c = 0; c < channels; ++c)
                if (pixels[static_cast<size_t>(y) * pitch + x * channels + c] != expected.row8(y)[x * 4 + c])
                    return ::testing::AssertionFailure() << "row " << y << " differs at pixel " << x;
    return ::testing::AssertionSuccess();
}

// The 8-bit views whose rows can be left unfilled: the picture itself, and its 24-bit copy.
constexpr int kUnfilledCodes[] = {tplugin::kBufferRGBA8, tplugin::kBufferRGB8};
int channelsOf(int code) { return tplugin::hasAlpha(code) ? 4 : 3; }

::testing::AssertionResult picturesEqual(const Picture& done, const Picture& expected)
{
    if (done.width() != expected.width() || done.height() != expected.height() ||
        done.isSixteenBit() != expected.isSixteenBit())
        return ::testing::AssertionFailure() << "size or depth differs";
    for (int y = 0; y < expected.height(); ++y)
        if (std::memcmp(done.row8(y), expected.row8(y), static_cast<size_t>(expected.pitch())) != 0)
            return ::testing::AssertionFailure() << "row " << y << " differs";
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(OutputRowsUnfilled, RowsFilledInAnyOrderOrNeverGiveTheFrameOfAWholeCopy)
{
    const int w = 5, h = 9;
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> fills;
    };
    const Case cases[] = {
        {"in order", {{0, 3}, {3, 6}, {6, 9}}},
        {"bottom up", {{6, 9}, {3, 6}, {0, 3}}},
        {"overlapping, out of order", {{4, 7}, {0, 5}, {6, 9}, {2, 8}}},
        {"beyond the frame", {{-4, 2}, {7, 20}, {2, 7}}},
        {"empty and reversed ranges first", {{5, 5}, {6, 2}, {0, 9}}},
        {"a band never filled", {{0, 3}, {6, 9}}},
        {"one row", {{8, 9}}},
        {"none", {}},
    };
    for (const int code : kUnfilledCodes)
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(code);
            const int channels = channelsOf(code);
            const Picture input = patterned(w, h, 17);
            Output output(input);
            ASSERT_TRUE(output.rows);
            cPtr<tplugin::iImage> view = output.rows->getImageRowsUnfilled(code);
            ASSERT_TRUE(view);
            ASSERT_EQ(view->getPitch(), (w * channels + 3) / 4 * 4);
            // After each fill the rows it covers hold the input, or what was written on them
            // after an earlier fill: a second fill never undoes a write.
            Picture expected = input;
            for (size_t k = 0; k < c.fills.size(); ++k) {
                const int first = std::max(c.fills[k].first, 0), end = std::min(c.fills[k].second, h);
                output.rows->fillOutputRows(c.fills[k].first, c.fills[k].second);
                ASSERT_TRUE(rowsEqual(view->getPixels(), view->getPitch(), expected, first, end, channels))
                    << "fill " << k;
                for (int y = first; y < end; ++y) {
                    const int x = static_cast<int>(k) % w;
                    view->getPixels()[y * view->getPitch() + x * channels + 1] = static_cast<uint8_t>(200 + k);
                    expected.row8(y)[x * 4 + 1] = static_cast<uint8_t>(200 + k);
                }
            }
            view = nullptr;
            EXPECT_TRUE(picturesEqual(output.canvas->finish(), expected));
        }
}

// The frame ends, or another view is asked for, with rows still unfilled and the view in
// use: every view and the finished frame see those rows as the input's, what was written
// on the filled rows, and what is written through the later view, in every buffer format
// that is the picture itself or a copy of it.
TEST(OutputRowsUnfilled, AnotherViewAskedMidFrameSeesEveryRow)
{
    const int w = 6, h = 8;
    const Picture input = patterned(w, h, 90);
    for (const int unfilledCode : kUnfilledCodes)
        for (int code : {tplugin::kBufferRGB8, tplugin::kBufferRGB16, tplugin::kBufferRGBA8, tplugin::kBufferRGBA16}) {
            SCOPED_TRACE(code);
            SCOPED_TRACE(unfilledCode);
            Output output(input);
            cPtr<tplugin::iImage> unfilled = output.rows->getImageRowsUnfilled(unfilledCode);
            const int unfilledChannels = channelsOf(unfilledCode);
            const int unfilledPitch = unfilled->getPitch();
            output.rows->fillOutputRows(5, 7);
            unfilled->getPixels()[6 * unfilledPitch + 2] = 1; // red of pixel (0, 6)
            Picture expected = input;
            expected.row8(6)[2] = 1;

            cPtr<tplugin::iImage> later = output.result->getImage(code);
            // The view held from before now holds every row too.
            ASSERT_TRUE(rowsEqual(unfilled->getPixels(), unfilledPitch, expected, 0, h, unfilledChannels));
            ASSERT_TRUE(later);
            const bool sixteen = tplugin::isSixteenBit(code);
            const int channels = tplugin::hasAlpha(code) ? 4 : 3;
            const int pitch = later->getPitch();
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < channels; ++c) {
                        const int want = expected.row8(y)[x * 4 + c];
                        const uint8_t* at = later->getPixels() + y * pitch;
                        const int seen = sixteen ? reinterpret_cast<const uint16_t*>(at)[x * channels + c]
                                                 : at[x * channels + c];
                        ASSERT_EQ(seen, sixteen ? want * 257 : want) << x << "," << y << " sample " << c;
                    }
            // Written through the later view on a row the plug-in never filled, and through the
            // unfilled view held from before on a row it did and on one it did not.
            uint8_t* blueOfRow2 = later->getPixels() + 2 * pitch;
            if (sixteen)
                reinterpret_cast<uint16_t*>(blueOfRow2)[0] = 40 * 257;
            else
                blueOfRow2[0] = 40;
            expected.row8(2)[0] = 40;
            unfilled->getPixels()[5 * unfilledPitch + unfilledChannels] = 41; // blue of pixel (1, 5)
            expected.row8(5)[4] = 41;
            unfilled->getPixels()[3 * unfilledPitch + 2 * unfilledChannels + 1] = 42; // green of pixel (2, 3)
            expected.row8(3)[9] = 42;
            later = nullptr;
            unfilled = nullptr;

            const Picture& done = output.canvas->finish();
            EXPECT_EQ(done.isSixteenBit(), sixteen);
            EXPECT_EQ(output.canvas->sixteenBitRendered(), sixteen);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 4; ++c) {
                        uint16_t px[4];
                        done.pixel16(x, y, px);
                        ASSERT_EQ(px[c], expected.row8(y)[x * 4 + c] * 257) << x << "," << y << " sample " << c;
                    }
        }
}

// A 16-bit view with its rows unfilled fills them widened from the 8-bit input; a view
// the host can only hand out as a copy converted from every row (16 bits without alpha,
// or anything asked of a picture deeper than the view) comes filled without a call.
TEST(OutputRowsUnfilled, SixteenBitRowsAreWidenedAndConvertedViewsComeFilled)
{
    const int w = 4, h = 6;
    const Picture input = patterned(w, h, 3);
    {
        Output output(input);
        cPtr<tplugin::iImage> wide = output.rows->getImageRowsUnfilled(tplugin::kBufferRGBA16);
        output.rows->fillOutputRows(1, 3);
        const auto* row1 = reinterpret_cast<const uint16_t*>(wide->getPixels() + wide->getPitch());
        for (int i = 0; i < w * 4; ++i)
            ASSERT_EQ(row1[i], input.row8(1)[i] * 257) << i;
        reinterpret_cast<uint16_t*>(wide->getPixels() + 2 * wide->getPitch())[3] = 12345; // alpha of (0, 2)
        wide = nullptr;
        const Picture& done = output.canvas->finish();
        ASSERT_TRUE(done.isSixteenBit());
        EXPECT_TRUE(output.canvas->sixteenBitRendered());
        for (int y = 0; y < h; ++y)
            for (int i = 0; i < w * 4; ++i)
                ASSERT_EQ(done.row16(y)[i], y == 2 && i == 3 ? 12345 : input.row8(y)[i] * 257) << y << "," << i;
    }

    // Off the 8-bit values by less than half a step: they round back to them.
    Picture deep(w, h, true);
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w * 4; ++i)
            deep.row16(y)[i] = static_cast<uint16_t>(input.row8(y)[i] * 257 + (input.row8(y)[i] < 255 ? 100 : -100));
    struct Case {
        const Picture* picture;
        int code;
    };
    for (const Case c :
         {Case{&input, tplugin::kBufferRGB16}, Case{&deep, tplugin::kBufferRGB8}, Case{&deep, tplugin::kBufferRGBA8}}) {
        SCOPED_TRACE(c.code);
        Output output(*c.picture);
        cPtr<tplugin::iImage> view = output.rows->getImageRowsUnfilled(c.code);
        ASSERT_TRUE(view);
        const int channels = tplugin::hasAlpha(c.code) ? 4 : 3;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int s = 0; s < channels; ++s) {
                    const uint8_t* at = view->getPixels() + y * view->getPitch();
                    const int seen = tplugin::isSixteenBit(c.code)
                                         ? reinterpret_cast<const uint16_t*>(at)[x * 3 + s] / 257
                                         : at[x * channels + s];
                    ASSERT_EQ(seen, input.row8(y)[x * 4 + s]) << x << "," << y << " sample " << s;
                }
    }
}

// Rows left to fill belong to one frame: a frame copied in while the view is in use, a
// picture of another size laid in at the top left, or the next frame, leaves none, and a
// late fill does not bring the earlier frame back.
TEST(OutputRowsUnfilled, AFrameCopiedInOrBegunLeavesNoRowsToFill)
{
    const int w = 5, h = 7;
    const Picture first = patterned(w, h, 1);
    const Picture second = patterned(w, h, 2);
    {
        Output output(first);
        cPtr<tplugin::iImage> view = output.rows->getImageRowsUnfilled(tplugin::kBufferRGBA8);
        output.rows->fillOutputRows(0, 2);
        view->getPixels()[0] = 9;
        output.canvas->copyIn(second);
        EXPECT_TRUE(rowsEqual(view->getPixels(), view->getPitch(), second, 0, h));
        output.rows->fillOutputRows(0, h);
        view = nullptr;
        EXPECT_TRUE(picturesEqual(output.canvas->finish(), second));
    }
    {
        Picture small(2, 3, false);
        for (int y = 0; y < 3; ++y)
            std::memset(small.row8(y), 60 + y, 8);
        Picture expected(w, h, false); // transparent black beside the small picture
        for (int y = 0; y < 3; ++y)
            std::memset(expected.row8(y), 60 + y, 8);
        for (bool asInput : {true, false}) {
            SCOPED_TRACE(asInput ? "the input of another size" : "copied in");
            Output output(first);
            if (asInput)
                output.canvas->beginFrame(small);
            else
                output.canvas->copyIn(small);
            cPtr<tplugin::iImage> view = output.rows->getImageRowsUnfilled(tplugin::kBufferRGBA8);
            EXPECT_TRUE(rowsEqual(view->getPixels(), view->getPitch(), expected, 0, h));
            output.rows->fillOutputRows(0, h);
            EXPECT_TRUE(rowsEqual(view->getPixels(), view->getPitch(), expected, 0, h));
            view = nullptr;
            EXPECT_TRUE(picturesEqual(output.canvas->finish(), expected));
        }
    }
    {
        // A frame the render left with rows unfilled and never finished (a plug-in that
        // threw): the next frame starts clean.
        Output output(first);
        cPtr<tplugin::iImage> view = output.rows->getImageRowsUnfilled(tplugin::kBufferRGBA8);
        output.rows->fillOutputRows(3, 4);
        output.canvas->beginFrame(second);
        output.rows->fillOutputRows(0, h);
        view = nullptr;
        EXPECT_TRUE(picturesEqual(output.canvas->finish(), second));
    }
}

// Rows an effect leaves (it will not touch them through its view) hold the frame in the
// output; a 24-bit view's bytes there are not converted and never folded back, whatever they
// hold (here written over, as a recycled buffer's old bytes would be), unless the view stays
// in use past a commit: then it holds those rows converted, and what is written on them after
// is folded back like any other change.
TEST(OutputRowsUnfilled, RowsLeftHoldTheFrameAndAreFoldedBackOnlyOnceTheViewHoldsThem)
{
    const int w = 5, h = 8;
    const Picture input = patterned(w, h, 33);
    for (const int code : kUnfilledCodes) {
        SCOPED_TRACE(code);
        const int channels = channelsOf(code);
        Output output(input);
        cPtr<tplugin::iImage> view = output.rows->getImageRowsUnfilled(code);
        const int pitch = view->getPitch();
        output.rows->fillOutputRows(2, 4);
        output.rows->leaveOutputRows(0, 1);
        output.rows->leaveOutputRows(3, h); // row 3 is filled already: it stays so
        Picture expected = input;
        view->getPixels()[3 * pitch + 1] = 7; // green of pixel (0, 3), a filled row
        expected.row8(3)[1] = 7;
        if (code == tplugin::kBufferRGB8) {
            for (int y : {0, 5, 7})
                std::memset(view->getPixels() + y * pitch, 0xA5, static_cast<size_t>(w * channels));
        } else {
            EXPECT_TRUE(rowsEqual(view->getPixels(), pitch, input, 4, h, channels)); // the picture itself
        }
        view = nullptr;
        EXPECT_TRUE(picturesEqual(output.canvas->finish(), expected));
    }
    {
        Output output(input);
        cPtr<tplugin::iImage> view = output.rows->getImageRowsUnfilled(tplugin::kBufferRGB8);
        const int pitch = view->getPitch();
        output.rows->fillOutputRows(0, 2);
        output.rows->leaveOutputRows(2, h);
        cPtr<tplugin::iImage> later = output.result->getImage(tplugin::kBufferRGBA8);
        ASSERT_TRUE(rowsEqual(view->getPixels(), pitch, input, 0, h, 3));
        view->getPixels()[6 * pitch + 2 * 3] = 99; // blue of pixel (2, 6), a row left before
        Picture expected = input;
        expected.row8(6)[8] = 99;
        later = nullptr;
        view = nullptr;
        EXPECT_TRUE(picturesEqual(output.canvas->finish(), expected));
    }
}

// Threads filling overlapping bands at once (tiles of one row band fill the same rows):
// each finds every row it asked for filled when its call returns, even the rows another
// thread was still copying.
TEST(OutputRowsUnfilled, ThreadsFillingTheSameRowsEachFindThemFilled)
{
    const int w = 512, h = 64, threads = 6;
    const Picture input = patterned(w, h, 77);
    for (const int code : kUnfilledCodes)
        for (int frame = 0; frame < 40; ++frame) {
            Output output(input);
            cPtr<tplugin::iImage> view = output.rows->getImageRowsUnfilled(code);
            std::vector<std::string> failures(threads);
            std::vector<std::thread> fillers;
            for (int t = 0; t < threads; ++t)
                fillers.emplace_back([&, t] {
                    const int first = (t * 11 + frame) % h;
                    const int end = std::min(h, first + 24);
                    output.rows->fillOutputRows(first, end);
                    if (!rowsEqual(view->getPixels(), view->getPitch(), input, first, end, channelsOf(code)))
                        failures[t] = "rows " + std::to_string(first) + " to " + std::to_string(end);
                });
            for (auto& filler : fillers)
                filler.join();
            for (int t = 0; t < threads; ++t)
                ASSERT_EQ(failures[t], "") << "code " << code << " frame " << frame << " thread " << t;
            view = nullptr;
            ASSERT_TRUE(picturesEqual(output.canvas->finish(), input)) << "frame " << frame;
        }
}

/*
 * Tests how a frame is divided into regions and which thread runs an effect on each: makeTileGrid
 * with runTiled for tiles and strips, runInBands for bands of rows. RecordingEffect stands in for
 * a real effect and notes the geometry and thread of each region, which the tests sort by index
 * and compare with the expected division. Real effects then check that the division leaves no
 * trace in the picture. ScopedFakeService supplies the host's workers and counts submitted jobs;
 * two tests release the host service to cover running without one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

#include "FakeService.h"
#include "ImageTestFrames.h"
#include "image/ConvEffect.h"
#include "image/CopyRowsEffect.h"
#include "image/DeinterlaceEffect.h"
#include "image/TileGrid.h"
#include "module/LXModule.h"

using namespace allplugins;

namespace {

// Holds copies of the region's values, so a record can be examined after the run that produced it.
struct Seen {
    int index, x, y, width, height, fieldMode;
    std::thread::id thread;
};

// Records every region it is handed.
class RecordingEffect : public ImageEffect {
public:
    void apply(EffectRegion& region) override
    {
        // Regions may arrive from several workers at once, and push_back on a shared vector needs
        // the lock.
        std::lock_guard<std::mutex> lock(m_Mutex);
        seen.push_back({region.index, region.x, region.y, region.regionWidth, region.regionHeight, region.fieldMode,
                        std::this_thread::get_id()});
    }
    // Workers finish in no fixed order, so records are put in index order before they are
    // compared. This sorts the member itself and returns a copy, without taking the lock: call it
    // only once the run has returned.
    std::vector<Seen> sorted()
    {
        std::sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.index < b.index; });
        return seen;
    }
    std::vector<Seen> seen;

private:
    std::mutex m_Mutex;
};

// A worker count and layout choice, with the grid shape expected from them.
struct GridCase {
    int workers;
    bool oneRow;
    int columns, rows;
};

} // namespace

TEST(ImageTileGrid, ShapeByWorkerCount)
{
    // Counts below 2 give a single tile. From 2 to 9 the tiles match the workers, as near to
    // square as the count divides: 6 gives 3 x 2, but 7 only 7 x 1. Above 9 the largest square
    // that fits is used, so 12 or 15 workers get 3 x 3 and some stay without a tile. With one row,
    // each worker gets a column.
    const GridCase cases[] = {
        {-3, false, 1, 1}, {0, false, 1, 1},  {1, false, 1, 1},  {2, false, 2, 1},  {3, false, 3, 1},
        {4, false, 2, 2},  {5, false, 5, 1},  {6, false, 3, 2},  {7, false, 7, 1},  {8, false, 4, 2},
        {9, false, 3, 3},  {10, false, 3, 3}, {12, false, 3, 3}, {15, false, 3, 3}, {16, false, 4, 4},
        {17, false, 4, 4}, {24, false, 4, 4}, {25, false, 5, 5}, {4, true, 4, 1},   {8, true, 8, 1},
        {1, true, 1, 1},   {0, true, 1, 1},
    };
    RecordingEffect effect;
    for (const GridCase& c : cases) {
        const TileGrid grid = makeTileGrid(&effect, c.workers, c.oneRow);
        EXPECT_EQ(grid.columns, c.columns) << c.workers << (c.oneRow ? " one row" : "");
        EXPECT_EQ(grid.rows, c.rows) << c.workers << (c.oneRow ? " one row" : "");
        // The field mode starts at 0; a test that needs another sets it on the grid before
        // running.
        EXPECT_EQ(grid.fieldMode, 0);
        EXPECT_EQ(grid.effect, &effect);
    }
}

TEST(ImageTileGrid, EightWorkersOnHdFrameGiveEightJobsColumnByColumn)
{
    lxtest::ScopedFakeService service;
    RecordingEffect effect;
    TileGrid grid = makeTileGrid(&effect, 8, false);
    grid.fieldMode = kFieldEven;
    // One byte can stand for the whole frame because RecordingEffect notes coordinates and never
    // touches pixels.
    unsigned char pixel = 0;
    runTiled(grid, TiledFrame{&pixel, &pixel, 1920, 1080, 1920 * 4, tplugin::kBufferRGBA8});

    EXPECT_EQ(service->jobsSubmitted(), 8);
    const auto seen = effect.sorted();
    ASSERT_EQ(seen.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(seen[i].index, i);
        // Indices run down a column before moving right: with two rows, index 3 is column 3 / 2 =
        // 1 and row 3 % 2 = 1, which starts at (480, 540).
        EXPECT_EQ(seen[i].x, (i / 2) * 480) << i;
        EXPECT_EQ(seen[i].y, (i % 2) * 540) << i;
        EXPECT_EQ(seen[i].width, 480);
        EXPECT_EQ(seen[i].height, 540);
        EXPECT_EQ(seen[i].fieldMode, kFieldEven);
        // With several tiles the calling thread takes none itself; all eight go out as jobs.
        EXPECT_NE(seen[i].thread, std::this_thread::get_id());
    }
}

TEST(ImageTileGrid, LastColumnAndRowTakeTheRemainder)
{
    lxtest::ScopedFakeService service;
    RecordingEffect effect;
    unsigned char pixel = 0;
    runTiled(makeTileGrid(&effect, 6, false), TiledFrame{&pixel, &pixel, 1000, 1001, 3000, tplugin::kBufferRGB8});
    const auto seen = effect.sorted();
    ASSERT_EQ(seen.size(), 6u);
    // Six workers give 3 x 2 tiles. 1000 / 3 = 333 leaves one pixel over, so the last column is
    // 334 wide; 1001 / 2 = 500 makes the lower row 501 high.
    const int xs[] = {0, 0, 333, 333, 666, 666};
    const int widths[] = {333, 333, 333, 333, 334, 334};
    const int ys[] = {0, 500, 0, 500, 0, 500};
    const int heights[] = {500, 501, 500, 501, 500, 501};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(seen[i].x, xs[i]) << i;
        EXPECT_EQ(seen[i].width, widths[i]) << i;
        EXPECT_EQ(seen[i].y, ys[i]) << i;
        EXPECT_EQ(seen[i].height, heights[i]) << i;
    }
}

TEST(ImageTileGrid, TwelveWorkersGiveNineJobsAndOneRowGivesStrips)
{
    lxtest::ScopedFakeService service;
    unsigned char pixel = 0;
    {
        RecordingEffect effect;
        runTiled(makeTileGrid(&effect, 12, false), TiledFrame{&pixel, &pixel, 90, 60, 360, tplugin::kBufferRGBA8});
        EXPECT_EQ(effect.seen.size(), 9u);
    }
    {
        RecordingEffect effect;
        runTiled(makeTileGrid(&effect, 4, true), TiledFrame{&pixel, &pixel, 10, 7, 40, tplugin::kBufferRGBA8});
        const auto seen = effect.sorted();
        ASSERT_EQ(seen.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(seen[i].x, i * 2);
            // 10 / 4 = 2, so three strips are 2 wide and the last takes the remaining 10 - 6 = 4.
            EXPECT_EQ(seen[i].width, i == 3 ? 4 : 2);
            EXPECT_EQ(seen[i].y, 0);
            EXPECT_EQ(seen[i].height, 7);
        }
    }
    // Both blocks use the same service, so its count adds up: 9 tiles and 4 strips.
    EXPECT_EQ(service->jobsSubmitted(), 13);
}

TEST(ImageTileGrid, OneRegionRunsOnTheCallingThread)
{
    // Both counts give a 1 x 1 grid, which must run directly, without submitting a job. The
    // service is made anew in each pass, so its count starts at zero.
    for (int workers : {0, 1}) {
        lxtest::ScopedFakeService service;
        RecordingEffect effect;
        TileGrid grid = makeTileGrid(&effect, workers, false);
        grid.fieldMode = kFieldOdd;
        unsigned char pixel = 0;
        runTiled(grid, TiledFrame{&pixel, &pixel, 64, 48, 256, tplugin::kBufferRGBA8});
        ASSERT_EQ(effect.seen.size(), 1u);
        const Seen& s = effect.seen[0];
        EXPECT_EQ(s.thread, std::this_thread::get_id());
        EXPECT_EQ(s.index, 0);
        EXPECT_EQ(s.x, 0);
        EXPECT_EQ(s.y, 0);
        EXPECT_EQ(s.width, 64);
        EXPECT_EQ(s.height, 48);
        EXPECT_EQ(s.fieldMode, kFieldOdd);
        EXPECT_EQ(service->jobsSubmitted(), 0);
    }
}

TEST(ImageTileGrid, WithoutAHostServiceEveryRegionStillRuns)
{
    // An earlier service would hide the case under test, so it is dropped and its absence asserted
    // first.
    releaseHostPluginService();
    ASSERT_FALSE(hostPluginService());
    RecordingEffect effect;
    unsigned char pixel = 0;
    // The grid keeps its eight tiles without a service; only the thread changes, as the caller
    // works through them all.
    runTiled(makeTileGrid(&effect, 8, false), TiledFrame{&pixel, &pixel, 1920, 1080, 7680, tplugin::kBufferRGBA8});
    const auto seen = effect.sorted();
    ASSERT_EQ(seen.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(seen[i].index, i);
        EXPECT_EQ(seen[i].thread, std::this_thread::get_id());
    }
}

// The tiles cover the frame exactly once: every worker count gives the same picture.
TEST(ImageTileGrid, OutputIsTheSameForEveryWorkerCount)
{
    lxtest::ScopedFakeService service;
    // Neither 37 nor 23 divides evenly for most grids, so tiles with remainders are exercised too.
    lxtest::Frame source(37, 23);
    source.randomise(7);

    const int box[9] = {1, 1, 1, 1, 2, 1, 1, 1, 1};
    ConvEffect blur;
    blur.setKernel(ConvKernel(box, 3, 10, 3));
    ConvEffect blur5;
    const int ring[25] = {1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 0, 4, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1};
    blur5.setKernel(ConvKernel(ring, 5, 20, -2));

    // Kernels of 3 x 3 and 5 x 5 read neighbours across tile borders, which is where a wrong
    // division would show.
    for (ConvEffect* effect : {&blur, &blur5}) {
        for (int fieldMode : {0, 1, 2}) {
            std::vector<unsigned char> reference;
            for (int workers = 0; workers <= 17; ++workers) {
                lxtest::Frame out(37, 23);
                // The same filler goes into each output, so bytes the effect leaves alone compare
                // equal, and a tile that was missed shows up as a difference.
                out.fill(0xA5);
                TileGrid grid = makeTileGrid(effect, workers, false);
                grid.fieldMode = fieldMode;
                runTiled(grid, TiledFrame{source.data(), out.data(), 37, 23, source.pitch, tplugin::kBufferRGBA8});
                // Zero workers means one tile over the whole frame, and that undivided result is
                // the reference for 1 to 17 workers.
                if (workers == 0)
                    reference = out.bytes;
                else
                    ASSERT_EQ(out.bytes, reference) << "workers " << workers << " field mode " << fieldMode;
            }
        }
    }

    // Full-height strips of a deinterlace, in place, likewise.
    lxtest::Frame frame(41, 16, 3, 1);
    frame.randomise(11);
    DeinterlaceEffect deinterlace;
    deinterlace.setMode(Interpolate);
    deinterlace.setFieldFlag(false);
    std::vector<unsigned char> reference;
    for (int strips = 1; strips <= 9; ++strips) {
        // The effect overwrites its input, so each strip count starts from a new copy of the
        // untouched frame.
        lxtest::Frame work = frame;
        runTiled(makeTileGrid(&deinterlace, strips, true),
                 TiledFrame{work.data(), work.data(), 41, 16, work.pitch, tplugin::kBufferRGB8});
        if (strips == 1)
            reference = work.bytes;
        else
            ASSERT_EQ(work.bytes, reference) << "strips " << strips;
    }
}

// Bands of whole rows for the worker count, each taken once, whoever takes it: together
// they cover the frame's rows exactly once, numbered from the top, with the field mode
// given; one band, or no worker service, runs on the calling thread.
TEST(ImageTileGrid, BandsCoverEveryRowOnceWhoeverTakesThem)
{
    struct Case {
        int workers, height, bands;
    };
    // At most 4 bands a worker, at least 16 rows each.
    const Case cases[] = {{1, 1080, 1}, {2, 1080, 8}, {3, 100, 6}, {8, 1080, 32},
                          {8, 15, 1},   {8, 16, 1},   {8, 47, 2},  {13, 71, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.workers) + " workers, " + std::to_string(c.height) + " rows");
        // Unlike makeTileGrid, runInBands is handed no worker count; it takes it from the service
        // set up here.
        lxtest::ScopedFakeService service(c.workers);
        RecordingEffect effect;
        unsigned char pixel = 0;
        runInBands(effect, TiledFrame{&pixel, &pixel, 37, c.height, 148, tplugin::kBufferRGBA8}, kFieldOdd);
        const auto seen = effect.sorted();
        ASSERT_EQ(static_cast<int>(seen.size()), c.bands);
        // Carries the row where the next band must start. Comparing each y with it rules out gaps
        // and overlaps, and its final value must be the frame height.
        int nextRow = 0;
        for (int i = 0; i < c.bands; ++i) {
            EXPECT_EQ(seen[i].index, i);
            EXPECT_EQ(seen[i].x, 0);
            EXPECT_EQ(seen[i].width, 37);
            EXPECT_EQ(seen[i].y, nextRow);
            // The last band takes the remainder: 100 rows in 6 bands make five of 16 and a last
            // one of 20.
            EXPECT_EQ(seen[i].height, i < c.bands - 1 ? c.height / c.bands : c.height - nextRow);
            EXPECT_EQ(seen[i].fieldMode, kFieldOdd);
            nextRow += seen[i].height;
        }
        EXPECT_EQ(nextRow, c.height);
        if (c.bands == 1) {
            EXPECT_EQ(seen[0].thread, std::this_thread::get_id());
            EXPECT_EQ(service->jobsSubmitted(), 0);
        } else {
            // Never more threads than workers: the caller is one of them.
            EXPECT_EQ(service->jobsSubmitted(), std::min(c.workers, c.bands) - 1);
        }
    }

    releaseHostPluginService();
    RecordingEffect alone;
    unsigned char pixel = 0;
    // Where runTiled keeps its tiles without a service, runInBands falls back to one band of the
    // full height.
    runInBands(alone, TiledFrame{&pixel, &pixel, 37, 1080, 148, tplugin::kBufferRGBA8});
    ASSERT_EQ(alone.seen.size(), 1u);
    EXPECT_EQ(alone.seen[0].height, 1080);
    EXPECT_EQ(alone.seen[0].thread, std::this_thread::get_id());
}

// A copy in bands moves every byte of whole rows, their padding too; a region narrower
// than the frame moves its own pixels and nothing beside them.
TEST(ImageTileGrid, CopyingInBandsMovesEveryByteOfTheFrame)
{
    lxtest::ScopedFakeService service(3);
    lxtest::Frame source(29, 70);
    source.randomise(5);
    lxtest::Frame copy(29, 70);
    // The filler makes any byte the copy fails to reach differ from the random source.
    copy.fill(0x5A);
    copyInBands(TiledFrame{source.data(), copy.data(), 29, 70, source.pitch, tplugin::kBufferRGBA8});
    EXPECT_EQ(copy.bytes, source.bytes);

    lxtest::Frame threeBytes(13, 9, 3, 2);
    threeBytes.randomise(9);
    lxtest::Frame part(13, 9, 3, 2);
    part.fill(0x5A);
    CopyRowsEffect copyRows;
    EffectRegion region(TiledFrame{threeBytes.data(), part.data(), 13, 9, threeBytes.pitch, tplugin::kBufferRGB8});
    // The rectangle is set by hand to columns 4 to 8 and rows 2 to 4, and apply is called
    // directly, so only the effect's own handling of a narrow region is tested.
    region.x = 4;
    region.regionWidth = 5;
    region.y = 2;
    region.regionHeight = 3;
    copyRows.apply(region);
    for (int y = 0; y < 9; ++y)
        for (int i = 0; i < threeBytes.pitch; ++i) {
            // At three bytes a pixel, columns 4 to 8 are bytes 12 to 26 of a row. The loop runs
            // over the full pitch, so row padding must keep the filler as well.
            const bool inside = y >= 2 && y < 5 && i >= 4 * 3 && i < 9 * 3;
            ASSERT_EQ(part.bytes[static_cast<size_t>(y) * part.pitch + i],
                      inside ? threeBytes.bytes[static_cast<size_t>(y) * threeBytes.pitch + i] : 0x5A)
                << "byte " << i << " of row " << y;
        }
}

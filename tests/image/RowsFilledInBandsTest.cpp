// Work on an output whose rows wait to be filled from the frame it holds: every way the
// framework runs an effect over a frame fills the rows the effect touches, or reads, before
// it does, so the frame comes out as it does from an output filled before the work.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "FakeService.h"
#include "ImageTestFrames.h"
#include "image/ConvEffect.h"
#include "image/ConvKernel.h"
#include "image/PipelinedPasses.h"
#include "image/TileGrid.h"
#include "tplugin/iSource.h"

using namespace allplugins;
using lxtest::Frame;

namespace {

// Fills rows of the output from the frame it holds, as a host does, each row once.
class FakeRowFill : public tplugin::iResultRowFill, public torvane::cRefCount {
public:
    FakeRowFill(const Frame& held, Frame& output) : m_Held(held), m_Output(output), m_Filled(held.height, false) {}

    torvane::cPtr<tplugin::iImage> getImageRowsUnfilled(int) override { return {}; }
    void fillOutputRows(int firstRow, int endRow) override
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        for (int y = std::max(firstRow, 0); y < std::min(endRow, m_Held.height); ++y) {
            if (m_Filled[static_cast<size_t>(y)])
                continue;
            const size_t offset = static_cast<size_t>(y) * static_cast<size_t>(m_Held.pitch);
            std::memcpy(m_Output.bytes.data() + offset, m_Held.bytes.data() + offset,
                        static_cast<size_t>(m_Held.pitch));
            m_Filled[static_cast<size_t>(y)] = true;
        }
    }
    void leaveOutputRows(int firstRow, int endRow) override { fillOutputRows(firstRow, endRow); }

private:
    const Frame& m_Held;
    Frame& m_Output;
    std::mutex m_Mutex;
    std::vector<bool> m_Filled;
};

// Rewrites each pixel of its region from its own value and place.
class Scramble : public ImageEffect {
public:
    void apply(EffectRegion& region) override
    {
        for (int y = region.y; y < region.y + region.regionHeight; ++y)
            for (int x = region.x; x < region.x + region.regionWidth; ++x)
                for (int b = 0; b < 4; ++b) {
                    unsigned char& v = region.destination[static_cast<size_t>(y) * region.pitch + x * 4 + b];
                    v = static_cast<unsigned char>(v * 5 + x + 3 * y + b);
                }
    }
};

TiledFrame framed(Frame& frame, tplugin::iResultRowFill* rowFill)
{
    return TiledFrame{.source = frame.data(),
                      .destination = frame.data(),
                      .width = frame.width,
                      .height = frame.height,
                      .pitch = frame.pitch,
                      .format = tplugin::kBufferRGBA8,
                      .rowFill = rowFill};
}

} // namespace

TEST(ImageRowsFilledInBands, EveryWayOfRunningWorkFillsTheRowsItReadsFirst)
{
    Scramble scramble;
    ConvEffect blur;
    const int ring[25] = {1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 0, 4, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1};
    blur.setKernel(ConvKernel(ring, 5, 20, -2));
    struct Case {
        const char* name;
        int workers;
        std::function<void(const TiledFrame&)> run;
    };
    const Case cases[] = {
        {"bands, one worker", 1, [&](const TiledFrame& f) { runInBands(scramble, f); }},
        {"bands, three workers", 3, [&](const TiledFrame& f) { runInBands(scramble, f); }},
        {"bands, eight workers, odd rows", 8, [&](const TiledFrame& f) { runInBands(scramble, f, kFieldOdd); }},
        {"tiles of eight workers", 8, [&](const TiledFrame& f) { runTiled(makeTileGrid(&scramble, 8, false), f); }},
        {"strips", 3, [&](const TiledFrame& f) { runTiled(makeTileGrid(&scramble, 3, true), f); }},
        {"one tile", 1, [&](const TiledFrame& f) { runTiled(makeTileGrid(&scramble, 1, false), f); }},
        {"a convolution in place in bands", 8, [&](const TiledFrame& f) { blur.applyInBands(f); }},
        {"pipelined convolutions", 4,
         [&](const TiledFrame& f) {
             runPassesPipelined({&blur, &blur}, f, 2);
         }},
    };
    Frame held(37, 203);
    held.randomise(41);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lxtest::ScopedFakeService service(c.workers);
        Frame filledFirst = held;
        c.run(framed(filledFirst, nullptr));

        Frame output(held.width, held.height);
        output.fill(0xC3); // what a reused picture might hold from the frame before
        FakeRowFill rows(held, output);
        c.run(framed(output, &rows));
        EXPECT_EQ(output.bytes, filledFirst.bytes);
    }
}

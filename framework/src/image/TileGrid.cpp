#include "image/TileGrid.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "module/LXModule.h"

namespace allplugins {

namespace {

struct TileJob {
    ImageEffect* effect;
    EffectRegion region;
    const TiledFrame* frame;
};

void runTileJob(void* argument)
{
    auto* job = static_cast<TileJob*>(argument);
    fillFrameRows(*job->frame, job->region.y, job->region.y + job->region.regionHeight);
    job->effect->apply(job->region);
}

// The bands of one runInBands call, shared by the caller and the workers that help it.
struct BandRun {
    BandRun(ImageEffect& effect, const TiledFrame& frame, int fieldMode, int bands)
        : effect(&effect), frame(frame), whole(frame), fieldMode(fieldMode), bands(bands),
          bandRows(frame.height / bands)
    {}

    // Takes bands until none is left.
    void takeBands()
    {
        for (int band = next.fetch_add(1); band < bands; band = next.fetch_add(1)) {
            EffectRegion region = whole;
            region.y = band * bandRows;
            region.regionHeight = band == bands - 1 ? whole.height - bandRows * (bands - 1) : bandRows;
            region.index = band;
            region.fieldMode = fieldMode;
            fillFrameRows(frame, region.y, region.y + region.regionHeight);
            effect->apply(region);
        }
    }

    ImageEffect* effect;
    TiledFrame frame;
    EffectRegion whole;
    int fieldMode;
    int bands;
    int bandRows;
    std::atomic<int> next{0};
};

void runBandHelper(void* argument) { static_cast<BandRun*>(argument)->takeBands(); }

int floorSqrt(int n)
{
    int a = static_cast<int>(std::sqrt(static_cast<double>(n)));
    while (a * a > n)
        --a;
    while ((a + 1) * (a + 1) <= n)
        ++a;
    return a;
}

} // namespace

TileGrid makeTileGrid(ImageEffect* effect, int workerCount, bool oneRow)
{
    TileGrid grid;
    grid.effect = effect;
    if (workerCount < 1)
        return grid; // a single region
    if (oneRow) {
        grid.columns = workerCount;
        return grid;
    }
    switch (workerCount) {
    case 2:
    case 3:
    case 5:
    case 7: grid.columns = workerCount; return grid;
    case 6:
        grid.columns = 3;
        grid.rows = 2;
        return grid;
    case 8:
        grid.columns = 4;
        grid.rows = 2;
        return grid;
    default: {
        // Perfect squares give a x a exactly; the rest round down to the square below.
        const int a = floorSqrt(workerCount);
        grid.columns = a;
        grid.rows = a;
        return grid;
    }
    }
}

TileGrid makeBandGrid(ImageEffect* effect, int workerCount, int height)
{
    // Bands below this many rows cost more in hand-over than they gain in balance.
    constexpr int kMinimumBandRows = 16;
    constexpr int kBandsPerWorker = 4;
    TileGrid grid;
    grid.effect = effect;
    if (workerCount > 1)
        grid.rows = std::clamp(height / kMinimumBandRows, 1, workerCount * kBandsPerWorker);
    return grid;
}

void fillFrameRows(const TiledFrame& frame, int first, int end)
{
    if (frame.rowFill)
        frame.rowFill->fillOutputRows(first, end);
}

int bandCount(int height)
{
    cPtr<tplugin::iTplugin> service = hostPluginService();
    return makeBandGrid(nullptr, service ? service->getWorkerCount() : 1, height).rows;
}

void runInBands(ImageEffect& effect, const TiledFrame& frame, int fieldMode)
{
    int bands = bandCount(frame.height);
    if (frame.rowFill && frame.pitch != 0) {
        // Rows filled a band at a time gain only while the band is still in the worker's
        // cache when the effect reaches it (a megabyte of second-level cache a core here,
        // half that on many machines): bands of at most 256 KiB of rows, where a UHD frame
        // on 8 workers would otherwise be cut into bands of a megabyte each.
        constexpr long long kFilledBandBytes = 256 * 1024;
        const long long frameBytes = static_cast<long long>(frame.height) * std::abs(frame.pitch);
        bands = std::max(bands, static_cast<int>(std::min<long long>(frame.height, (frameBytes + kFilledBandBytes - 1) /
                                                                                       kFilledBandBytes)));
    }
    runInBands(effect, frame, fieldMode, bands);
}

void runInBands(ImageEffect& effect, const TiledFrame& frame, int fieldMode, int bands)
{
    cPtr<tplugin::iTplugin> service = hostPluginService();
    const int workers = service ? service->getWorkerCount() : 1;
    BandRun run(effect, frame, fieldMode, std::max(bands, 1));
    // The caller works beside its helpers rather than waiting on them: a job handed to a
    // sleeping worker starts tens of microseconds later, as long as a small frame's whole
    // job, and with one job a band the render thread sat idle through every wake-up. Now a
    // band goes to whoever is free first, and a helper that wakes late finds nothing left.
    // Every helper is still waited for: its code lives in this plug-in, which the host may
    // unload as soon as the render call returns.
    const int helpers = service ? std::min(workers, run.bands) - 1 : 0;
    std::vector<cPtr<tplugin::iJobHandle>> handles;
    handles.reserve(static_cast<size_t>(std::max(helpers, 0)));
    const auto waitForHelpers = [&] {
        for (auto& handle : handles)
            if (handle)
                handle->wait();
    };
    try {
        for (int h = 0; h < helpers; ++h)
            handles.push_back(service->submitJob(&runBandHelper, &run)); // a refused job never runs
    } catch (...) {
        // Helpers already queued work on this frame: see every band done before unwinding.
        run.takeBands();
        waitForHelpers();
        throw;
    }
    run.takeBands();
    waitForHelpers();
}

void runTiled(const TileGrid& grid, const TiledFrame& frame)
{
    if (!grid.effect)
        return;
    const EffectRegion whole(frame);
    const int width = frame.width, height = frame.height;
    if (grid.columns <= 0 || grid.rows <= 0 || grid.columns * grid.rows <= 1) {
        EffectRegion region = whole;
        region.fieldMode = grid.fieldMode;
        fillFrameRows(frame, 0, height);
        grid.effect->apply(region);
        return;
    }

    const int tileWidth = width / grid.columns;
    const int tileHeight = height / grid.rows;
    // Reserved up front: the workers hold pointers into this vector until they are waited for.
    std::vector<TileJob> jobs;
    jobs.reserve(static_cast<size_t>(grid.columns) * grid.rows);
    for (int c = 0; c < grid.columns; ++c) {
        for (int r = 0; r < grid.rows; ++r) {
            EffectRegion region = whole;
            region.x = c * tileWidth;
            region.y = r * tileHeight;
            region.regionWidth = c == grid.columns - 1 ? width - tileWidth * (grid.columns - 1) : tileWidth;
            region.regionHeight = r == grid.rows - 1 ? height - tileHeight * (grid.rows - 1) : tileHeight;
            region.index = static_cast<int>(jobs.size());
            region.fieldMode = grid.fieldMode;
            jobs.push_back(TileJob{grid.effect, region, &frame});
        }
    }

    cPtr<tplugin::iTplugin> service = hostPluginService();
    if (!service) {
        // Without a worker service the frame still has to be processed: do it here.
        for (TileJob& job : jobs)
            runTileJob(&job);
        return;
    }

    std::vector<cPtr<tplugin::iJobHandle>> handles;
    handles.reserve(jobs.size());
    try {
        for (TileJob& job : jobs) {
            cPtr<tplugin::iJobHandle> handle = service->submitJob(&runTileJob, &job);
            if (!handle)
                runTileJob(&job); // refused by the host: not queued, so run it here
            handles.push_back(std::move(handle));
        }
    } catch (...) {
        // Jobs already queued point into this frame: let them finish before unwinding.
        for (auto& handle : handles)
            if (handle)
                handle->wait();
        throw;
    }
    for (auto& handle : handles)
        if (handle)
            handle->wait();
}

} // namespace allplugins

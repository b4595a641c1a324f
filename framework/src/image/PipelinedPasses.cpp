#include "image/PipelinedPasses.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "image/TileGrid.h"
#include "module/LXModule.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace allplugins {

namespace {

// Rows a pass works before it tells the next pass: each step costs a pass's set-up and a
// store the next pass's core must fetch, and the pipeline fills a step a pass later.
constexpr int kRowsAStep = 4;

// Polls before a pass sleeps waiting on the one before it: a step of a region's rows takes a
// few microseconds, about what a wake-up costs here.
constexpr int kPollsBeforeSleeping = 2000;

class Pipeline final : public ImageEffect {
public:
    Pipeline(const std::vector<ImageEffect*>& passes, const TiledFrame& frame, int reach)
        : m_Passes(passes), m_Frame(frame), m_Reach(std::max(reach, 0)),
          m_Done(std::make_unique<std::atomic<int>[]>(passes.size()))
    {
        for (std::size_t p = 0; p < passes.size(); ++p)
            m_Done[p].store(0, std::memory_order_relaxed);
    }

    // A band is only a seat: whoever takes one takes the passes not yet taken, in order, until
    // none is left. A pass is taken only after every pass before it, by a thread already
    // working it, so every wait below ends.
    void apply(EffectRegion&) override
    {
        const int count = static_cast<int>(m_Passes.size());
        for (int p = m_Next.fetch_add(1); p < count; p = m_Next.fetch_add(1))
            runPass(p);
    }

private:
    void runPass(int p)
    {
        const int height = m_Frame.height;
        for (int row = 0; row < height; row += kRowsAStep) {
            const int end = std::min(row + kRowsAStep, height);
            if (p > 0)
                waitFor(m_Done[static_cast<std::size_t>(p - 1)], std::min(height, end + m_Reach));
            EffectRegion region(m_Frame);
            region.y = row;
            region.regionHeight = end - row;
            region.index = p;
            m_Passes[static_cast<std::size_t>(p)]->apply(region);
            std::atomic<int>& done = m_Done[static_cast<std::size_t>(p)];
            done.store(end, std::memory_order_release);
            done.notify_all();
        }
    }

    // Until the pass before has finished `rows` rows. Pass p + 1 writes a row only after pass
    // p has finished every row below it that it reads, so pass p never reads a row that a
    // later pass has rewritten.
    static void waitFor(std::atomic<int>& done, int rows)
    {
        for (int i = 0; i < kPollsBeforeSleeping; ++i) {
            if (done.load(std::memory_order_acquire) >= rows)
                return;
#if defined(__x86_64__) || defined(__i386__)
            _mm_pause();
#endif
        }
        for (int seen = done.load(std::memory_order_acquire); seen < rows; seen = done.load(std::memory_order_acquire))
            done.wait(seen, std::memory_order_acquire);
    }

    const std::vector<ImageEffect*>& m_Passes;
    TiledFrame m_Frame;
    int m_Reach;
    std::unique_ptr<std::atomic<int>[]> m_Done; // rows finished, pass by pass
    std::atomic<int> m_Next{0};
};

} // namespace

void runPassesPipelined(const std::vector<ImageEffect*>& passes, const TiledFrame& frame, int reach)
{
    if (passes.empty() || frame.height <= 0)
        return;
    // Each pass reads rows beyond the ones it writes: every row first.
    fillFrameRows(frame, 0, frame.height);
    Pipeline pipeline(passes, frame, reach);
    // A seat for each pass: makeBandGrid cuts bands of 16 rows, so runInBands hands out as
    // many helpers as there are passes less one, one a worker at most.
    const int seats = static_cast<int>(passes.size());
    runInBands(pipeline, TiledFrame{.width = frame.width, .height = seats * 16});
}

} // namespace allplugins

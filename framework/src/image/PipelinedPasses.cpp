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
    Pipeline(const std::vector<ImageEffect*>& passes, const TiledFrame& frame, int reach, const PassesLeader* leader,
             const PassesFollower* follower)
        : m_Passes(passes), m_Frame(frame), m_Reach(std::max(reach, 0)), m_Leader(leader), m_Follower(follower),
          m_Done(std::make_unique<std::atomic<int>[]>(passes.size())),
          m_LeaderDone(std::make_unique<std::atomic<int>[]>(static_cast<std::size_t>(leaderBands())))
    {
        for (std::size_t p = 0; p < passes.size(); ++p)
            m_Done[p].store(0, std::memory_order_relaxed);
        for (int band = 0; band < leaderBands(); ++band)
            m_LeaderDone[static_cast<std::size_t>(band)].store(0, std::memory_order_relaxed);
    }

    // The leader's bands, the passes, then the follower's bands.
    int units() const
    {
        return leaderBands() + static_cast<int>(m_Passes.size()) + (m_Follower ? m_Follower->bands : 0);
    }

    // A band is only a seat: whoever takes one takes the leader's bands not yet taken, in
    // order, then the passes, then the follower's bands, until none is left. Anything is taken
    // only after everything it waits for, by threads already working it, so every wait below
    // ends.
    void apply(EffectRegion&) override
    {
        const int leading = leaderBands();
        const int count = static_cast<int>(m_Passes.size());
        const int all = units();
        for (int unit = m_Next.fetch_add(1); unit < all; unit = m_Next.fetch_add(1)) {
            if (unit < leading) {
                m_Leader->run(unit);
                std::atomic<int>& done = m_LeaderDone[static_cast<std::size_t>(unit)];
                done.store(1, std::memory_order_release);
                done.notify_all();
            } else if (unit < leading + count) {
                runPass(unit - leading);
            } else {
                const int band = unit - leading - count;
                waitForFinal(std::clamp(m_Follower->rowsRead(band), 0, m_Frame.height));
                m_Follower->run(band);
            }
        }
    }

private:
    int leaderBands() const { return m_Leader ? std::max(m_Leader->bands, 0) : 0; }

    // Until the leader's bands have written the frame's first `rows` rows: bands are in the order
    // of their rows, so every band up to the one that reaches them.
    void waitForLeader(int rows)
    {
        if (rows <= 0)
            return;
        for (int band = 0; band < leaderBands(); ++band) {
            if (band > 0 && m_Leader->endRow(band - 1) >= rows)
                return;
            waitFor(m_LeaderDone[static_cast<std::size_t>(band)], 1);
        }
    }

    // Until the frame's first `rows` rows are final: through every pass, or drawn by the leader.
    void waitForFinal(int rows)
    {
        if (!m_Passes.empty())
            waitFor(m_Done[m_Passes.size() - 1], rows);
        else
            waitForLeader(rows);
    }

    void runPass(int p)
    {
        const int height = m_Frame.height;
        for (int row = 0; row < height; row += kRowsAStep) {
            const int end = std::min(row + kRowsAStep, height);
            if (p > 0)
                waitFor(m_Done[static_cast<std::size_t>(p - 1)], std::min(height, end + m_Reach));
            else
                waitForLeader(std::min(height, end + m_Reach));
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
    const PassesLeader* m_Leader;
    const PassesFollower* m_Follower;
    std::unique_ptr<std::atomic<int>[]> m_Done;       // rows finished, pass by pass
    std::unique_ptr<std::atomic<int>[]> m_LeaderDone; // 1 once the leader's band is drawn
    std::atomic<int> m_Next{0};
};

} // namespace

void runPassesPipelined(const std::vector<ImageEffect*>& passes, const TiledFrame& frame, int reach)
{
    if (passes.empty() || frame.height <= 0)
        return;
    runPassesPipelined(passes, frame, reach, nullptr, nullptr);
}

void runPassesPipelined(const std::vector<ImageEffect*>& passes, const TiledFrame& frame, int reach,
                        const PassesLeader* leader, const PassesFollower* follower)
{
    // Each pass reads rows beyond the ones it writes: every row first.
    fillFrameRows(frame, 0, frame.height);
    const std::vector<ImageEffect*> none; // a frame without rows has nothing to pass over
    Pipeline pipeline(frame.height > 0 ? passes : none, frame, reach, leader, follower);
    // A seat for each pass and band: makeBandGrid cuts bands of 16 rows, so runInBands hands
    // out as many helpers as there are seats less one, one a worker at most.
    const int seats = pipeline.units();
    if (seats > 0)
        runInBands(pipeline, TiledFrame{.width = frame.width, .height = seats * 16});
}

} // namespace allplugins

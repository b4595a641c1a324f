// The host's worker pool: tasks handed over one by one reach every worker, whether the
// workers are asleep or still polling for work, and none is lost.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "lxhost/WorkerPool.h"

using namespace lxhost;
using namespace std::chrono_literals;

namespace {
// Waits for ready() up to a bound far beyond any wake-up, so that a lost task fails the
// test instead of hanging it.
template <typename Ready>
bool within(std::chrono::milliseconds bound, Ready ready)
{
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(50us);
    }
    return true;
}
} // namespace

// Each task of a burst holds its worker until every task of the burst has started, so the
// burst finishes only if each of its tasks reached a worker of its own: the first worker
// woken must wake a sleeper for each task still queued, and polling workers must find theirs.
TEST(WorkerPool, ABurstOfTasksReachesEveryWorkerAsleepOrPolling)
{
    constexpr int kWorkers = 4;
    WorkerPool pool(kWorkers);
    struct Case {
        const char* name;
        std::chrono::milliseconds idleBefore; // long enough for every worker to fall asleep, or none
    };
    for (const Case c : {Case{"asleep", 20ms}, Case{"polling", 0ms}, Case{"asleep again", 20ms}}) {
        SCOPED_TRACE(c.name);
        std::this_thread::sleep_for(c.idleBefore);
        std::atomic<int> started{0}, finished{0}, stranded{0};
        for (int i = 0; i < kWorkers; ++i)
            pool.submit([&] {
                started.fetch_add(1);
                if (!within(5000ms, [&] { return started.load() == kWorkers; }))
                    stranded.fetch_add(1);
                finished.fetch_add(1);
            });
        ASSERT_TRUE(within(10000ms, [&] { return finished.load() == kWorkers; }));
        EXPECT_EQ(stranded.load(), 0) << started.load() << " of " << kWorkers << " tasks started together";
    }
}

// Several threads submitting at once, more tasks than workers: every task runs once, and
// stop() runs what is still queued before it returns.
TEST(WorkerPool, TasksFromSeveralThreadsAllRunOnceAndStopDrainsTheQueue)
{
    constexpr int kSubmitters = 3, kTasksEach = 300;
    WorkerPool pool(3);
    std::vector<std::atomic<int>> runs(kSubmitters * kTasksEach);
    std::vector<std::thread> submitters;
    for (int s = 0; s < kSubmitters; ++s)
        submitters.emplace_back([&, s] {
            for (int t = 0; t < kTasksEach; ++t)
                pool.submit([&runs, index = s * kTasksEach + t] { runs[index].fetch_add(1); });
        });
    for (std::thread& t : submitters)
        t.join();
    pool.stop();
    int once = 0;
    for (const std::atomic<int>& r : runs)
        once += r.load() == 1;
    EXPECT_EQ(once, kSubmitters * kTasksEach);
    // After stop() a task runs on the caller's thread.
    std::thread::id ranOn;
    pool.submit([&] { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

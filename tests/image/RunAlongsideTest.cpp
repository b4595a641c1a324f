// Two pieces of work at once: one as a host job, the other on the calling thread.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "FakeService.h"
#include "image/RunAlongside.h"

using allplugins::runAlongside;

// Both run; the job goes to a worker only where the host has more than one; an exception of
// the caller's part leaves once both have run.
TEST(ImageRunAlongside, BothRunAndTheJobIsWaitedFor)
{
    for (const int workers : {1, 2, 8})
        for (const bool throws : {false, true}) {
            SCOPED_TRACE(testing::Message() << workers << " workers" << (throws ? ", the caller's part throws" : ""));
            lxtest::ScopedFakeService service(workers);
            std::atomic<bool> asideDone{false};
            std::thread::id asideThread;
            bool hereRan = false;
            auto run = [&] {
                runAlongside(
                    [&] {
                        asideThread = std::this_thread::get_id();
                        asideDone = true;
                    },
                    [&] {
                        hereRan = true;
                        if (throws)
                            throw std::runtime_error("here");
                    });
            };
            if (throws)
                EXPECT_THROW(run(), std::runtime_error);
            else
                run();
            EXPECT_TRUE(hereRan);
            EXPECT_TRUE(asideDone);
            EXPECT_EQ(service->jobsSubmitted(), workers > 1 ? 1 : 0);
            EXPECT_EQ(asideThread == std::this_thread::get_id(), workers == 1);
        }
}

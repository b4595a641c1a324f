// The face blur loaded by one host after another in one process, as a host that loads its
// plug-ins again or a benchmark of several worker counts does: the library stays mapped
// between the loads (it has drawn with the 2-D layer), and each load must work on the
// workers of its own host, not on those of the host that loaded it first.
#include <gtest/gtest.h>

#include <memory>

#include "RepairSession.h"
#include "lxhost/HostSource.h"

using namespace repairtest;

namespace {
// A frame painted with a ramp, so that the blur has something to draw.
Bgra ramp(int x, int y, int) { return Bgra{uint8_t(x), uint8_t(y), uint8_t(x + y), 255}; }
} // namespace

TEST(BlurFaceHosts, EachLoadWorksOnTheWorkersOfItsOwnHost)
{
    for (const int workers : {1, 4, 3}) {
        SCOPED_TRACE(workers);
        HostEnvironment environment(workers, std::make_shared<HostLog>(nullptr));
        std::unique_ptr<PluginLibrary> library = PluginLibrary::load(LX_BLURFACE_PLUGIN);
        auto clock = std::make_shared<RenderClock>();
        cPtr<HostSource> source(new HostSource(std::make_unique<PaintedClip>(320, 240, 3, ramp), ClipTiming(), clock,
                                               environment.sharedLog()));
        auto session = std::make_unique<EffectSession>(environment, library->identity(), source, clock);
        session->buildPage();
        session->render(1);
        // Its drawing goes to this host's workers in bands, and only where there are some.
        if (workers > 1)
            EXPECT_GT(environment.service().jobsRun(), 0);
        else
            EXPECT_EQ(environment.service().jobsRun(), 0);
        session.reset(); // before the library whose classes it holds
        library.reset();
    }
}

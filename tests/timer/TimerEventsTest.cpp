// The timer's timeline events through lxhost: the counting range named after its length and direction, then the
// hold after the end and the hold before the start, each taking the fade of its side.
#include <string>
#include <vector>

#include "TimerHost.h"

using namespace timertest;
using lxtest::assign;

namespace {

// The "event:" lines of the run, in order.
std::vector<std::string> eventLines(const TimerRun& run)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < run.log.size()) {
        std::size_t end = run.log.find('\n', start);
        if (end == std::string::npos)
            end = run.log.size();
        const std::string line = run.log.substr(start, end - start);
        if (line.rfind("event: ", 0) == 0)
            lines.push_back(line.substr(7));
        start = end + 1;
    }
    return lines;
}

} // namespace

TEST(TimerEvents, RangeAndHoldsInOrderWithTheirFades)
{
    struct Case {
        const char* name;
        std::vector<std::string> settings;
        std::vector<std::string> events; // name, start, end, fade up, fade down
    };
    const Case cases[] = {
        {"counting up, no holds", {"fadeIn=5", "fadeOut=-10"}, {"* 40 frames time UP 10 50 5 10"}},
        {"counting down", {"countdown=true"}, {"* 40 frames time DOWN 10 50 0 0"}},
        // The fade-out moves to the hold after the end, which runs from the frame after the end.
        {"end hold",
         {"holdEndT=true", "holdEndLength=15", "fadeIn=5", "fadeOut=-10"},
         {"* 40 frames time UP 10 50 5 0", "HOLD-----> 51 65 0 10"}},
        // The start hold reaches back from the start; the fade-in moves to it.
        {"both holds",
         {"holdEndT=true", "holdEndLength=15", "holdStartT=true", "holdStartLength=-15", "fadeIn=5", "fadeOut=-10"},
         {"* 40 frames time UP 10 50 0 0", "HOLD-----> 51 65 0 10", "<-----HOLD -5 9 5 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> settings = {assign(timer::kStartTime, "10"), assign(timer::kEndTime, "50")};
        settings.insert(settings.end(), c.settings.begin(), c.settings.end());
        const TimerRun run = renderTimerFrame(settings, 1);
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_EQ(eventLines(run), c.events) << run.log;
    }
}

// Stored frames far beyond an int are held within one: no event turns over to a negative length.
TEST(TimerEvents, HugeFramesDoNotWrapRound)
{
    const TimerRun run = renderTimerFrame(
        {assign(timer::kStartTime, "-3e9"), assign(timer::kEndTime, "3e9"), "holdEndT=true", "holdEndLength=1e10"}, 1);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(eventLines(run), (std::vector<std::string>{"* 4294967295 frames time UP -2147483648 2147483647 0 0",
                                                         "HOLD-----> 2147483647 2147483647 0 0"}))
        << run.log;
}

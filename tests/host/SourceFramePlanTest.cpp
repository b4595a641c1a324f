// The plan of the source frames a render's output frames ask for: the lowest frame each output
// frame or a later one asks for, and the most frames a stream holds at once when it lets go of
// what is below that. The effects are stand-ins that answer as preRender does (the frame itself
// and the frames the effect needs); the expected values are worked out by hand from the rules.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "lxhost/SourceFramePlan.h"

using lxhost::SourceFramePlan;

namespace {

struct Expected {
    std::vector<int> lowestFrom; // for the output frames of the range, in order
    int lowest, highest;         // the widest window held
};

void expectPlan(SourceFramePlan& plan, const SourceFramePlan::Ask& ask, const Expected& e, int from, int keptFrom = 1,
                int readUpTo = 0, int holdThrough = 0)
{
    const SourceFramePlan::Window held = plan.workOut(from, ask, keptFrom, readUpTo, holdThrough);
    for (int n = from; n <= plan.last(); ++n)
        EXPECT_EQ(plan.lowestFrom(n), e.lowestFrom[static_cast<size_t>(n - from)]) << "output frame " << n;
    EXPECT_EQ(plan.lowestFrom(plan.last() + 1), std::numeric_limits<int>::max());
    EXPECT_EQ(held.lowest, e.lowest);
    EXPECT_EQ(held.highest, e.highest);
}

} // namespace

TEST(SourceFramePlan, EachOutputFrameKeepsTheLowestFrameItOrALaterOneAsksFor)
{
    const auto itself = [](int m) { return std::set<int>{m}; };
    const auto reverse = [](int m) { return std::set<int>{m, 10 - m + 1}; };
    // An effect 6 frames behind: the frame before keeps the one it used too, so 8 are held.
    const auto behind = [](int m) { return std::set<int>{m, m - 6}; };
    const auto ahead = [](int m) { return std::set<int>{m, m + 5}; };
    struct Case {
        const char* what;
        int first, last, length;
        SourceFramePlan::Ask ask;
        Expected expected;
    };
    const Case cases[] = {
        // The frame the last output frame used is kept through the next.
        {"the frame itself", 1, 6, 6, itself, {{1, 2, 3, 4, 5, 6}, 1, 2}},
        {"the reverse of 10 frames", 1, 10, 10, reverse, {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, 10}},
        // Output frames 3-5 ask for 3 and 8, 4 and 7, 5 and 6: the frames below 3 are never kept.
        {"frames 3-5 of the reverse", 3, 5, 10, reverse, {{3, 4, 5}, 3, 8}},
        // Frames below 1 are served as frame 1.
        {"6 frames behind", 1, 12, 12, behind, {{1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6}, 1, 8}},
        // Frames past the clip are served as its last: frame 2 holds 1 (the frame before used it) to 7.
        {"5 frames ahead", 1, 8, 8, ahead, {{1, 2, 3, 4, 5, 6, 7, 8}, 1, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SourceFramePlan plan(c.first, c.last, c.length);
        expectPlan(plan, c.ask, c.expected, c.first);
    }
}

TEST(SourceFramePlan, NothingIsLetGoBeforeTheFrameHeldThroughAndAskingAgainStartsFromWhatIsHeld)
{
    const auto itself = [](int m) { return std::set<int>{m}; };
    SourceFramePlan plan(1, 8, 8);
    // Held through frame 5: frames 1-5 are held while frame 5 renders.
    expectPlan(plan, itself, {{1, 2, 3, 4, 5, 6, 7, 8}, 1, 5}, 1, 1, 0, 5);
    // Asked again from frame 6, with frames 1-7 held, for frames that now reach 3 back: frames 3-7.
    const auto lagging = [](int m) { return std::set<int>{m, m - 3}; };
    expectPlan(plan, lagging, {{3, 4, 5}, 3, 7}, 6, 1, 7, 0);
}

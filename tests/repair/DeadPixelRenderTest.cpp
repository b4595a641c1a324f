// The dead-pixel repair's frames, rendered through the stand-in host in 16-bit samples and
// compared with a repair worked out here from the effect's rules.
#include <cmath>
#include <limits>

#include "DeadPixelKeys.h"
#include "DeadPixelPointers.h"
#include "RepairSession.h"
#include "ui/XYControl.h"

using namespace repairtest;
using allplugins::DeadPixelPointer;
using allplugins::GridSet;
using allplugins::kDeadPixelPointers;
using allplugins::xyPadXKey;
using allplugins::xyPadYKey;
using lxtest::assign;

namespace {
const DeadPixelPointer& kRed = kDeadPixelPointers[0];
const DeadPixelPointer& kYellow = kDeadPixelPointers[1];
const DeadPixelPointer& kGreen = kDeadPixelPointers[2];
const DeadPixelPointer& kWhite = kDeadPixelPointers[4];
const DeadPixelPointer& kPink = kDeadPixelPointers[7];

// The settings that turn a pointer on (or off) and place it.
std::vector<std::string> pointerAt(const DeadPixelPointer& pointer, const std::string& x, const std::string& y,
                                   bool on = true)
{
    return {assign(pointer.enableKey, on ? "true" : "false"), assign(xyPadXKey(pointer.name), x),
            assign(xyPadYKey(pointer.name), y)};
}

// The settings that choose grid positions of one half's toggles.
std::vector<std::string> gridPositions(GridSet set, const std::vector<int>& positions)
{
    std::vector<std::string> settings;
    for (int n : positions)
        settings.push_back(assign(allplugins::gridToggleKey(set, n), "true"));
    return settings;
}

constexpr int kWidth = 12;
constexpr int kHeight = 10;

// Samples that differ everywhere and whose sums rarely divide evenly; alpha varies too.
void deepPattern(int x, int y, uint16_t px[4])
{
    px[0] = static_cast<uint16_t>(1000 + 37 * x + 101 * y + (x * y) % 7);
    px[1] = static_cast<uint16_t>(20000 + 53 * x + 29 * y * y);
    px[2] = static_cast<uint16_t>(65000 - 411 * x - 97 * y);
    px[3] = static_cast<uint16_t>(40000 + 13 * x + 3 * y);
}

// A frame as 16-bit samples, for the model.
struct Frame {
    std::vector<uint16_t> s = std::vector<uint16_t>(kWidth * kHeight * 4);
    uint16_t* at(int x, int y) { return &s[(y * kWidth + x) * 4]; }
    static Frame input()
    {
        Frame f;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                deepPattern(x, y, f.at(x, y));
        return f;
    }
};

struct Pointer {
    int x, y;
    std::vector<int> grid; // grid positions 1..15 (not 8) to fill as well
};

bool inside(int x, int y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }

// The repair of one marked pixel: the truncated mean of its in-frame neighbours goes to it
// and to the chosen grid positions (column offset (n - 1) mod 5 - 2, row offset
// (n - 1) div 5 - 1) that lie in the frame; alpha is kept.
void repair(Frame& f, const Pointer& p)
{
    long sum[3] = {0, 0, 0};
    int count = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if ((dx || dy) && inside(p.x + dx, p.y + dy)) {
                for (int c = 0; c < 3; ++c)
                    sum[c] += f.at(p.x + dx, p.y + dy)[c];
                ++count;
            }
    if (count == 0)
        return;
    std::vector<std::pair<int, int>> targets{{p.x, p.y}};
    for (int n : p.grid)
        targets.emplace_back(p.x + (n - 1) % 5 - 2, p.y + (n - 1) / 5 - 1);
    for (auto [x, y] : targets)
        if (inside(x, y))
            for (int c = 0; c < 3; ++c)
                f.at(x, y)[c] = static_cast<uint16_t>(sum[c] / count);
}

class DeadPixelRender : public RepairSession {
protected:
    EffectSession& startRepair(bool withPage = true)
    {
        return start(LX_DEADPIXEL_PLUGIN, clip16(kWidth, kHeight, deepPattern), withPage);
    }
    void expectFrame(const Picture& out, Frame expected)
    {
        ASSERT_TRUE(out.isSixteenBit());
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                uint16_t seen[4];
                out.pixel16(x, y, seen);
                for (int c = 0; c < 4; ++c)
                    ASSERT_EQ(seen[c], expected.at(x, y)[c]) << "pixel " << x << "," << y << " sample " << c;
            }
    }
};
} // namespace

TEST_F(DeadPixelRender, MarkedPixelsAndChosenGridPositionsTakeTheNeighboursMean)
{
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> settings;
        std::vector<Pointer> expected; // in repair order
    };
    const std::vector<int> wholeGrid = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15};
    const Case cases[] = {
        {"top-left corner: three neighbours", {pointerAt(kRed, "0", "0")}, {{0, 0, {}}}},
        {"top-left corner with the whole left grid",
         {pointerAt(kRed, "0", "0"), gridPositions(GridSet::Left, wholeGrid)},
         {{0, 0, wholeGrid}}},
        {"bottom-right corner", {pointerAt(kRed, "11", "9")}, {{11, 9, {}}}},
        {"just left of the frame: the column inside is averaged and filled",
         {pointerAt(kRed, "-1", "5"), gridPositions(GridSet::Left, {9, 10})},
         {{-1, 5, {9, 10}}}},
        {"two pixels outside: nothing", {pointerAt(kRed, "-2", "5"), gridPositions(GridSet::Left, {9, 10})}, {}},
        {"positions truncate toward zero", {pointerAt(kRed, "3.7", "-0.5")}, {{3, 0, {}}}},
        {"left toggles serve A, not E",
         {pointerAt(kRed, "4", "4"), pointerAt(kWhite, "8", "6"), gridPositions(GridSet::Left, {9, 10})},
         {{4, 4, {9, 10}}, {8, 6, {}}}},
        {"right toggles serve E to H",
         {pointerAt(kPink, "8", "6"), gridPositions(GridSet::Right, {2, 14})},
         {{8, 6, {2, 14}}}},
        {"one pixel apart: the second mean includes the first repair",
         {pointerAt(kRed, "4", "4"), pointerAt(kYellow, "5", "4")},
         {{4, 4, {}}, {5, 4, {}}}},
        {"disabled pointers do nothing", {pointerAt(kRed, "4", "4", false)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startRepair();
        for (const std::vector<std::string>& group : c.settings)
            for (const std::string& setting : group)
                set(setting);
        Frame expected = Frame::input();
        for (const Pointer& p : c.expected)
            repair(expected, p);
        expectFrame(session->render(1), expected);
        EXPECT_TRUE(session->renderedSixteenBit());
        session.reset();
    }
}

// Without the page's values every pointer is enabled at (0, 0): the top-left pixel is
// repaired (eight times over, from the same neighbours).
TEST_F(DeadPixelRender, WithoutPageValuesEveryPointerRepairsTheTopLeftPixel)
{
    startRepair(false);
    Frame expected = Frame::input();
    repair(expected, {0, 0, {}});
    expectFrame(session->render(1), expected);
}

// Positions beyond the pads' range, or no number at all, are held at the range's edge
// (8000 pixels out), so they repair nothing.
TEST_F(DeadPixelRender, PositionsBeyondThePadsRangeRepairNothing)
{
    const float positions[] = {1e12f, -1e12f, 8000.5f, std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN()};
    for (float position : positions) {
        SCOPED_TRACE(position);
        startRepair();
        set(kRed.enableKey, "true");
        set(xyPadYKey(kRed.name), "3");
        session->parameters().setFloat(xyPadXKey(kRed.name), position);
        expectFrame(session->render(1), Frame::input());
        session.reset();
    }
}

// The format menu is kept by the host and changes nothing.
TEST_F(DeadPixelRender, EveryFormatChoiceGivesTheSameFrame)
{
    Frame expected = Frame::input();
    repair(expected, {6, 3, {}});
    for (int choice = 0; choice < 4; ++choice) {
        SCOPED_TRACE(choice);
        startRepair();
        for (const std::string& setting : pointerAt(kGreen, "6", "3"))
            set(setting);
        set(allplugins::deadpixel::kFormat, std::to_string(choice));
        expectFrame(session->render(1), expected);
        session.reset();
    }
}

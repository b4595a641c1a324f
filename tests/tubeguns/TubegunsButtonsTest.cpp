// The page's buttons: resets that act only while Control is held, scale nudges that always
// act, and the monitor refresh while Shift is held.
#include <map>
#include <string>
#include <vector>

#include "NarrowText.h"
#include "TubegunsPageFixture.h"

using namespace tubegunstest;
using lxtest::narrow;

namespace {
// Every value a button may write, away from its rest value.
const std::map<std::wstring, float> kDisplaced = {
    {xyPadXKey(tubeguns::kRedPad), -12},   {xyPadYKey(tubeguns::kRedPad), 7},   {xyPadXKey(tubeguns::kGreenPad), 4},
    {xyPadYKey(tubeguns::kGreenPad), -22}, {xyPadXKey(tubeguns::kBluePad), 31}, {xyPadYKey(tubeguns::kBluePad), -3},
    {tubeguns::kScaleRed, 1.004f},         {tubeguns::kScaleBlue, 0.997f},      {tubeguns::kRotateRed, 0.25f},
    {tubeguns::kRotateGreen, -0.5f},       {tubeguns::kRotateBlue, 0.75f},
};

// One button and the exact writes its press must cause. The test compares them as a sequence, so
// the order within a row matters: the row for all turns expects green, then red, then blue.
struct Reset {
    const wchar_t* button;
    std::vector<std::pair<std::wstring, float>> writes; // in the order written
};

// The rest positions: red (-25, 0), green (0, -30), blue (25, 0); scales 1, rotations 0.
const Reset kResets[] = {
    {tubeguns::kResetRed, {{xyPadXKey(tubeguns::kRedPad), -25}, {xyPadYKey(tubeguns::kRedPad), 0}}},
    {tubeguns::kResetGreen, {{xyPadXKey(tubeguns::kGreenPad), 0}, {xyPadYKey(tubeguns::kGreenPad), -30}}},
    {tubeguns::kResetBlue, {{xyPadXKey(tubeguns::kBluePad), 25}, {xyPadYKey(tubeguns::kBluePad), 0}}},
    {tubeguns::kResetAll,
     {{xyPadXKey(tubeguns::kRedPad), -25},
      {xyPadYKey(tubeguns::kRedPad), 0},
      {xyPadXKey(tubeguns::kGreenPad), 0},
      {xyPadYKey(tubeguns::kGreenPad), -30},
      {xyPadXKey(tubeguns::kBluePad), 25},
      {xyPadYKey(tubeguns::kBluePad), 0},
      {tubeguns::kScaleRed, 1},
      {tubeguns::kScaleBlue, 1}}},
    {tubeguns::kResetAllTurns, {{tubeguns::kRotateGreen, 0}, {tubeguns::kRotateRed, 0}, {tubeguns::kRotateBlue, 0}}},
    {tubeguns::kResetRedTurn, {{tubeguns::kRotateRed, 0}}},
    {tubeguns::kResetGreenTurn, {{tubeguns::kRotateGreen, 0}}},
    {tubeguns::kResetBlueTurn, {{tubeguns::kRotateBlue, 0}}},
};

// Each test starts on an attached page with every value in kDisplaced off its rest position, so a
// reset that acts, or acts on the wrong key, shows up as a changed value.
class TubegunsButtons : public TubegunsPage {
protected:
    void SetUp() override
    {
        attachAll();
        displace();
    }
    // Also called between presses to undo what the last reset wrote. Clearing the write record and
    // the refresh count comes last, so that what a test reads afterwards stems from its own
    // presses and not from this preparation.
    void displace()
    {
        for (const auto& [key, value] : kDisplaced)
            params->putFloat(key, value);
        params->clearWrites();
        monitor->refreshes = 0;
    }
};
} // namespace

TEST_F(TubegunsButtons, ResetsWithoutControlChangeNothing)
{
    // Shift is held rather than no key at all, which also shows that another modifier does not
    // unlock the resets.
    keyboard.hold(lxos::eKey::Shift);
    for (const Reset& reset : kResets) {
        ui->onParamChange(reset.button);
        EXPECT_TRUE(params->writes().empty()) << narrow(reset.button);
    }
    // The fallback -99 is not among the displaced values, so a key that has gone missing fails
    // here instead of passing by chance.
    for (const auto& [key, value] : kDisplaced)
        EXPECT_EQ(params->getFloat(key, -99), value) << narrow(key);
}

TEST_F(TubegunsButtons, ResetsWithControlWriteTheirRestValuesOnly)
{
    keyboard.hold(lxos::eKey::Control);
    for (const Reset& reset : kResets) {
        SCOPED_TRACE(narrow(reset.button));
        // Without this, later rows would start from values that earlier rows had already put to
        // rest, and a write to the wrong key could go unseen.
        displace();
        ui->onParamChange(reset.button);

        std::vector<std::wstring> expectedWrites;
        // Starts from the displaced values and overlays this row's writes. For the red reset, x
        // goes from -12 to -25 and y from 7 to 0, while the other nine entries must keep their
        // displaced values.
        std::map<std::wstring, float> expectedValues = kDisplaced;
        for (const auto& [key, value] : reset.writes) {
            expectedWrites.push_back(L"setFloat " + key);
            expectedValues[key] = value;
        }
        // Comparing the whole list catches extra, missing, repeated and reordered writes, which
        // the final values alone would not reveal.
        EXPECT_EQ(params->writes(), expectedWrites);
        for (const auto& [key, value] : expectedValues)
            EXPECT_EQ(params->getFloat(key, -99), value) << narrow(key);
    }
}

TEST_F(TubegunsButtons, NudgesStepTheScalesWhateverKeysAreHeld)
{
    struct Nudge {
        const wchar_t* button;
        const wchar_t* scale;
        float from, to;
    };
    const Nudge nudges[] = {
        {tubeguns::kRedScaleUp, tubeguns::kScaleRed, 1.0f, 1.0001f},
        {tubeguns::kRedScaleDown, tubeguns::kScaleRed, 1.0f, 0.9999f},
        {tubeguns::kBlueScaleUp, tubeguns::kScaleBlue, 1.0f, 1.0001f},
        {tubeguns::kBlueScaleDown, tubeguns::kScaleBlue, 1.0f, 0.9999f},
        // No limit: a nudge may leave the slider's range of 0.99 to 1.01.
        {tubeguns::kRedScaleUp, tubeguns::kScaleRed, 1.01f, 1.0101f},
        {tubeguns::kBlueScaleDown, tubeguns::kScaleBlue, 0.99f, 0.9899f},
    };
    // The round without Control has to come first: the key is never released in this test, so it
    // stays down once held.
    for (bool control : {false, true}) {
        if (control)
            keyboard.hold(lxos::eKey::Control);
        for (const Nudge& n : nudges) {
            SCOPED_TRACE(narrow(n.button) + (control ? " with Control" : ""));
            // Each nudge gets its own starting value, so the cases do not build on each other. The
            // record is cleared after this put, leaving the nudge's single write to compare.
            params->putFloat(n.scale, n.from);
            params->clearWrites();
            ui->onParamChange(n.button);
            EXPECT_EQ(params->writes(), std::vector<std::wstring>{std::wstring(L"setFloat ") + n.scale});
            // The tolerance is a hundredth of the 0.0001 step: wide enough for float rounding, yet
            // a missing or doubled step still fails.
            EXPECT_NEAR(params->getFloat(n.scale, -99), n.to, 1e-6);
        }
    }
}

TEST_F(TubegunsButtons, TenNudgesFromOneGiveOnePointZeroZeroOne)
{
    // Replaces the displaced 1.004, so that ten steps of 0.0001 end at 1.001. The wider tolerance
    // below leaves room for rounding that adds up over ten float additions.
    params->putFloat(tubeguns::kScaleRed, 1.0f);
    for (int i = 0; i < 10; ++i)
        ui->onParamChange(tubeguns::kRedScaleUp);
    EXPECT_NEAR(params->getFloat(tubeguns::kScaleRed, -99), 1.001f, 2e-6);
    EXPECT_EQ(params->getFloat(tubeguns::kScaleBlue, -99), kDisplaced.at(tubeguns::kScaleBlue));
}

TEST_F(TubegunsButtons, ShiftAddsAMonitorRefreshToAnyChange)
{
    // The page base refreshes the monitor on every change; Shift asks for one more.
    for (const std::wstring& key : std::vector<std::wstring>{tubeguns::kRedScaleUp, tubeguns::kResetRed,
                                                             xyPadXKey(tubeguns::kRedPad), L"anything"}) {
        SCOPED_TRACE(narrow(key));
        // The count is set to zero before each press, so 1 and 2 are totals for a single change.
        // The red reset counts too, although without Control it writes nothing, and so does a key
        // that belongs to no button.
        monitor->refreshes = 0;
        ui->onParamChange(key);
        EXPECT_EQ(monitor->refreshes, 1);

        keyboard.hold(lxos::eKey::Shift);
        monitor->refreshes = 0;
        ui->onParamChange(key);
        EXPECT_EQ(monitor->refreshes, 2);
        // Released so that the next key's first press is again made without Shift.
        keyboard.release(lxos::eKey::Shift);
    }
}

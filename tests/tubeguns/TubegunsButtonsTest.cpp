// The page's buttons: resets that act only while Control is held, scale nudges that always
// act, and the monitor refresh while Shift is held.
#include <map>
#include <string>
#include <vector>

#include "TubegunsPageFixture.h"

using namespace tubegunstest;

namespace {
// Every value a button may write, away from its rest value.
const std::map<std::wstring, float> kDisplaced = {
    {L"red.x", -12}, {L"red.y", 7},       {L"green.x", 4},     {L"green.y", -22},   {L"blue.x", 31},
    {L"blue.y", -3}, {L"zoomR", 1.004f}, {L"zoomB", 0.997f}, {L"RotateR", 0.25f}, {L"RotateG", -0.5f},
    {L"RotateB", 0.75f},
};

struct Reset {
    const wchar_t* button;
    std::vector<std::pair<std::wstring, float>> writes; // in the order written
};

// The rest positions: red (-25, 0), green (0, -30), blue (25, 0); scales 1, rotations 0.
const Reset kResets[] = {
    {L"RReset", {{L"red.x", -25}, {L"red.y", 0}}},
    {L"GReset", {{L"green.x", 0}, {L"green.y", -30}}},
    {L"BReset", {{L"blue.x", 25}, {L"blue.y", 0}}},
    {L"resetAll",
     {{L"red.x", -25},
      {L"red.y", 0},
      {L"green.x", 0},
      {L"green.y", -30},
      {L"blue.x", 25},
      {L"blue.y", 0},
      {L"zoomR", 1},
      {L"zoomB", 1}}},
    {L"resetAllRot", {{L"RotateG", 0}, {L"RotateR", 0}, {L"RotateB", 0}}},
    {L"RResetRot", {{L"RotateR", 0}}},
    {L"GResetRot", {{L"RotateG", 0}}},
    {L"BResetRot", {{L"RotateB", 0}}},
};

std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

class TubegunsButtons : public TubegunsPage {
protected:
    void SetUp() override
    {
        attachAll();
        displace();
    }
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
    keyboard.hold(lxos::eKey::Shift);
    for (const Reset& reset : kResets) {
        ui->onParamChange(reset.button);
        EXPECT_TRUE(params->writes().empty()) << narrow(reset.button);
    }
    for (const auto& [key, value] : kDisplaced)
        EXPECT_EQ(params->getFloat(key, -99), value) << narrow(key);
}

TEST_F(TubegunsButtons, ResetsWithControlWriteTheirRestValuesOnly)
{
    keyboard.hold(lxos::eKey::Control);
    for (const Reset& reset : kResets) {
        SCOPED_TRACE(narrow(reset.button));
        displace();
        ui->onParamChange(reset.button);

        std::vector<std::wstring> expectedWrites;
        std::map<std::wstring, float> expectedValues = kDisplaced;
        for (const auto& [key, value] : reset.writes) {
            expectedWrites.push_back(L"setFloat " + key);
            expectedValues[key] = value;
        }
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
        {L"R+", L"zoomR", 1.0f, 1.0001f},
        {L"R-", L"zoomR", 1.0f, 0.9999f},
        {L"B+", L"zoomB", 1.0f, 1.0001f},
        {L"B-", L"zoomB", 1.0f, 0.9999f},
        // No limit: a nudge may leave the slider's range of 0.99 to 1.01.
        {L"R+", L"zoomR", 1.01f, 1.0101f},
        {L"B-", L"zoomB", 0.99f, 0.9899f},
    };
    for (bool control : {false, true}) {
        if (control)
            keyboard.hold(lxos::eKey::Control);
        for (const Nudge& n : nudges) {
            SCOPED_TRACE(narrow(n.button) + (control ? " with Control" : ""));
            params->putFloat(n.scale, n.from);
            params->clearWrites();
            ui->onParamChange(n.button);
            EXPECT_EQ(params->writes(), std::vector<std::wstring>{std::wstring(L"setFloat ") + n.scale});
            EXPECT_NEAR(params->getFloat(n.scale, -99), n.to, 1e-6);
        }
    }
}

TEST_F(TubegunsButtons, TenNudgesFromOneGiveOnePointZeroZeroOne)
{
    params->putFloat(L"zoomR", 1.0f);
    for (int i = 0; i < 10; ++i)
        ui->onParamChange(L"R+");
    EXPECT_NEAR(params->getFloat(L"zoomR", -99), 1.001f, 2e-6);
    EXPECT_EQ(params->getFloat(L"zoomB", -99), kDisplaced.at(L"zoomB"));
}

TEST_F(TubegunsButtons, ShiftAddsAMonitorRefreshToAnyChange)
{
    // The page base refreshes the monitor on every change; Shift asks for one more.
    for (const wchar_t* key : {L"R+", L"RReset", L"red.x", L"anything"}) {
        SCOPED_TRACE(narrow(key));
        monitor->refreshes = 0;
        ui->onParamChange(key);
        EXPECT_EQ(monitor->refreshes, 1);

        keyboard.hold(lxos::eKey::Shift);
        monitor->refreshes = 0;
        ui->onParamChange(key);
        EXPECT_EQ(monitor->refreshes, 2);
        keyboard.release(lxos::eKey::Shift);
    }
}

// The settings-page base: host options, shared data, page rebuilds, pad selection by
// hover and drag, parameter-change routing, widget events and the overlay redraw.
#include <algorithm>
#include <ostream>

#include "UiTestHarness.h"
#include "shared/LXSharedData.h"
#include "ui/ClipControl.h"
#include "ui/ToggleControl.h"

namespace lxtest {
namespace {

using allplugins::XYControl;

// A generic control that notes what reaches it.
class NotingControl : public allplugins::GenericControl {
public:
    explicit NotingControl(const std::wstring& name) : GenericControl(name, 0.0f, 0.0f) {}
    void create(cPtr<tplugin::iUiBuilder> builder, int, int, const std::wstring&) override
    {
        builder->addBox(m_Name, rect(), cColour(0.0f, 0.0f, 0.0f));
    }
    void onParamChange(const std::wstring& key) override { events.push_back(L"param " + key); }
    void onMouseMove(float, float) override { events.push_back(L"move"); }
    void onWidgetEvent(cPtr<tplugin::iWidget>, int value) override
    {
        events.push_back(L"event " + std::to_wstring(value));
    }
    std::vector<std::wstring> events;
};

// Keeps the entries that start with "setBool " in their original order, so a comparison still
// checks the order of the writes. rfind with a start of 0 can match at position 0 and nowhere
// else, which makes it a prefix test.
std::vector<std::wstring> boolWritesOnly(const std::vector<std::wstring>& writes)
{
    std::vector<std::wstring> found;
    for (const std::wstring& w : writes)
        if (w.rfind(L"setBool ", 0) == 0)
            found.push_back(w);
    return found;
}

using SettingsPageBase = UiFixture;

TEST_F(SettingsPageBase, WithoutMonitorKeepsParametersButSetsNoOptionsAndCreatesNothing)
{
    ui->attachInput(context);
    ui->onSetSettings(params);
    EXPECT_EQ(ui->m_Params.get(), params.get());
    EXPECT_TRUE(params->writes().empty());

    // No page builder: the control is not created and the caller keeps it.
    auto* control = new NotingControl(L"box");
    ui->attachGenericControl(control);
    EXPECT_TRUE(ui->m_GenericControls.empty());
    delete control;
}

TEST_F(SettingsPageBase, WithMonitorSetsBothHostOptionsInOrder)
{
    attachAll();
    ASSERT_EQ(params->writes().size(), 2u);
    EXPECT_EQ(params->writes()[0], L"setBool ForceSingleRenderProcess");
    EXPECT_EQ(params->writes()[1], L"setBool ResultHasKey");
    EXPECT_TRUE(params->getBool(L"ForceSingleRenderProcess", false));
    EXPECT_TRUE(params->getBool(L"ResultHasKey", false));
}

TEST_F(SettingsPageBase, PageBuildResetsClipNamesSoEachBuildRegistersItsClipsOnce)
{
    ui->build = [](TestUI& page) {
        allplugins::ClipControl* clip = page.addClipControl(L"matte", 1.0f, 2.0f, 6, 1);
        clip->m_Page = L"Page1W";
        page.attachClipControl(clip);
    };
    attachAll();
    // attachAll has already built the page once, so this second settings call is a rebuild. One
    // "matte" must be left, so the names of the first build have to be gone before the clips
    // register again.
    ui->onSetSettings(params);
    allplugins::LXSharedData* shared = allplugins::existingModuleSharedData();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->getClipNames(), (allplugins::StringList{L"matte"}));
}

TEST_F(SettingsPageBase, RebuiltPageKeepsOnlyTheControlsOfTheNewBuild)
{
    ui->build = [](TestUI& page) {
        page.addXYControl(L"a", 0.0f, 1.0f, 10, 4, 0, false, false, new allplugins::XYControlRenderer());
        page.attachXYControl(&page.m_XYControls.back());
        page.attachClipControl(page.addClipControl(L"clip", 0.0f, 2.0f, 5, 1));
        page.addMeasureAndBorders();
        auto* toggle = new allplugins::ToggleControl(L"hq", 0.0f, 3.0f, false);
        page.attachGenericControl(toggle);
    };
    builder().putWidget(L"MeasureMe", 800, 800);
    attachAll();
    ui->onSetSettings(params);

    EXPECT_EQ(ui->m_XYControls.size(), 1u);
    EXPECT_EQ(ui->m_ClipControls.size(), 1u);
    EXPECT_EQ(ui->m_ImageControls.size(), 6u); // the measure and five border pieces
    EXPECT_EQ(ui->m_Pictures.size(), 5u);
    EXPECT_EQ(ui->m_GenericControls.size(), 1u);

    // A click on the rebuilt toggle flips it once (two copies would flip it back).
    ui->onWidgetPress(L"hq", 0);
    ui->onWidgetRelease(L"hq", 0);
    EXPECT_TRUE(params->getBool(L"hq", false));
    EXPECT_EQ(KeyboardAndBeep::beeps(), 1);
}

// Two pads from a first build; the page is then built again.
struct RebuildSelectionCase {
    bool firstSelected;
    bool secondSelected;
    bool expectFirst;
    bool expectSecond;
    // Used by the test framework to print a case. Naming one pad is enough, because in the listed
    // cases expectFirst and expectSecond are opposites; the first case prints as "marked 01
    // selects second".
    friend std::ostream& operator<<(std::ostream& out, const RebuildSelectionCase& c)
    {
        return out << "marked " << c.firstSelected << c.secondSelected << " selects "
                   << (c.expectFirst ? "first" : "second");
    }
};

class RebuildSelection : public UiFixture, public ::testing::WithParamInterface<RebuildSelectionCase> {};

TEST_P(RebuildSelection, MakesExactlyOnePadTheSelectedOne)
{
    const RebuildSelectionCase c = GetParam();
    attachAll();
    // The pads are added by hand and no build function is set, so the settings call below has just
    // these two to settle and creates no new ones. Clearing the writes afterwards leaves that
    // call's own writes to be compared.
    ui->addXYControl(L"first", 0.0f, 0.0f, 10, 4, 0, c.firstSelected, false, nullptr);
    ui->addXYControl(L"second", 0.0f, 1.0f, 10, 4, 0, c.secondSelected, false, nullptr);
    params->clearWrites();

    ui->onSetSettings(params);
    // Both toggle keys are written, also that of the losing pad, so the host cannot keep a stale
    // true.
    EXPECT_EQ(boolWritesOnly(params->writes()),
              (std::vector<std::wstring>{L"setBool ForceSingleRenderProcess", L"setBool ResultHasKey",
                                         L"setBool first.toggle", L"setBool second.toggle"}));
    // The fallback is the opposite of the expected value, so a missing key fails the check instead
    // of passing by accident: with expectFirst false, an absent key would read as true.
    EXPECT_EQ(params->getBool(L"first.toggle", !c.expectFirst), c.expectFirst);
    EXPECT_EQ(params->getBool(L"second.toggle", !c.expectSecond), c.expectSecond);
}

// A single mark is respected. With no mark the first pad is chosen, and with two marks the earlier
// pad wins, so a page with pads does not end up with none or two selected.
INSTANTIATE_TEST_SUITE_P(Cases, RebuildSelection,
                         ::testing::Values(RebuildSelectionCase{false, true, false, true},
                                           RebuildSelectionCase{false, false, true, false},
                                           RebuildSelectionCase{true, true, true, false}));

TEST_F(SettingsPageBase, RebuiltPadsFollowTheSelectionHeldByTheHost)
{
    ui->build = [](TestUI& page) {
        // Pad "a" is marked as selected on both builds, so the mark alone would select it again.
        // For "b" to stay selected, the rebuild must let the toggle value held by the host
        // override the mark.
        page.attachXYControl(page.addXYControl(L"a", 0.0f, 0.0f, 10, 4, 0, true, false, nullptr));
        page.attachXYControl(page.addXYControl(L"b", 0.0f, 1.0f, 10, 4, 0, false, false, nullptr));
    };
    attachAll();
    ui->onSetSettings(params);
    ui->selectXYControl(L"b.toggle"); // the user picked the second pad
    ui->onSetSettings(params);

    ASSERT_EQ(ui->m_XYControls.size(), 2u);
    EXPECT_FALSE(ui->m_XYControls.front().m_Selected);
    EXPECT_TRUE(ui->m_XYControls.back().m_Selected);
    EXPECT_FALSE(params->getBool(L"a.toggle", true));
    EXPECT_TRUE(params->getBool(L"b.toggle", false));
}

class PadFixture : public UiFixture {
protected:
    // Two pads of radius 10 at (100, 100) and (105, 100): they overlap.
    void SetUp() override
    {
        ui->build = [](TestUI& page) {
            for (const wchar_t* name : {L"near", L"far"})
                page.attachXYControl(page.addXYControl(name, 0.0f, 0.0f, 10, 4, 0, false, false, nullptr));
        };
        // The pads are created at column 0, row 0; their positions come from these host values
        // when they are attached, so the values must be stored before attachAll.
        params->putFloat(L"near.x", 100.0f);
        params->putFloat(L"near.y", 100.0f);
        params->putFloat(L"far.x", 105.0f);
        params->putFloat(L"far.y", 100.0f);
        attachAll();
        params->clearWrites();
    }
    // Pads are counted from 0 in the order they were added. The index is not checked, and the
    // reference must not be kept across a page build, which replaces the pads.
    XYControl& pad(int index) { return *std::next(ui->m_XYControls.begin(), index); }
};

TEST_F(PadFixture, HoverOverOverlappingPadsSelectsTheOneAddedFirst)
{
    // The pointer is 3 pixels from "near" and 2 from "far", so both are hit and "far" is closer.
    // The order of adding decides, not the distance.
    ui->onMouseMove(103.0f, 100.0f);
    EXPECT_TRUE(pad(0).m_Selected);
    EXPECT_FALSE(pad(1).m_Selected);
    EXPECT_TRUE(params->getBool(L"near.toggle", false));
    EXPECT_FALSE(params->getBool(L"far.toggle", true));

    // Off both pads: every toggle key goes false.
    ui->onMouseMove(300.0f, 300.0f);
    EXPECT_FALSE(pad(0).m_Selected);
    EXPECT_FALSE(params->getBool(L"near.toggle", true));
    EXPECT_FALSE(params->getBool(L"far.toggle", true));
}

TEST_F(PadFixture, DragMovesOnlyTheSelectedPadAndReportsXThenY)
{
    // At x 114 the pointer is 14 from "near" and 9 from "far", with a radius of 10. The hover must
    // come before the button press, because a drag moves the pad that is already selected.
    ui->onMouseMove(114.0f, 100.0f); // only "far" is within reach
    ASSERT_TRUE(pad(1).m_Selected);
    ui->onMouseDown(tplugin::cPoint{114.0f, 100.0f});
    params->clearWrites();
    ui->changes.clear();

    // Passing over "near" while dragging leaves it alone.
    ui->onMouseMove(100.7f, 99.9f);
    // The pointer is now well inside "near", where a plain hover would select it. No toggle key
    // may appear among the writes, so the selection is not looked at again while the button is
    // held.
    EXPECT_EQ(params->writes(), (std::vector<std::wstring>{L"setFloat far.x", L"setFloat far.y"}));
    EXPECT_EQ(ui->changes, (std::vector<std::wstring>{L"far.x", L"far.y"}));
    EXPECT_FLOAT_EQ(params->getFloat(L"far.x", 0.0f), 100.0f); // truncated toward zero
    EXPECT_FLOAT_EQ(params->getFloat(L"far.y", 0.0f), 99.0f);
    EXPECT_TRUE(pad(1).m_Selected);
    EXPECT_TRUE(pad(1).m_Dragging);
    EXPECT_FALSE(pad(0).m_Selected);
    EXPECT_FLOAT_EQ(pad(0).m_X, 100.0f);

    // Leaving the monitor ends the drag: the next move hovers again.
    ui->onMouseLeave();
    EXPECT_FALSE(ui->m_MouseDown);
    // After the drag "far" is at (100, 99), one pixel from this point, and "near" is right on it.
    // Both are hit, so the first pad is selected; a drag still running would have kept "far".
    ui->onMouseMove(100.0f, 100.0f);
    EXPECT_TRUE(pad(0).m_Selected);
}

TEST_F(PadFixture, ParameterChangeRereadsOnlyThePadOfThatKeyAndLeaveRereadsAll)
{
    // The values change in the host without the page being told, so the pads keep 100 and 105
    // until a notification or a mouse leave makes them read again.
    params->putFloat(L"near.x", 40.0f);
    params->putFloat(L"far.x", 50.0f);
    const int refreshes = monitor->refreshes;
    ui->onParamChange(L"near.x");
    EXPECT_FLOAT_EQ(pad(0).m_X, 40.0f);
    EXPECT_FLOAT_EQ(pad(1).m_X, 105.0f);
    EXPECT_EQ(monitor->refreshes, refreshes + 1);

    ui->onMouseLeave();
    EXPECT_FLOAT_EQ(pad(1).m_X, 50.0f);
}

TEST_F(PadFixture, ToggleKeyChangeSelectsThatPad)
{
    // The test stores no value under this key first: the notification by itself makes the pad the
    // selected one.
    ui->onParamChange(L"far.toggle");
    EXPECT_FALSE(pad(0).m_Selected);
    EXPECT_TRUE(pad(1).m_Selected);
    // A key that is no pad's toggle changes no selection.
    ui->onParamChange(L"other");
    EXPECT_TRUE(pad(1).m_Selected);
}

TEST_F(UiFixture, MouseMoveBeforeAnInputDoesNothingAtAll)
{
    ui->attachMonitor(monitor);
    ui->onSetSettings(params);
    auto* control = new NotingControl(L"box");
    ui->attachGenericControl(control);
    params->clearWrites();
    const size_t overlayCalls = overlay().calls.size();

    ui->onMouseMove(10.0f, 10.0f);
    EXPECT_TRUE(control->events.empty());
    EXPECT_TRUE(params->writes().empty());
    EXPECT_EQ(overlay().calls.size(), overlayCalls);
}

TEST_F(UiFixture, WidgetEventsReachOnlyTheControlOfThatName)
{
    NotingControl* control = nullptr;
    ui->build = [&control](TestUI& page) {
        control = new NotingControl(L"box");
        page.attachGenericControl(control);
    };
    attachAll();
    ui->onWidgetEvent(L"nobody", 5);
    EXPECT_TRUE(control->events.empty());
    ui->onWidgetEvent(L"box", 7);
    EXPECT_EQ(control->events, (std::vector<std::wstring>{L"event 7"}));
    // Parameter changes are not matched by name as widget events are: "gain" is not this control's
    // name and still reaches it.
    ui->onParamChange(L"gain");
    EXPECT_EQ(control->events.back(), L"param gain");
}

TEST_F(UiFixture, InputSetsThePageSizeAndTheSharedInputFormat)
{
    info->setSize(1920, 1080);
    ui->attachInput(context);
    EXPECT_EQ(ui->m_PageWidth, 1920);
    EXPECT_EQ(ui->m_PageHeight, 1080);
    int width = 0, height = 0;
    ASSERT_NE(allplugins::existingModuleSharedData(), nullptr);
    allplugins::existingModuleSharedData()->getInputImageSize(width, height);
    EXPECT_EQ(width, 1920);
    EXPECT_EQ(height, 1080);
}

TEST_F(UiFixture, OverlayRedrawDrawsMarkersThenTheWidgetHookThenShowsIt)
{
    ui->build = [](TestUI& page) {
        page.attachXYControl(page.addXYControl(L"p", 0.0f, 0.0f, 10, 4, 0, false, false, nullptr));
    };
    params->putFloat(L"p.x", 30.0f);
    params->putFloat(L"p.y", 20.0f);
    attachAll();
    overlay().calls.clear();
    ui->onRedraw();

    std::vector<std::string> ops;
    for (const WidgetCall& call : overlay().calls)
        ops.push_back(call.op);
    // The two lines are the strokes of the base cross, used because the pad has no renderer of its
    // own. The text comes from drawOverlayWidget, which places the hook after the markers and
    // before the update that shows the overlay.
    EXPECT_EQ(ops, (std::vector<std::string>{"clear", "line", "line", "text", "update"}));
    ASSERT_EQ(ui->graphicsHook.size(), 1u);
    EXPECT_EQ(ui->graphicsHook[0], (std::vector<int>{1, 64, 36}));

    // Without an overlay picture the graphics hook is not reached.
    overlay().withImage = false;
    ui->onRedraw();
    EXPECT_EQ(ui->graphicsHook.size(), 1u);
}

} // namespace
} // namespace lxtest

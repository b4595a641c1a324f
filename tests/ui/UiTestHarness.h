#pragma once
// A user-interface object built on the settings-page base, and a fixture that attaches it
// to a recording page host: an input clip, a monitor with a page builder and an overlay,
// and a parameter set.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakePageHost.h"
#include "FakeParameterSet.h"
#include "FakeRenderHost.h"
#include "FakeService.h"
#include "lxos/KeyState.h"
#include "ui/LXBasePluginUI.h"

namespace lxtest {

class TestUI : public allplugins::LXBasePluginUI {
public:
    cPtr<tplugin::iClassInfo> getClassInfo() override { return cPtr<tplugin::iClassInfo>(); }
    torvane::cGuid getClassGuid() override { return torvane::cGuid(); }
    torvane::cGuid getRenderClassGuid() override { return torvane::cGuid(); }
    std::wstring getModuleText() override { return moduleText; }

    // Runs the page build of a test after the base part, when a page can be built.
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override
    {
        LXBasePluginUI::onSetSettings(parameters);
        if (build && pageBuilder())
            build(*this);
    }
    void onParamChange(const std::wstring& key) override
    {
        changes.push_back(key);
        LXBasePluginUI::onParamChange(key);
    }
    void drawOverlayWidget(cPtr<tplugin::iWidget> overlay) override
    {
        if (overlay && hookDrawsText)
            overlay->drawText(0, 0, 0, 0, L"widget hook");
    }
    void drawOverlayGraphics(lx2d::Graphics* graphics, int width, int height) override
    {
        graphicsHook.push_back({graphics != nullptr ? 1 : 0, width, height});
    }

    using LXBasePluginUI::m_ClipControls;
    using LXBasePluginUI::m_GenericControls;
    using LXBasePluginUI::m_ImageControls;
    using LXBasePluginUI::m_MouseDown;
    using LXBasePluginUI::m_PageHeight;
    using LXBasePluginUI::m_PageWidth;
    using LXBasePluginUI::m_Params;
    using LXBasePluginUI::m_Pictures;
    using LXBasePluginUI::m_XYControls;
    using LXBasePluginUI::pageBuilder;

    std::wstring moduleText = L"/opt/lx/plugins/";
    // The widget hook marks its place among the overlay calls with a text.
    bool hookDrawsText = true;
    std::function<void(TestUI&)> build;
    std::vector<std::wstring> changes;
    std::vector<std::vector<int>> graphicsHook;
};

// Keys the test holds down, and beeps heard, through the process-wide hooks.
struct KeyboardAndBeep {
    static std::set<lxos::eKey>& held()
    {
        static std::set<lxos::eKey> keys;
        return keys;
    }
    static int& beeps()
    {
        static int count = 0;
        return count;
    }
    static bool isDown(lxos::eKey key) { return held().count(key) > 0; }
    static void beep() { ++beeps(); }

    KeyboardAndBeep()
    {
        held().clear();
        beeps() = 0;
        lxos::setKeyStateHook(&isDown);
        lxos::setBeepHook(&beep);
    }
    ~KeyboardAndBeep()
    {
        lxos::setKeyStateHook(nullptr);
        lxos::setBeepHook(nullptr);
        held().clear();
    }
};

class UiFixture : public ::testing::Test {
protected:
    UiFixture()
        : info(new FakeFormatInfo()), source(new FakeSource(nullptr, info)), context(new FakeContext(source)),
          monitor(new FakeMonitor()), params(new FakeParameterSet()), ui(new TestUI())
    {
        allplugins::gridUnitWidth = 20;
        allplugins::gridUnitHeight = 20;
        info->setSize(640, 360);
    }
    ~UiFixture() override
    {
        allplugins::gridUnitWidth = 20;
        allplugins::gridUnitHeight = 20;
    }

    // The host's order: input, monitor, then the page.
    void attachAll()
    {
        ui->attachInput(context);
        ui->attachMonitor(monitor);
        ui->onSetSettings(params);
    }
    RecordingPageBuilder& builder() { return *monitor->builder; }
    RecordingWidget& overlay() { return *monitor->overlay; }

    ScopedFakeService service;
    KeyboardAndBeep keyboard;
    cPtr<FakeFormatInfo> info;
    cPtr<FakeSource> source;
    cPtr<FakeContext> context;
    cPtr<FakeMonitor> monitor;
    cPtr<FakeParameterSet> params;
    cPtr<TestUI> ui;
};

} // namespace lxtest

#pragma once
// The tube-gun user-interface object on the recording page host: an input of 640 x 360,
// a monitor with a page builder and an overlay, a parameter set, and keys the test holds.
#include <set>

#include <gtest/gtest.h>

#include "FakePageHost.h"
#include "FakeParameterSet.h"
#include "FakeRenderHost.h"
#include "FakeService.h"
#include "TubegunsUI.h"
#include "lxos/KeyState.h"

namespace tubegunstest {
using namespace lxtest;
using torvane::cPtr;

struct HeldKeys {
    static std::set<lxos::eKey>& keys()
    {
        static std::set<lxos::eKey> held;
        return held;
    }
    static bool isDown(lxos::eKey key) { return keys().count(key) > 0; }

    HeldKeys()
    {
        keys().clear();
        lxos::setKeyStateHook(&isDown);
    }
    ~HeldKeys()
    {
        lxos::setKeyStateHook(nullptr);
        keys().clear();
    }
    void hold(lxos::eKey key) { keys().insert(key); }
    void release(lxos::eKey key) { keys().erase(key); }
};

class TubegunsPage : public ::testing::Test {
protected:
    TubegunsPage()
        : info(new FakeFormatInfo()), source(new FakeSource(nullptr, info)), context(new FakeContext(source)),
          monitor(new FakeMonitor()), params(new FakeParameterSet()), ui(new allplugins::cTubegunsUI())
    {
        info->setSize(640, 360);
    }

    // The host's order: input, monitor, then the page.
    void buildPage()
    {
        ui->attachInput(context);
        ui->attachMonitor(monitor);
        ui->onSetSettings(params);
    }
    RecordingPageBuilder& builder() { return *monitor->builder; }
    RecordingWidget& overlay() { return *monitor->overlay; }

    ScopedFakeService service;
    HeldKeys keys;
    cPtr<FakeFormatInfo> info;
    cPtr<FakeSource> source;
    cPtr<FakeContext> context;
    cPtr<FakeMonitor> monitor;
    cPtr<FakeParameterSet> params;
    cPtr<allplugins::cTubegunsUI> ui;
};

} // namespace tubegunstest

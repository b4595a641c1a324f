#pragma once
// A fixture around one user-interface object on the recording page host: an input clip of
// 640 x 360, a monitor with a page builder and an overlay, a parameter set, the host
// service, and keys the test holds.
#include <gtest/gtest.h>

#include <vector>

#include "FakePageHost.h"
#include "FakeParameterSet.h"
#include "FakeRenderHost.h"
#include "FakeService.h"
#include "KeyboardAndBeep.h"

namespace lxtest {

template <class UI>
class PageHostFixture : public ::testing::Test {
protected:
    PageHostFixture()
        : info(new FakeFormatInfo()), source(new FakeSource(nullptr, info)), context(new FakeContext(source)),
          monitor(new FakeMonitor()), params(new FakeParameterSet()), ui(new UI())
    {
        info->setSize(640, 360);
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

    // The overlay calls of one redraw between its clear and its update: the pad markers.
    std::vector<WidgetCall> markersOfRedraw()
    {
        overlay().calls.clear();
        ui->onRedraw();
        std::vector<WidgetCall> markers;
        bool inside = false;
        for (const WidgetCall& call : overlay().calls) {
            if (call.op == "clear")
                inside = true;
            else if (call.op == "update")
                break;
            else if (inside)
                markers.push_back(call);
        }
        return markers;
    }

    ScopedFakeService service;
    KeyboardAndBeep keyboard;
    cPtr<FakeFormatInfo> info;
    cPtr<FakeSource> source;
    cPtr<FakeContext> context;
    cPtr<FakeMonitor> monitor;
    cPtr<FakeParameterSet> params;
    cPtr<UI> ui;
};

} // namespace lxtest

#pragma once
// A plug-in user-interface object that lets every call of the host pass, for test plug-ins
// that need one only to exist or that answer a few calls. It is built on the kit alone, so
// that plug-ins written straight on the kit can take it as well as those on the framework;
// the class's identity (class info, GUIDs, module text) is left to the plug-in.
#include <string>

#include "torvane/cRefCount.h"
#include "tplugin/iTpluginUI.h"

namespace lxtest {

class BarePluginUI : public tplugin::iTpluginUI, public torvane::cRefCount {
public:
    void attachInput(torvane::cPtr<tplugin::iSourceContext>) override {}
    void onSetSettings(torvane::cPtr<tplugin::iParameterSet>) override {}
    void attachMonitor(torvane::cPtr<tplugin::iMonitor>) override {}
    void setCurrentFrame(int) override {}
    void setFrameValue2(int) override {}
    void onParamChange(const std::wstring&) override {}
    void onMouseDown(const tplugin::cPoint&) override {}
    void onMouseUp(int) override {}
    void onMouseMove(float, float) override {}
    void onMonitorEvent(int) override {}
    void onRedraw() override {}
    void onMouseLeave() override {}
};

} // namespace lxtest

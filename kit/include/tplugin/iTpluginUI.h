#pragma once
#include <string>

#include "tplugin/Geometry.h"
#include "tplugin/cTpluginTimeLineEvent.h"
#include "tplugin/iInstance.h"
#include "tplugin/iMonitor.h"
#include "tplugin/iParameterSet.h"
#include "tplugin/iSource.h"

namespace tplugin {

// The user-interface object of an effect: builds its settings page and follows the
// user on the page and the monitor. Called from the host's interface thread only.
class TORVANE_API iTpluginUI : public iInstance {
public:
    ~iTpluginUI() override;
    virtual cGuid getClassGuid() = 0;
    virtual cGuid getRenderClassGuid() = 0;
    virtual std::wstring getModuleText() = 0;
    virtual void attachInput(cPtr<iSourceContext> context) = 0;
    virtual void onSetSettings(cPtr<iParameterSet> parameters) = 0;
    virtual void attachMonitor(cPtr<iMonitor> monitor) = 0;
    virtual void setCurrentFrame(int frame) = 0;
    virtual void setFrameValue2(int value) = 0;
    virtual void onParamChange(const std::wstring& key) = 0;
    virtual void onMouseDown(const cPoint& point) = 0;
    virtual void onMouseUp(int argument) = 0;
    virtual void onMouseMove(float x, float y) = 0; // monitor picture pixels
    virtual void onMonitorEvent(int event) = 0;
    virtual void onRedraw() = 0;
    virtual void onMouseLeave() = 0;

    class cClassInfo; // defined in ClassInfos.h
};

// Events of page boxes whose events were enabled.
class TORVANE_API iTpluginUI4 {
public:
    virtual ~iTpluginUI4();
    virtual void onWidgetPress(const std::wstring& widget, int value) = 0;
    virtual void onWidgetRelease(const std::wstring& widget, int value) = 0;
    virtual void onWidgetEvent(const std::wstring& widget, int value) = 0;
    virtual void onWidgetNotify1(const std::wstring& widget, int value) = 0;
    virtual void onWidgetNotify2(const std::wstring& widget, int value) = 0;
    virtual void onWidgetNotify3(const std::wstring& widget, int value) = 0;
};

// Timeline events an effect hands the host: appended to the host's list. The flag is the
// host's, passed by reference; an effect may write it (the host does not read it back).
class TORVANE_API iTpluginUI6 {
public:
    virtual ~iTpluginUI6();
    virtual void publishTimelineEvents(tTimeLineEventList& events, bool& flag) = 0;
};

} // namespace tplugin

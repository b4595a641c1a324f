#pragma once
#include "torvane/cPtr.h"
#include "tplugin/iFormatInfo.h"
#include "tplugin/iSource.h"
#include "tplugin/iUiBuilder.h"
#include "tplugin/iWidget.h"

namespace tplugin {

// The host's monitor of an effect: its overlay surface, its page builder and the
// output format it shows.
class TORVANE_API iMonitor {
public:
    virtual ~iMonitor();
    virtual void refresh() = 0; // redraw page and monitor
    virtual cPtr<iWidget> getOverlay() = 0;
    virtual cPtr<iUiBuilder> getUiBuilder() = 0;
    virtual cPtr<iFormatInfo> getInfo() = 0;
    // The clip the monitor shows, or null.
    virtual cPtr<iSource> getCurrent() = 0;
};

} // namespace tplugin

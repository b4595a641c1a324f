#pragma once
// The monitor of an effect: its page builder, its overlay (a widget the size of the
// output picture, transparent until drawn on), the output format it shows and the clip
// it shows. refresh() is counted.
#include "lxhost/KitTypes.h"
#include <atomic>

#include "lxhost/ClipFormatInfo.h"
#include "lxhost/HostSource.h"
#include "lxhost/HostWidget.h"
#include "lxhost/PageBuilder.h"
#include "tplugin/iMonitor.h"

namespace lxhost {

class HostMonitor : public tplugin::iMonitor, public torvane::cRefCount {
public:
    HostMonitor(cPtr<PageBuilder> builder, cPtr<HostSource> shown, cPtr<ClipFormatInfo> outputInfo);

    void refresh() override { m_Refreshes.fetch_add(1); }
    cPtr<tplugin::iWidget> getOverlay() override { return cPtr<tplugin::iWidget>(m_Overlay); }
    cPtr<tplugin::iUiBuilder> getUiBuilder() override { return cPtr<tplugin::iUiBuilder>(m_Builder); }
    cPtr<tplugin::iFormatInfo> getInfo() override { return cPtr<tplugin::iFormatInfo>(m_Info); }
    cPtr<tplugin::iSource> getCurrent() override { return cPtr<tplugin::iSource>(m_Shown); }

    const cPtr<HostWidget>& overlay() const { return m_Overlay; }
    int refreshCount() const { return m_Refreshes.load(); }

private:
    cPtr<PageBuilder> m_Builder;
    cPtr<HostSource> m_Shown;
    cPtr<ClipFormatInfo> m_Info;
    cPtr<HostWidget> m_Overlay;
    std::atomic<int> m_Refreshes{0};
};

} // namespace lxhost

/*
 * Holds the page builder, the shown source and the output format, and creates an overlay widget as
 * large as the output.
 */
#include "lxhost/HostMonitor.h"

namespace lxhost {

HostMonitor::HostMonitor(cPtr<PageBuilder> builder, cPtr<HostSource> shown, cPtr<ClipFormatInfo> outputInfo)
    : m_Builder(std::move(builder)), m_Shown(std::move(shown)), m_Info(std::move(outputInfo))
{
    const ClipDescription& d = m_Info->description();
    m_Overlay = cPtr<HostWidget>(new HostWidget(L"overlay", d.width, d.height, torvane::cColour(0, 0, 0, 0)));
}

} // namespace lxhost

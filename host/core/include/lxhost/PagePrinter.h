#pragma once
// The settings page as `lxhost page` prints it: every control in call order (kind, control
// name, key, rect, caption, default, range, items and the rest of its arguments), the host
// options the page set, the parameter values after the build, and any timeline events;
// as text lines or as one JSON document.
#include <ostream>

#include "lxhost/PageBuilder.h"
#include "lxhost/ParameterStore.h"
#include "lxhost/PluginIdentity.h"
#include "tplugin/cTpluginTimeLineEvent.h"

namespace lxhost {

class PagePrinter {
public:
    PagePrinter(const PluginIdentity& plugin, const PageBuilder& page, const ParameterStore& parameters,
                const tplugin::tTimeLineEventList& events);

    void printText(std::ostream& out) const;
    void printJson(std::ostream& out) const;

    // Keys that are options for the host rather than effect parameters.
    static bool isHostOption(const std::wstring& key);

private:
    const PluginIdentity& m_Plugin;
    const PageBuilder& m_Page;
    const ParameterStore& m_Parameters;
    const tplugin::tTimeLineEventList& m_Events;
};

} // namespace lxhost

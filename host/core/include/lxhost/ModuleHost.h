#pragma once
// The module object handed to a plug-in's moduleInit. Its text is the plug-in's folder
// with a trailing "/": plug-ins prefix it to the paths of pictures they ship beside the
// library (a toggle's "UI\HQ_On.bmp"), which the host then finds in that folder.
#include <string>

#include "torvane/cRefCount.h"
#include "tplugin/iModuleHost.h"

namespace lxhost {

class ModuleHost : public tplugin::iModuleHost, public torvane::cRefCount {
public:
    explicit ModuleHost(std::wstring moduleText) : m_Text(std::move(moduleText)) {}
    std::wstring getModuleText() override { return m_Text; }

private:
    std::wstring m_Text;
};

} // namespace lxhost

#pragma once
#include <string>

#include "torvane/Export.h"

namespace tplugin {

// The host's view of a loaded module, handed to moduleInit.
class TORVANE_API iModuleHost {
public:
    virtual ~iModuleHost();
    virtual std::wstring getModuleText() = 0;
};

} // namespace tplugin

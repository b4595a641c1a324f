// Module entry of the checkerboard alpha plug-in.
#include "cChecker4kRender.h"
#include "cChecker4kUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

const LXPluginIdentity kChecker4kIdentity = {
    L"LX_Orbisk",
    L"Checker4k",
    "cChecker4kUI",
    "cChecker4kRender",
    "{471F418E-DA52-460b-B0CA-C921B8EF6D6E}",
    "{67054B47-6099-4649-A8DD-CBAEDE66D18F}",
    "projects/lx/lxchecker4k/cchecker4k",
    39,
    60,
    LXInfoForm::HostVersion,
};

} // namespace allplugins

LX_PLUGIN_MODULE(allplugins::cChecker4kUI, allplugins::cChecker4kRender, allplugins::kChecker4kIdentity)

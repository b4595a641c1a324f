// The dead-pixel repair plug-in library: its identity and its module entry.
#include "cDeadPixelRender.h"
#include "cDeadPixelUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

const LXPluginIdentity kDeadPixelIdentity = {
    L"Lumivex",
    L"DeadPixel",
    "cDeadPixelUI",
    "cDeadPixelRender",
    "{EF9EACA4-0BE5-4B6C-B55E-13FB435CA933}",
    "{5B9D77BE-9F7B-4DAE-AC5F-F8496025F7F8}",
    "projects/lx/lxdeadpixel/cdeadpixel",
    40,
    78,
    LXInfoForm::HostVersionThenBuildDate,
};

} // namespace allplugins

LX_PLUGIN_MODULE(allplugins::cDeadPixelUI, allplugins::cDeadPixelRender, allplugins::kDeadPixelIdentity)

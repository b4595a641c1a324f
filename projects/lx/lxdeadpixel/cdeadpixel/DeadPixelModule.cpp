// The dead-pixel repair plug-in library: its identity and its module entry.
#include "cDeadPixelRender.h"
#include "cDeadPixelUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// A designated initialiser may be left out but not moved: the order has to follow the members of
// LXPluginIdentity.
const LXPluginIdentity kDeadPixelIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"DeadPixel",
    .uiGuid = "{EF9EACA4-0BE5-4B6C-B55E-13FB435CA933}",
    .renderGuid = "{5B9D77BE-9F7B-4DAE-AC5F-F8496025F7F8}",
    .declarationPath = "projects/lx/lxdeadpixel/cdeadpixel",
    .uiDeclarationLine = 40,
    .renderDeclarationLine = 78,
    .infoForm = LXInfoForm::HostVersionThenBuildDate,
    .description = "Repairs dead pixels of a camera sensor by filling them from their neighbours",
};

} // namespace allplugins

// The UI class goes first and the render class second. The macro is used at global scope, hence
// the full allplugins:: names.
LX_PLUGIN_MODULE(allplugins::cDeadPixelUI, allplugins::cDeadPixelRender, allplugins::kDeadPixelIdentity)

// The flash plug-in: who it is, and its module entry.
#include "cFlashRender.h"
#include "cFlashUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// One identity serves both the page and the render object, each under a GUID of its own. The
// fields are set by name, and C++ wants them in the order LXPluginIdentity declares them.
const LXPluginIdentity kFlashIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"Flash",
    .uiGuid = "{EDCEB1DA-EC78-44e6-8519-FBF21444102B}",
    .renderGuid = "{C1244461-8DDB-4ab6-B9B4-C7846187DA8B}",
    .declarationPath = "projects/lx/lxflash/cflash",
    .uiDeclarationLine = 35,
    .renderDeclarationLine = 67,
    .infoForm = LXInfoForm::HostVersion,
    .description = "Blanks frames in a rhythm over a range, for a flashing picture",
};

} // namespace allplugins

LX_PLUGIN_MODULE(allplugins::cFlashUI, allplugins::cFlashRender, allplugins::kFlashIdentity)

// The pause plug-in: who it is, and its module entry.
#include "cPauseRender.h"
#include "cPauseUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// Names the pause to the host in one constant, which the entry macro below joins to the page class
// and the render class.
const LXPluginIdentity kPauseIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"Pause",
    .uiGuid = "{3813C13D-A55E-4313-A9AE-D08CE009DA1E}",
    .renderGuid = "{E41D163A-B7B5-41ca-B836-993590572BEB}",
    .declarationPath = "projects/lx/lxpause/cpause",
    .uiDeclarationLine = 31,
    .renderDeclarationLine = 63,
    .infoForm = LXInfoForm::HostVersionThenBuildDate,
    .description = "Holds one frame over a range of the clip, as a freeze frame",
};

} // namespace allplugins

// Stands outside the namespace, so the two classes and the identity are named in full.
LX_PLUGIN_MODULE(allplugins::cPauseUI, allplugins::cPauseRender, allplugins::kPauseIdentity)

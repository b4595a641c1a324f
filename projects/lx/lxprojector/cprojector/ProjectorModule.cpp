// The projector plug-in: who it is, and its module entry.
#include "cProjectorRender.h"
#include "cProjectorUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// Names the projector to the host in one constant, with separate GUIDs for page and render, which
// the entry macro below joins to the two classes.
const LXPluginIdentity kProjectorIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"Projector",
    .uiGuid = "{ED7D9366-23A9-467f-AE4B-6AEA72E78AD5}",
    .renderGuid = "{630BE3A0-6D47-41e0-8F69-FDB6B2825CC4}",
    .declarationPath = "projects/lx/lxprojector/cprojector",
    .uiDeclarationLine = 9,
    .renderDeclarationLine = 11,
    .infoForm = LXInfoForm::HostVersionThenBuildDate,
    .description = "Makes the picture look projected from film: lamp flicker and gate weave",
};

} // namespace allplugins

// Placed after the namespace closes, hence the full names.
LX_PLUGIN_MODULE(allplugins::cProjectorUI, allplugins::cProjectorRender, allplugins::kProjectorIdentity)

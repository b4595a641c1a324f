// Module entry of the chroma delay plug-in.
#include "cChromaDelayRender.h"
#include "cChromaDelayUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// Gives the page class and the render class a GUID each; the two must stay different. Designated
// initialisers have to follow the order in which the struct declares its fields.
const LXPluginIdentity kChromaDelayIdentity = {
    .developerName = L"LX_Orbisk",
    .effectName = L"ChromaDelay",
    .uiGuid = "{1ad40f5e-e78e-4f1f-bd1d-9aef68a39d30}",
    .renderGuid = "{4288154c-aa4f-496a-a3c7-23b1df955809}",
    .declarationPath = "projects/lx/lxchromadelay/cchromadelay",
    .uiDeclarationLine = 9,
    .renderDeclarationLine = 10,
    .infoForm = LXInfoForm::HostVersion,
    .description = "Shifts the colour sideways against the brightness, or takes the colour out",
};

} // namespace allplugins

// Stands outside the namespace, so its arguments need their qualified names.
LX_PLUGIN_MODULE(allplugins::cChromaDelayUI, allplugins::cChromaDelayRender, allplugins::kChromaDelayIdentity)

// The counter plug-in: who it is, and its module entry.
#include "cCounterRender.h"
#include "cCounterUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// Holds one GUID for the page class and another for the render class, which must not be alike.
// Fields are listed in the struct's declaration order, as designated initialisers require.
const LXPluginIdentity kCounterIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"Counter",
    .uiGuid = "{BDE2FBD3-6568-4B8D-8F54-3CEBC585BCEE}",
    .renderGuid = "{65A1215A-4C25-4CD3-8D12-6E890348DC9F}",
    .declarationPath = "projects/lx/lxcounter/ccounter",
    .uiDeclarationLine = 48,
    .renderDeclarationLine = 95,
    .infoForm = LXInfoForm::HostVersion,
    .description = "Burns a counting number into the picture in a styled text",
};

} // namespace allplugins

// The namespace is closed here, hence the qualified names.
LX_PLUGIN_MODULE(allplugins::cCounterUI, allplugins::cCounterRender, allplugins::kCounterIdentity)

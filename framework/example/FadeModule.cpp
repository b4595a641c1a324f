// The fade plug-in: who it is, and its module entry.
#include "cFadeRender.h"
#include "cFadeUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// The page and the renderer have a GUID each, and the two must differ for a host to tell them
// apart.
const LXPluginIdentity kFadeIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"Fade",
    .uiGuid = "{AEFCE40A-C4BA-4E31-BFAE-561C5A618A34}",
    .renderGuid = "{60C33673-E8AE-4C41-B5CE-006B310D4B68}",
    .declarationPath = "projects/lx/lxfade/cfade",
    .uiDeclarationLine = 9,
    .renderDeclarationLine = 9,
    .infoForm = LXInfoForm::BuildDate,
    .description = "Fades the picture towards a colour",
};

} // namespace allplugins

// Placed outside the namespace, hence the qualified names; it ties both classes to the identity.
LX_PLUGIN_MODULE(allplugins::cFadeUI, allplugins::cFadeRender, allplugins::kFadeIdentity)

// The multiply plug-in: who it is, and its module entry.
#include "cMultiplyRender.h"
#include "cMultiplyUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// The two GUIDs identify the page class and the render class, so they must differ from each other
// and from those of any other plug-in.
const LXPluginIdentity kMultiplyIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"Multiply",
    .uiGuid = "{0DC5FEA7-3C53-4150-98CC-8246F911295A}",
    .renderGuid = "{13C8AACC-CC23-49de-9BA3-C8F5D289F93A}",
    .declarationPath = "projects/lx/lxmultiply/cmultiply",
    .uiDeclarationLine = 10,
    .renderDeclarationLine = 9,
    .infoForm = LXInfoForm::HostVersionThenBuildDate,
    .description = "Repeats the picture as a grid of tiles over a background",
};

} // namespace allplugins

// Stands outside the namespace, hence the qualified names.
LX_PLUGIN_MODULE(allplugins::cMultiplyUI, allplugins::cMultiplyRender, allplugins::kMultiplyIdentity)

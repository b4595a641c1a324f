// The glass bevel plug-in: who it is, and its module entry.
#include "cGlassBevelRender.h"
#include "cGlassBevelUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// The GUIDs tell the page and the render class apart, so they must differ from each other and from
// those of other plug-ins.
const LXPluginIdentity kGlassBevelIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"GlassBevel",
    .uiGuid = "{3DEB7624-7B54-447d-826C-4E79268518FA}",
    .renderGuid = "{550CDAF8-1C7C-451a-BA07-002F2A12C55C}",
    .declarationPath = "projects/lx/lxglassbevel/cglassbevel",
    .uiDeclarationLine = 14,
    .renderDeclarationLine = 9,
    .infoForm = LXInfoForm::HostVersionThenBuildDate,
    .description = "Shows the picture through a pane of bevelled glass with highlights",
};

} // namespace allplugins

// Stands outside the namespace, hence the full names of the page class, the render class and the
// identity.
LX_PLUGIN_MODULE(allplugins::cGlassBevelUI, allplugins::cGlassBevelRender, allplugins::kGlassBevelIdentity)

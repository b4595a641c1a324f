// The quad split plug-in: who it is, and its module entry.
#include "cQuadSplitRender.h"
#include "cQuadSplitUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// Designated initialisers must follow the order in which the struct declares its members, so a new
// field goes in at its declared place.
const LXPluginIdentity kQuadSplitIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"QuadSplit",
    .uiGuid = "{EB84F507-AD0E-4336-A7BA-261F41FC548C}",
    .renderGuid = "{5020AF5F-31D7-437e-B003-68DC5A6F76B4}",
    .declarationPath = "projects/lx/lxquadsplit/cquadsplit",
    .uiDeclarationLine = 11,
    .renderDeclarationLine = 11,
    .infoForm = LXInfoForm::HostVersionThenBuildDate,
    .description = "Shows four clips or sources in the four quarters of the picture",
};

} // namespace allplugins

// Stands outside the namespace, so both classes and the identity are named in full.
LX_PLUGIN_MODULE(allplugins::cQuadSplitUI, allplugins::cQuadSplitRender, allplugins::kQuadSplitIdentity)

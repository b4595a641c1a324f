// Module entry of the half-line deinterlace plug-in.
#include "cDeinterlaceDalmorRender.h"
#include "cDeinterlaceDalmorUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// The designated initialisers must stay in the order in which LXPluginIdentity declares its
// members, since C++ rejects them in any other order.
const LXPluginIdentity kDeinterlaceDalmorIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"DeinterlaceDalmor",
    .uiGuid = "{D5F862C3-605C-4DFB-844C-A88582E0321E}",
    .renderGuid = "{B3EEDF4E-3541-475E-988D-5F27FFF91962}",
    .declarationPath = "projects/lx/lxdalmor/cdeinterlacedalmor",
    .uiDeclarationLine = 8,
    .renderDeclarationLine = 9,
    .infoForm = LXInfoForm::HostVersion,
    .description = "Deinterlaces by averaging every line with the line below (on the GPU)",
};

} // namespace allplugins

// Stands outside the namespace, so all three names are qualified. The UI class comes before the
// render class, as the GUIDs do in the identity.
LX_PLUGIN_MODULE(allplugins::cDeinterlaceDalmorUI, allplugins::cDeinterlaceDalmorRender,
                 allplugins::kDeinterlaceDalmorIdentity)

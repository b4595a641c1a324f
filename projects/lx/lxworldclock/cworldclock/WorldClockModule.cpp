// The world clock plug-in: who it is, and its module entry.
#include "cWorldClockRender.h"
#include "cWorldClockUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// The page and the render object each carry a GUID of their own. The designated initialisers must
// stay in the order in which LXPluginIdentity declares its fields.
const LXPluginIdentity kWorldClockIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"WorldClock",
    .uiGuid = "{BCF1433D-76B7-406e-B87A-C6550CD3D2A1}",
    .renderGuid = "{B1A892AD-12DE-44e4-B5F4-4D2E47FD0D18}",
    .declarationPath = "projects/lx/lxworldclock/cworldclock",
    .uiDeclarationLine = 31,
    .renderDeclarationLine = 58,
    .infoForm = LXInfoForm::BuildDate,
    .description = "Burns up to five analogue city clocks into the picture, each at its own offset from a start time",
};

} // namespace allplugins

// Stands at global scope, hence the qualified names.
LX_PLUGIN_MODULE(allplugins::cWorldClockUI, allplugins::cWorldClockRender, allplugins::kWorldClockIdentity)

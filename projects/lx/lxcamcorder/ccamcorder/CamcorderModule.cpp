// The viewfinder plug-in: who it is, and its module entry.
#include "cCamcorderRender.h"
#include "cCamcorderUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// The page and the render each have their own GUID and declaration line, while names, path and
// description serve both.
const LXPluginIdentity kCamcorderIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"Camcorder",
    .uiGuid = "{40E81819-6934-4C59-A411-99088B0FC6AF}",
    .renderGuid = "{E1B0B6A0-F99D-47CB-BB40-2F2FD9B18708}",
    .declarationPath = "projects/lx/lxcamcorder/ccamcorder",
    .uiDeclarationLine = 37,
    .renderDeclarationLine = 63,
    .infoForm = LXInfoForm::HostVersion,
    .description = "Burns a camcorder viewfinder into the picture: brackets, REC light, clock, battery and tape marks",
};

} // namespace allplugins

// Joins the page class, the render class and the identity; standing outside the namespace, it
// needs the qualified names.
LX_PLUGIN_MODULE(allplugins::cCamcorderUI, allplugins::cCamcorderRender, allplugins::kCamcorderIdentity)

// Module entry of the sharpen plug-in.
#include "cSharpenRender.h"
#include "cSharpenUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// The page and the render object each carry a GUID of their own, and neither may be reused for
// another class, because a GUID is what tells classes apart.
const LXPluginIdentity kSharpenIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"Sharpen",
    .uiGuid = "{20532461-FF72-48fc-87D6-8FD2522194AD}",
    .renderGuid = "{B04E1089-2184-4625-97FF-169C8AE49577}",
    .declarationPath = "projects/lx/lxsharpen/csharpen",
    .uiDeclarationLine = 38,
    .renderDeclarationLine = 65,
    .infoForm = LXInfoForm::HostVersionThenBuildDate,
    .description = "Sharpens the picture, or each of its fields, with a convolution",
};

} // namespace allplugins

// Stands outside the namespace, so all three names are qualified; the page class comes before the
// render class.
LX_PLUGIN_MODULE(allplugins::cSharpenUI, allplugins::cSharpenRender, allplugins::kSharpenIdentity)

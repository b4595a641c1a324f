// Module entry of the GPU sharpen plug-in.
#include "cSharpenRender.h"
#include "cSharpenUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// Identifies the GPU sharpen plug-in to the module entry below, with one GUID for the page class
// and another for the render class.
const LXPluginIdentity kGpuSharpenIdentity = {
    .developerName = L"LX_GPU",
    .effectName = L"gpuSharpen",
    .uiGuid = "{B0AE6408-D788-4b11-8DA9-64712BA45218}",
    .renderGuid = "{42577FEB-C001-427f-BA5C-3FD92C2FDEF9}",
    .declarationPath = "projects/lx/gpusharpen/csharpen",
    .uiDeclarationLine = 31,
    .renderDeclarationLine = 57,
    .infoForm = LXInfoForm::BuildDate,
    .description = "Sharpens the picture against its neighbours at a chosen distance (on the GPU)",
};

} // namespace allplugins

// The page class comes before the render class, the same order as the GUIDs in the identity.
LX_PLUGIN_MODULE(allplugins::cSharpenUI, allplugins::cSharpenRender, allplugins::kGpuSharpenIdentity)

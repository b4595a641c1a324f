// Module entry of the dilate plug-in.
#include "cDilateRender.h"
#include "cDilateUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// The developer name, declaration lines and info form match the bloom plug-in's; the effect name,
// GUIDs, path and description are this effect's own.
const LXPluginIdentity kDilateIdentity = {
    .developerName = L"LX_GPU",
    .effectName = L"Dilate",
    .uiGuid = "{7b4876e0-7dc1-4f29-b847-675562e6f30a}",
    .renderGuid = "{7f00e6eb-3e44-466a-8a42-56fd40c798a3}",
    .declarationPath = "projects/lx/gpudilate/cdilate",
    .uiDeclarationLine = 31,
    .renderDeclarationLine = 57,
    .infoForm = LXInfoForm::HostVersion,
    .description = "Grows the bright parts of the picture: each pixel takes the brightest of its neighbours",
};

} // namespace allplugins

// The page class comes before the renderer class, as in the bloom module.
LX_PLUGIN_MODULE(allplugins::cDilateUI, allplugins::cDilateRender, allplugins::kDilateIdentity)

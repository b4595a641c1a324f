// Module entry of the scanlines plug-in.
#include "cScanlinesRender.h"
#include "cScanlinesUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// Identifies the scanlines plug-in to the module entry below, with one GUID for the page class and
// another for the render class.
const LXPluginIdentity kScanlinesIdentity = {
    .developerName = L"LX_GPU",
    .effectName = L"Scanlines",
    .uiGuid = "{1BA7B9FB-AAEB-4369-8D07-B68208AC5446}",
    .renderGuid = "{8901DD48-91CF-4723-8117-CA93792B7A24}",
    .declarationPath = "projects/lx/gpuscanlines/cgpuscanlines",
    .uiDeclarationLine = 31,
    .renderDeclarationLine = 57,
    .infoForm = LXInfoForm::BuildDate,
    .description = "Darkens the picture in horizontal lines, like a CRT monitor",
};

} // namespace allplugins

// The page class comes before the render class, the same order as the GUIDs in the identity.
LX_PLUGIN_MODULE(allplugins::cScanlinesUI, allplugins::cScanlinesRender, allplugins::kScanlinesIdentity)

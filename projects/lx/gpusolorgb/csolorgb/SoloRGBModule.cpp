// Module entry of the GPU channel solo plug-in.
#include "cSoloRGBRender.h"
#include "cSoloRGBUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// Identifies the channel solo plug-in to the module entry below, with one GUID for the page class
// and another for the render class.
const LXPluginIdentity kSoloRGBIdentity = {
    .developerName = L"LX_GPU",
    .effectName = L"SoloRGB",
    .uiGuid = "{77F262CF-12F7-43f6-BE22-8FA83933F71B}",
    .renderGuid = "{71C64BDC-7678-4ecd-BF28-982C4A0B192F}",
    .declarationPath = "projects/lx/gpusolorgb/csolorgb",
    .uiDeclarationLine = 31,
    .renderDeclarationLine = 57,
    .infoForm = LXInfoForm::BuildDate,
    .description = "Shows one colour channel as a grey picture (on the GPU)",
};

} // namespace allplugins

// The page class comes before the render class, the same order as the GUIDs in the identity.
LX_PLUGIN_MODULE(allplugins::cSoloRGBUI, allplugins::cSoloRGBRender, allplugins::kSoloRGBIdentity)

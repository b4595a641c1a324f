// Module entry of the colour matrix plug-in.
#include "cMatrixRGBRender.h"
#include "cMatrixRGBUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// The declaration path repeats this folder's path by hand, so moving the folder means editing it
// here too. The effect name is the same text as the tab title that the page class passes to
// familyTabs.
const LXPluginIdentity kMatrixRGBIdentity = {
    .developerName = L"LX_GPU",
    .effectName = L"gpuMatrixRGB",
    .uiGuid = "{{A3A62B57-5AB3-4f25-BEB6-00F61BDBEDCC}}",
    .renderGuid = "{{A4C8465F-9E09-4ed5-AFA0-A5C0B27F54B5}}",
    .declarationPath = "projects/lx/gpumatrixrgb/cmatrixrgb",
    .uiDeclarationLine = 31,
    .renderDeclarationLine = 57,
    .infoForm = LXInfoForm::HostVersion,
    .description = "Mixes red, green and blue through a 3x3 colour matrix between two gamma stages",
};

} // namespace allplugins

// Used at global scope, hence the qualified names.
LX_PLUGIN_MODULE(allplugins::cMatrixRGBUI, allplugins::cMatrixRGBRender, allplugins::kMatrixRGBIdentity)

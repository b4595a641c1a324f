// Module entry of the monochrome plug-in.
#include "cgpuMonochromeRender.h"
#include "cgpuMonochromeUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// The designated initialisers have to stay in the member order of LXPluginIdentity. The effect
// name differs from the page's tab title, "gpuMonochrome", so neither can be looked up by the
// other's text.
const LXPluginIdentity kMonochromeIdentity = {
    .developerName = L"LX_GPU",
    .effectName = L"Monochrome",
    .uiGuid = "{7E40590A-DECA-41d9-8701-E799F22FF349}",
    .renderGuid = "{558E22F0-ECDA-40cf-B56D-9E6499A0690C}",
    .declarationPath = "projects/lx/gpumonochrome/cgpumonochrome",
    .uiDeclarationLine = 31,
    .renderDeclarationLine = 57,
    .infoForm = LXInfoForm::HostVersion,
    .description = "Turns the picture grey: a luma, one channel or the mean of the three",
};

} // namespace allplugins

// The identity comes last, after the page and the renderer class.
LX_PLUGIN_MODULE(allplugins::cgpuMonochromeUI, allplugins::cgpuMonochromeRender, allplugins::kMonochromeIdentity)

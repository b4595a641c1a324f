// Module entry of the deinterlace plug-in.
#include "cDeinterlaceRender.h"
#include "cDeinterlaceUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

const LXPluginIdentity kDeinterlaceIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"Deinterlace",
    .uiGuid = "{ABB2ABB0-C420-48F2-98A5-8464B84FBC0D}",
    .renderGuid = "{75290A9A-314C-4C96-995D-69069CCEB30B}",
    .declarationPath = "projects/lx/lxdeinterlace/cdeinterlace",
    .uiDeclarationLine = 10,
    .renderDeclarationLine = 10,
    .infoForm = LXInfoForm::HostVersion,
    .description = "Deinterlaces by rebuilding one field from the other, or blending the lines",
};

} // namespace allplugins

LX_PLUGIN_MODULE(allplugins::cDeinterlaceUI, allplugins::cDeinterlaceRender, allplugins::kDeinterlaceIdentity)

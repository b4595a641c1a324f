// Module entry of the mosaic plug-in.
#include "cMosaicRender.h"
#include "cMosaicUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// Designated initialisers must keep the member order of LXPluginIdentity. The declaration path is
// this folder's path written out, so it has to follow when the folder moves.
const LXPluginIdentity kMosaicIdentity = {
    .developerName = L"LX_GPU",
    .effectName = L"gpuMosaic",
    .uiGuid = "{F7A1C9A6-7564-425d-AD1D-FFD8636C224A}",
    .renderGuid = "{A5B56310-AAAF-46d6-A6B2-9F9B8210DCCC}",
    .declarationPath = "projects/lx/gpumosaic/cmosaic",
    .uiDeclarationLine = 31,
    .renderDeclarationLine = 57,
    .infoForm = LXInfoForm::HostVersionThenBuildDate,
    .description = "Breaks the picture into tiles of one colour each, lit like small lamps",
};

} // namespace allplugins

// Sits after the namespace closes, so its arguments need the allplugins prefix.
LX_PLUGIN_MODULE(allplugins::cMosaicUI, allplugins::cMosaicRender, allplugins::kMosaicIdentity)

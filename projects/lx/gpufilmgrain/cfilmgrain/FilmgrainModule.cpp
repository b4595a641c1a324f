// Module entry of the film grain plug-in.
#include "cFilmgrainRender.h"
#include "cFilmgrainUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// The initialisers are designated, so they must keep the member order of LXPluginIdentity. The
// page and the renderer carry a GUID each, and a plug-in started from a copy of this table needs a
// new pair.
const LXPluginIdentity kFilmgrainIdentity = {
    .developerName = L"LX_GPU",
    .effectName = L"Filmgrain",
    .uiGuid = "{0EEA4D76-5342-417a-BA96-115C9247E562}",
    .renderGuid = "{90213B38-3FA0-4f59-A933-78BA5B72DA00}",
    .declarationPath = "projects/lx/gpufilmgrain/cfilmgrain",
    .uiDeclarationLine = 31,
    .renderDeclarationLine = 57,
    .infoForm = LXInfoForm::HostVersion,
    .description = "Adds film grain that moves from frame to frame, in colour or monochrome",
};

} // namespace allplugins

// Stands outside the namespace, so all three names are written in full.
LX_PLUGIN_MODULE(allplugins::cFilmgrainUI, allplugins::cFilmgrainRender, allplugins::kFilmgrainIdentity)

// The 3-D grid plug-in: who it is, and its module entry.
#include "cGrid2DRender.h"
#include "cGrid2DUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

const LXPluginIdentity kGrid2DIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"Grid2D",
    .uiGuid = "{201441D5-E0D7-4616-B6A6-B305C9F7BE4A}",
    .renderGuid = "{ED0C8359-8D9C-4497-9392-2EE0E747433A}",
    // Registration data shown in refusal messages, kept word for word as it was registered
    // (with the folder's old name), not a path the build reads.
    .declarationPath = "projects/lx/lxgrid2d new/cgrid2d",
    .uiDeclarationLine = 9,
    .renderDeclarationLine = 10,
    .infoForm = LXInfoForm::BuildDate,
    .description = "Draws a 3-D grid of lines and picture planes seen through a perspective camera",
};

} // namespace allplugins

LX_PLUGIN_MODULE(allplugins::cGrid2DUI, allplugins::cGrid2DRender, allplugins::kGrid2DIdentity)

// The reverse plug-in: who it is, and its module entry.
#include "cReverseRender.h"
#include "cReverseUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// A GUID stands for one class only: an identity copied for another plug-in needs two new ones.
const LXPluginIdentity kReverseIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"Reverse",
    .uiGuid = "{479973B3-55A8-4b93-998C-C4DFF95BE092}",
    .renderGuid = "{834860EA-D9DA-427b-87F7-E68A00E5A940}",
    .declarationPath = "projects/lx/lxreverse/cReverse",
    .uiDeclarationLine = 31,
    .renderDeclarationLine = 60,
    .infoForm = LXInfoForm::BuildDate,
    .description = "Plays the clip backwards, with the fields of interlaced video kept in order",
};

} // namespace allplugins

// The page offers no controls and the render reads no parameters: it works from the frame numbers
// and the input alone.
LX_PLUGIN_MODULE(allplugins::cReverseUI, allplugins::cReverseRender, allplugins::kReverseIdentity)

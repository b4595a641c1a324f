// The rounded corners plug-in: who it is, and its module entry.
#include "cRoundCornerRender.h"
#include "cRoundCornerUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// Page and render each have their own GUID, so the two must not be swapped or made equal.
const LXPluginIdentity kRoundCornerIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"RoundCorner",
    .uiGuid = "{E1E3654F-4C03-4C14-B51D-4F1ABCE946E7}",
    .renderGuid = "{1FE59F6C-DC26-4C80-A34F-F5E462E7B49B}",
    .declarationPath = "projects/lx/lxroundcorner/croundcorner",
    .uiDeclarationLine = 9,
    .renderDeclarationLine = 9,
    .infoForm = LXInfoForm::HostVersionThenBuildDate,
    .description = "Rounds the corners of the picture, as a window over transparent black",
};

} // namespace allplugins

// The identity has to be defined above this line, and the headers of both classes included, since
// the macro is handed all three names.
LX_PLUGIN_MODULE(allplugins::cRoundCornerUI, allplugins::cRoundCornerRender, allplugins::kRoundCornerIdentity)

// The stretch plug-in library: its identity and its module entry.
#include "cStretchRender.h"
#include "cStretchUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// Only describes the plug-in: slider ranges and start values are in kStretchPage, the growth of
// the strips in kStretchVariant.
const LXPluginIdentity kStretchIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"Stretch",
    .uiGuid = "{91321709-10C2-4E74-A988-46FF2EF13700}",
    .renderGuid = "{C74D31BE-1AC2-47EA-807E-FB03D11D80B7}",
    .declarationPath = "projects/lx/lxstretch/cstretch",
    .uiDeclarationLine = 9,
    .renderDeclarationLine = 9,
    .infoForm = LXInfoForm::HostVersionThenBuildDate,
    .description = "Changes the aspect ratio (4:3 and 16:9) in strips that keep the centre's proportions",
};

} // namespace allplugins

// Has to stay in this file, below the constant: a const at namespace scope has internal linkage,
// so other source files cannot see kStretchIdentity.
LX_PLUGIN_MODULE(allplugins::cStretchUI, allplugins::cStretchRender, allplugins::kStretchIdentity)

// The double stretch plug-in library: its identity and its module entry.
#include "cDoubleStretchRender.h"
#include "cDoubleStretchUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

const LXPluginIdentity kDoubleStretchIdentity = {
    .developerName = L"LX_Orbisk",
    .effectName = L"DoubleStretch",
    .uiGuid = "{CCE9E3AF-1014-4c21-B7BF-85D537D731A1}",
    .renderGuid = "{55B1E179-FED7-4822-BC5F-98D79AC9C963}",
    .declarationPath = "projects/lx/lxdoublestretch/cdoublestretch",
    .uiDeclarationLine = 9,
    .renderDeclarationLine = 9,
    .infoForm = LXInfoForm::HostVersion,
    .description = "Changes the aspect ratio (4:3 and 16:9) in strips, with an amount for each side",
};

} // namespace allplugins

LX_PLUGIN_MODULE(allplugins::cDoubleStretchUI, allplugins::cDoubleStretchRender, allplugins::kDoubleStretchIdentity)

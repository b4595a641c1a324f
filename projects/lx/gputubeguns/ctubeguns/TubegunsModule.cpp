// The tube-gun plug-in: who it is, and its module entry.
#include "TubegunsRender.h"
#include "TubegunsUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// Designated initialisers must keep the order in which LXPluginIdentity declares its fields, so an
// entry cannot be moved here alone.
const LXPluginIdentity kTubegunsIdentity = {
    .developerName = L"LX_GPU",
    .effectName = L"Tubeguns",
    .uiGuid = "{D48E5DB9-FC9B-4555-BFA1-09477E7B09AF}",
    .renderGuid = "{AB1F0681-D4E2-44a5-AA08-1A5F0865B3E5}",
    .declarationPath = "projects/lx/gputubeguns/ctubeguns",
    .uiDeclarationLine = 31,
    .renderDeclarationLine = 68,
    .infoForm = LXInfoForm::HostVersionThenBuildDate,
    .description = "Moves, turns and scales the red, green and blue images apart, like misaligned camera tubes",
};

} // namespace allplugins

// Stands outside the namespace, so both classes and the identity need their full names.
LX_PLUGIN_MODULE(allplugins::cTubegunsUI, allplugins::cTubegunsRender, allplugins::kTubegunsIdentity)

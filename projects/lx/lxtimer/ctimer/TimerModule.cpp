// The timer plug-in: who it is, and its module entry.
#include "cTimerRender.h"
#include "cTimerUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// Page and render object have separate GUIDs, which differ from those of other plug-ins. A new
// field must be set at its place in LXPluginIdentity's declaration order.
const LXPluginIdentity kTimerIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"Timer",
    .uiGuid = "{E285FA8E-9A6B-45a5-B96E-05DAB84805CB}",
    .renderGuid = "{778618DC-FA93-4303-84FF-07EE629E54B2}",
    .declarationPath = "projects/lx/lxtimer/ctimer",
    .uiDeclarationLine = 48,
    .renderDeclarationLine = 89,
    .infoForm = LXInfoForm::HostVersionThenBuildDate,
    .description = "Burns a running clock into the picture, counting over a range with holds and fades",
};

} // namespace allplugins

// Outside the namespace, so each name is qualified; page class first, then render class.
LX_PLUGIN_MODULE(allplugins::cTimerUI, allplugins::cTimerRender, allplugins::kTimerIdentity)

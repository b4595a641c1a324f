// The strobe plug-in: who it is, and its module entry.
#include "cStrobeRender.h"
#include "cStrobeUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// The description covers both paths of cStrobeRender::onRender: the simple strobe holds one
// deinterlaced frame, while the motion modes fade a second layer in over the hold.
const LXPluginIdentity kStrobeIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"Strobe",
    .uiGuid = "{81E3F692-AF35-48CA-9D00-B6CFE735D018}",
    .renderGuid = "{F35DC00F-46D3-46E7-A08B-73CA75D577BB}",
    .declarationPath = "projects/lx/lxstrobe/cstrobe",
    .uiDeclarationLine = 31,
    .renderDeclarationLine = 60,
    .infoForm = LXInfoForm::HostVersionThenBuildDate,
    .description = "Holds every frame for several frames, or fades it into the next, for a strobe look",
};

} // namespace allplugins

// Page class first, render class second, the same order as the two GUIDs above.
LX_PLUGIN_MODULE(allplugins::cStrobeUI, allplugins::cStrobeRender, allplugins::kStrobeIdentity)

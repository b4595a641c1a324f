// The light time-code burn-in: who it is, and its module entry.
#include "cTimecodeLiteRender.h"
#include "cTimecodeLiteUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// The settings page and the render object each carry their own GUID. The initialisers name their
// fields, and C++ requires them in the order LXPluginIdentity declares them.
const LXPluginIdentity kTimecodeLiteIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"TimecodeLite",
    .uiGuid = "{578C8C4B-ED20-4778-BBE3-9B3412A9DACD}",
    .renderGuid = "{EB54FBD0-D323-46e5-B857-D260798D762A}",
    .declarationPath = "projects/lx/lxtimecodelite/ctimecodelite",
    .uiDeclarationLine = 41,
    .renderDeclarationLine = 71,
    .infoForm = LXInfoForm::HostVersionThenBuildDate,
    .description = "Burns the timeline time code and the clip's name into the picture",
};

} // namespace allplugins

// Stands at global scope, hence the qualified names; the page class comes before the render class.
LX_PLUGIN_MODULE(allplugins::cTimecodeLiteUI, allplugins::cTimecodeLiteRender, allplugins::kTimecodeLiteIdentity)

// Module entry of the channel solo plug-in.
#include "cSoloRGBRender.h"
#include "cSoloRGBUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// Designated initialisers must follow the order in which LXPluginIdentity declares its members, so
// a new entry goes in at its declared place.
const LXPluginIdentity kSoloRGBIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"SoloRGB",
    .uiGuid = "{54FE4EA4-8BD9-48ad-8F1F-7966A167C9DA}",
    .renderGuid = "{BA084EE2-2356-407d-A320-A7ABBC6C1C8C}",
    .declarationPath = "projects/lx/lxsolorgb/csolorgb",
    .uiDeclarationLine = 31,
    .renderDeclarationLine = 59,
    .infoForm = LXInfoForm::HostVersionThenBuildDate,
    .description = "Shows one colour channel as a grey picture",
};

} // namespace allplugins

// Page and render object are named together here; otherwise they meet through the parameter keys
// of SoloRGBKeys.h.
LX_PLUGIN_MODULE(allplugins::cSoloRGBUI, allplugins::cSoloRGBRender, allplugins::kSoloRGBIdentity)

// Module entry of the channel solo plug-in.
#include "cSoloRGBRender.h"
#include "cSoloRGBUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

const LXPluginIdentity kSoloRGBIdentity = {
    L"Lumivex",
    L"SoloRGB",
    "cSoloRGBUI",
    "cSoloRGBRender",
    "{54FE4EA4-8BD9-48ad-8F1F-7966A167C9DA}",
    "{BA084EE2-2356-407d-A320-A7ABBC6C1C8C}",
    "projects/lx/lxsolorgb/csolorgb",
    31,
    59,
    LXInfoForm::HostVersionThenBuildDate,
};

} // namespace allplugins

LX_PLUGIN_MODULE(allplugins::cSoloRGBUI, allplugins::cSoloRGBRender, allplugins::kSoloRGBIdentity)

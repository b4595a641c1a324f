// Module entry of the GPU channel solo plug-in.
#include "cSoloRGBRender.h"
#include "cSoloRGBUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

const LXPluginIdentity kSoloRGBIdentity = {
    L"LX_GPU",
    L"SoloRGB",
    "cSoloRGBUI",
    "cSoloRGBRender",
    "{77F262CF-12F7-43f6-BE22-8FA83933F71B}",
    "{71C64BDC-7678-4ecd-BF28-982C4A0B192F}",
    "projects/lx/gpusolorgb/csolorgb",
    31,
    57,
    LXInfoForm::BuildDate,
};

} // namespace allplugins

LX_PLUGIN_MODULE(allplugins::cSoloRGBUI, allplugins::cSoloRGBRender, allplugins::kSoloRGBIdentity)

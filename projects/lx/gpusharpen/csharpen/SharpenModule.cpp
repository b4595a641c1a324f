// Module entry of the GPU sharpen plug-in.
#include "cSharpenRender.h"
#include "cSharpenUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

const LXPluginIdentity kGpuSharpenIdentity = {
    L"LX_GPU",
    L"gpuSharpen",
    "cSharpenUI",
    "cSharpenRender",
    "{B0AE6408-D788-4b11-8DA9-64712BA45218}",
    "{42577FEB-C001-427f-BA5C-3FD92C2FDEF9}",
    "projects/lx/gpusharpen/csharpen",
    31,
    57,
    LXInfoForm::BuildDate,
};

} // namespace allplugins

LX_PLUGIN_MODULE(allplugins::cSharpenUI, allplugins::cSharpenRender, allplugins::kGpuSharpenIdentity)

// Module entry of the mosaic plug-in.
#include "cMosaicRender.h"
#include "cMosaicUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

const LXPluginIdentity kMosaicIdentity = {
    L"LX_GPU",
    L"gpuMosaic",
    "cMosaicUI",
    "cMosaicRender",
    "{F7A1C9A6-7564-425d-AD1D-FFD8636C224A}",
    "{A5B56310-AAAF-46d6-A6B2-9F9B8210DCCC}",
    "projects/lx/gpumosaic/cmosaic",
    31,
    57,
    LXInfoForm::HostVersionThenBuildDate,
};

} // namespace allplugins

LX_PLUGIN_MODULE(allplugins::cMosaicUI, allplugins::cMosaicRender, allplugins::kMosaicIdentity)

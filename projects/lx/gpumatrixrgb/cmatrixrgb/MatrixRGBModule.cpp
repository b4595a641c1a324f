// Module entry of the colour matrix plug-in.
#include "cMatrixRGBRender.h"
#include "cMatrixRGBUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

const LXPluginIdentity kMatrixRGBIdentity = {
    L"LX_GPU",
    L"gpuMatrixRGB",
    "cMatrixRGBUI",
    "cMatrixRGBRender",
    "{{A3A62B57-5AB3-4f25-BEB6-00F61BDBEDCC}}",
    "{{A4C8465F-9E09-4ed5-AFA0-A5C0B27F54B5}}",
    "projects/lx/gpumatrixrgb/cmatrixrgb",
    31,
    57,
    LXInfoForm::HostVersion,
};

} // namespace allplugins

LX_PLUGIN_MODULE(allplugins::cMatrixRGBUI, allplugins::cMatrixRGBRender, allplugins::kMatrixRGBIdentity)

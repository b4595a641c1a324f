// Module entry of the stereo line interlace plug-in.
#include "c3dInterlaceRender.h"
#include "c3dInterlaceUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// The designated initialisers must follow the member order of LXPluginIdentity. The effect name
// here is a separate string from the page's tab title, "3DInterlace", so changing one leaves the
// other as it is.
const LXPluginIdentity kInterlace3DIdentity = {
    .developerName = L"LX_Orbisk",
    .effectName = L"Interlace3D",
    .uiGuid = "{E21F0285-E791-4c43-82C5-54B4EAF4AEA5}",
    .renderGuid = "{6BC1E034-0F9A-494a-94A5-438A215CBEC8}",
    .declarationPath = "projects/lx/gpuinterlace3d/cinterlace3d",
    .uiDeclarationLine = 31,
    .renderDeclarationLine = 57,
    .infoForm = LXInfoForm::BuildDate,
    .description = "Keeps only the odd or the even lines (the others transparent), for line-interlaced stereo",
};

} // namespace allplugins

// The page class goes first, the renderer second.
LX_PLUGIN_MODULE(allplugins::c3dInterlaceUI, allplugins::c3dInterlaceRender, allplugins::kInterlace3DIdentity)

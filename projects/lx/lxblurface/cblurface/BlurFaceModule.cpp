// The face blur plug-in library: its identity and its module entry.
#include "cBlurFaceRender.h"
#include "cBlurFaceUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// The page and the render object each have a GUID of their own. The fields must stay in the order
// LXPluginIdentity declares them.
const LXPluginIdentity kBlurFaceIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"BlurFace",
    .uiGuid = "{F4119513-1883-4d38-82C1-C9DAB140F3F5}",
    .renderGuid = "{EE5B90D4-F90E-4e87-BAFD-3D422F07ACDE}",
    .declarationPath = "projects/lx/lxblurface/cblurface",
    .uiDeclarationLine = 47,
    .renderDeclarationLine = 86,
    .infoForm = LXInfoForm::HostVersion,
    .description = "Blurs a region of the picture, such as a face, through a soft mask",
};

} // namespace allplugins

// Ties the page class, the render class and the identity together; outside the namespace, so the
// names are qualified.
LX_PLUGIN_MODULE(allplugins::cBlurFaceUI, allplugins::cBlurFaceRender, allplugins::kBlurFaceIdentity)

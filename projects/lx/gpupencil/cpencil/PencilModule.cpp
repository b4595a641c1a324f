// Module entry of the pencil sketch plug-in.
#include "cTestBedRender.h"
#include "cTestBedUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// Identifies the pencil plug-in to the module entry below, with one GUID for the page class and
// another for the render class.
const LXPluginIdentity kPencilIdentity = {
    .developerName = L"LX_GPU",
    .effectName = L"Pencil",
    .uiGuid = "{06edf0a7-5294-425a-bbd5-b02e40dff06a}",
    .renderGuid = "{ae6b8094-32f6-4975-a047-1c7c850b532b}",
    .declarationPath = "projects/lx/gpupencil/cpencil",
    .uiDeclarationLine = 37,
    .renderDeclarationLine = 63,
    .infoForm = LXInfoForm::BuildDate,
    .description = "Turns the picture into a pencil sketch on light paper, in grey or colour",
};

} // namespace allplugins

// Stands outside the namespace, so the page class, the render class and the identity are named in
// full.
LX_PLUGIN_MODULE(allplugins::cTestBedUI, allplugins::cTestBedRender, allplugins::kPencilIdentity)

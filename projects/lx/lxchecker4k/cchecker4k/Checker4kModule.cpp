// Module entry of the checkerboard alpha plug-in.
#include "cChecker4kRender.h"
#include "cChecker4kUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// Designated initialisers must keep the order in which the struct declares its members. The page
// and the render each have a GUID of their own.
const LXPluginIdentity kChecker4kIdentity = {
    .developerName = L"LX_Orbisk",
    .effectName = L"Checker4k",
    .uiGuid = "{471F418E-DA52-460b-B0CA-C921B8EF6D6E}",
    .renderGuid = "{67054B47-6099-4649-A8DD-CBAEDE66D18F}",
    .declarationPath = "projects/lx/lxchecker4k/cchecker4k",
    .uiDeclarationLine = 39,
    .renderDeclarationLine = 60,
    .infoForm = LXInfoForm::HostVersion,
    .description = "Cuts a checkerboard into the alpha (key) channel: every other tile transparent",
};

} // namespace allplugins

// Stands outside the namespace, hence the qualified names, and after the identity that it uses.
LX_PLUGIN_MODULE(allplugins::cChecker4kUI, allplugins::cChecker4kRender, allplugins::kChecker4kIdentity)

// The graduated filter plug-in: who it is, and its module entry.
#include "cGradFilterRender.h"
#include "cGradFilterUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// The designators must keep the order in which LXPluginIdentity declares its fields, or the
// initialiser does not compile. The two GUIDs differ because the page and the render object are
// separate classes.
const LXPluginIdentity kGradFilterIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"GradFilter",
    .uiGuid = "{00ADD56A-98ED-43c1-8317-56415300B1D5}",
    .renderGuid = "{50F30D8D-592A-45ee-A5A3-E2C9504FB9A6}",
    .declarationPath = "projects/lx/lxgradfilter/cgradfilter",
    .uiDeclarationLine = 15,
    .renderDeclarationLine = 10,
    .infoForm = LXInfoForm::BuildDate,
    .description = "Lays graduated colour bands over the picture, like a graduated lens filter",
};

} // namespace allplugins

// Stands outside the namespace, so the two classes and the identity are named in full.
LX_PLUGIN_MODULE(allplugins::cGradFilterUI, allplugins::cGradFilterRender, allplugins::kGradFilterIdentity)

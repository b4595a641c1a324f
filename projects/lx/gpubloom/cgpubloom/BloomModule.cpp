// Module entry of the bloom plug-in.
#include "cgpuBloomRender.h"
#include "cgpuBloomUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// Designated initialisers must keep the order in which LXPluginIdentity declares its members, or
// this does not compile. The page and the renderer each carry a GUID of their own.
const LXPluginIdentity kBloomIdentity = {
    .developerName = L"LX_GPU",
    .effectName = L"gpuBloom",
    .uiGuid = "{B6A30A5A-2B63-4ee0-BDE1-65AC6A1FD9D4}",
    .renderGuid = "{491081B9-C542-4489-B240-8D9CAADAB38E}",
    .declarationPath = "projects/lx/gpubloom/cgpubloom",
    .uiDeclarationLine = 31,
    .renderDeclarationLine = 57,
    .infoForm = LXInfoForm::HostVersion,
    .description = "Makes the bright parts of the picture glow, with the glow partly desaturated",
};

} // namespace allplugins

// Stands outside the namespace, hence the fully qualified names.
LX_PLUGIN_MODULE(allplugins::cgpuBloomUI, allplugins::cgpuBloomRender, allplugins::kBloomIdentity)

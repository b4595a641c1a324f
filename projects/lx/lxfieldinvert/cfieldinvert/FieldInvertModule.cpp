// Module entry of the field invert plug-in.
#include "cFieldInvertRender.h"
#include "cFieldInvertUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

const LXPluginIdentity kFieldInvertIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"FieldInvert",
    .uiGuid = "{0E411E1C-7B24-4871-8A29-3BF19AB7433D}",
    .renderGuid = "{14908AD9-2D78-41BC-B06A-962DA81CA1AF}",
    .declarationPath = "projects/lx/lxfieldinvert/cfieldinvert",
    .uiDeclarationLine = 8,
    .renderDeclarationLine = 10,
    .infoForm = LXInfoForm::HostVersionThenBuildDate,
    .description = "Swaps the two fields of interlaced video, in time, in position or both",
};

} // namespace allplugins

LX_PLUGIN_MODULE(allplugins::cFieldInvertUI, allplugins::cFieldInvertRender, allplugins::kFieldInvertIdentity)

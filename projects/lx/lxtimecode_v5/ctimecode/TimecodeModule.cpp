// The time-code burn-in: who it is, and its module entry.
#include "cTimecodeRender.h"
#include "cTimecodeUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// The page and the render object have a GUID each, so the two classes of the one effect stay
// distinct.
const LXPluginIdentity kTimecodeIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"Timecode",
    .uiGuid = "{3B975760-7B02-4B70-8187-3CD137F72D8C}",
    .renderGuid = "{982EF3BF-D034-4A48-A987-E30EAE4F8305}",
    .declarationPath = "projects/lx/lxtimecode_v5/ctimecode",
    .uiDeclarationLine = 41,
    .renderDeclarationLine = 71,
    .infoForm = LXInfoForm::HostVersionThenBuildDate,
    .description = "Burns time codes, frame counts, reel and clip details and a logo into the picture",
};

} // namespace allplugins

// Joins page class, render class and identity into the module's entry. It stands outside the
// namespace, hence the qualified names.
LX_PLUGIN_MODULE(allplugins::cTimecodeUI, allplugins::cTimecodeRender, allplugins::kTimecodeIdentity)

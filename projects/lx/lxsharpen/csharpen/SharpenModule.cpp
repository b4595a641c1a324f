// Module entry of the sharpen plug-in.
#include "cSharpenRender.h"
#include "cSharpenUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

const LXPluginIdentity kSharpenIdentity = {
    L"Lumivex",
    L"Sharpen",
    "cSharpenUI",
    "cSharpenRender",
    "{20532461-FF72-48fc-87D6-8FD2522194AD}",
    "{B04E1089-2184-4625-97FF-169C8AE49577}",
    "projects/lx/lxsharpen/csharpen",
    38,
    65,
    LXInfoForm::HostVersionThenBuildDate,
};

} // namespace allplugins

LX_PLUGIN_MODULE(allplugins::cSharpenUI, allplugins::cSharpenRender, allplugins::kSharpenIdentity)

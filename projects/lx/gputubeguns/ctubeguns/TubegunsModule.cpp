// The tube-gun plug-in: who it is, and its module entry.
#include "TubegunsRender.h"
#include "TubegunsUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

const LXPluginIdentity kTubegunsIdentity = {
    L"LX_GPU",
    L"Tubeguns",
    "cTubegunsUI",
    "cTubegunsRender",
    "{D48E5DB9-FC9B-4555-BFA1-09477E7B09AF}",
    "{AB1F0681-D4E2-44a5-AA08-1A5F0865B3E5}",
    "projects/lx/gputubeguns/ctubeguns",
    31,
    68,
    LXInfoForm::HostVersionThenBuildDate,
};

} // namespace allplugins

LX_PLUGIN_MODULE(allplugins::cTubegunsUI, allplugins::cTubegunsRender, allplugins::kTubegunsIdentity)

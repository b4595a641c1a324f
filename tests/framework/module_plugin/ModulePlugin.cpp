// A plug-in with the identity of a real effect but bare classes, so that the module
// entry, class registration and unloading can be tested on their own.
#include "BarePluginUI.h"
#include "module/LXModuleEntry.h"
#include "tplugin/iTpluginRender.h"

namespace allplugins {

class cScanlinesUI : public lxtest::BarePluginUI {
    LX_UI_CLASS_IDENTITY(cScanlinesUI)
};

class cScanlinesRender : public tplugin::iTpluginRender, public torvane::cRefCount {
    LX_RENDER_CLASS_IDENTITY(cScanlinesRender)
public:
    void onSetResult(cPtr<tplugin::iResult>) override {}
    void setParameters(cPtr<tplugin::iParameterSet>) override {}
    void renderFrame(int, int, int, cPtr<tplugin::iSourceContext>) override {}
};

const LXPluginIdentity kIdentity = {
    .developerName = L"LX_GPU",
    .effectName = L"Scanlines",
    .uiGuid = "{1BA7B9FB-AAEB-4369-8D07-B68208AC5446}",
    .renderGuid = "{{8901DD48-91CF-4723-8117-CA93792B7A24}}",
    .declarationPath = "projects/lx/gpuscanlines/cgpuscanlines",
    .uiDeclarationLine = 31,
    .renderDeclarationLine = 57,
    .infoForm = LXInfoForm::HostVersionThenBuildDate,
};

} // namespace allplugins

LX_PLUGIN_MODULE(allplugins::cScanlinesUI, allplugins::cScanlinesRender, allplugins::kIdentity)

#pragma once
// The strobe's settings page ("settings", "advanced", "info") and its speed text, written
// after every parameter change: the tempo of the simple strobe, or the slow motion the
// motion modes give.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cStrobeUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cStrobeUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
    void onParamChange(const std::wstring& key) override;

private:
    void addSettingsControls(LXPage& page);
    void addAdvancedControls(LXPage& page);
};

} // namespace allplugins

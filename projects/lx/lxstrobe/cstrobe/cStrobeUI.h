#pragma once
// The strobe's settings page ("settings", "advanced", "info") and its speed text, written
// after every parameter change: the tempo of the simple strobe, or the slow motion the
// motion modes give.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"
#include "ui/LXRadioGroup.h"

namespace allplugins {

class cStrobeUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cStrobeUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
    void onParamChange(const std::wstring& key) override;

private:
    // The mode's radio group starts on the settings page and goes on on the "advanced" page.
    void addSettingsControls(LXPage& page, LXRadioGroup& mode);
    void addAdvancedControls(LXPage& page, LXRadioGroup& mode);
};

} // namespace allplugins

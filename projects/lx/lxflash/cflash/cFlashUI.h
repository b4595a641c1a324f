#pragma once
// The flash's settings page ("settings", "info") and its range editing: the in and out
// buttons, the clip-length clamps, and the duration text. It publishes no timeline events.
#include "LXFrameRangeUI.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cFlashUI : public LXFrameRangeUI {
    LX_UI_CLASS_IDENTITY(cFlashUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
    void onParamChange(const std::wstring& key) override;
};

} // namespace allplugins

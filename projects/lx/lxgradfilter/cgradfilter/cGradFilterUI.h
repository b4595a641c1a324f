#pragma once
// The graduated filter's settings page: the look menu and the strength on the first tab,
// the blend mode and the four colours on the second, the information page on the third,
// and the two line handles, which the user drags on the monitor and which stay on the
// picture's vertical centre line. Choosing a look writes its blend mode, colours and
// alphas; a page built again keeps what the user has edited since.
#include <string>

#include "GradFilterLooks.h"
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cGradFilterUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cGradFilterUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
    void onParamChange(const std::wstring& key) override;

    // Writes the look chosen in "preset" into the parameters; nothing for an index that
    // names no look.
    void applyChosenPreset();

private:
    void addFilterControls(LXPage& page);
    void addColourControls(LXPage& page);
    void addLineHandles(LXPage& page);

    GradFilterLooks m_Looks;
};

} // namespace allplugins

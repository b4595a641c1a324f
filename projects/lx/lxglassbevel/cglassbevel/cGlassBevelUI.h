#pragma once
// Settings page of the glass bevel: the distortion, highlight and double-image controls,
// three handles on the monitor (the pane's bottom-left and top-right corners and the inner
// edge of the bevel), the coupling that keeps them together when one moves, and the
// pane's outline on the monitor overlay.
#include <string>

#include "GlassBevelCorners.h"
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cGlassBevelUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cGlassBevelUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
    void onParamChange(const std::wstring& key) override;
    // The pane in red and the inner edge of its bevel in green.
    void drawOverlayWidget(cPtr<tplugin::iWidget> overlay) override;

private:
    void addSettingsControls(LXPage& page);
    void addHandles(LXPage& page);
    // Measures the pane again from the host's values.
    void updateGlassGeometry();

    // As last measured; zero until the first measure, so that an overlay drawn before the
    // page is built outlines nothing rather than a size from uninitialised memory.
    glassbevel::PaneSize m_Pane;
};

} // namespace allplugins

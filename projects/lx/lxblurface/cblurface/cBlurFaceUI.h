#pragma once
// The face blur's settings page: shape, size, aspect and softness of the region, blur
// strength, opacity, security level and the high-quality toggle; the region's centre is
// an XY pad used on the monitor, where the mask's outline is drawn while the user works.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cBlurFaceUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cBlurFaceUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
    void onParamChange(const std::wstring& key) override;
    void drawOverlayWidget(cPtr<tplugin::iWidget> overlay) override { drawMaskOverlay(overlay); }

    // The mask's outer edge in green and the inner edge of its soft rim in red, dashed.
    void drawMaskOverlay(const cPtr<tplugin::iWidget>& overlay);

private:
    void buildPage(LXPage& page);
};

} // namespace allplugins

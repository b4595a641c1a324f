#pragma once
// Settings page of the deinterlacer: the method (field and how it is rebuilt), the pixel
// layout the render works in, and an info page. The monitor shows a small picture of the
// chosen layout, and "ResultHasKey" follows whether that layout carries alpha.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cDeinterlaceUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cDeinterlaceUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
    void onParamChange(const std::wstring& key) override;
    void drawOverlayGraphics(lx2d::Graphics* graphics, int width, int height) override;
};

} // namespace allplugins

#pragma once
// The settings page both strip-stretch plug-ins share: a main tab with the plug-in's sliders
// and its row of protect buttons (thin bars rising from the centre outwards, one radio
// group), the five illustrations that a chosen button shows beside them, and an info tab. A
// plug-in hands what differs in a StripStretchPage to the constructor.
#include <string>
#include <vector>

#include "ui/LXBasePluginUI.h"

namespace allplugins {

struct StripStretchPage {
    std::wstring mainCaption; // caption of the main tab
    cColour measureColour;    // colour of the page's grid measure
    std::vector<LXPage::Slider> sliders;
    std::vector<LXPage::Label> labels;
    std::vector<LXPage::Toggle> protectButtons; // the first one leads the radio group
};

class LXStripStretchUI : public LXBasePluginUI {
public:
    // The page outlives the user-interface object (it is a plug-in's constant).
    explicit LXStripStretchUI(const StripStretchPage& page);

    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;

private:
    void buildPage(LXPage& page);

    const StripStretchPage& m_Page;
};

} // namespace allplugins

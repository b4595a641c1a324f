#pragma once
// The counter's user-interface object: its settings page (the master area, eight tabs, the look buttons and the
// three pads of the text and its shadows), and its reactions: every change logged with its value, the font menu
// refilled for the initial chosen, looks applied or (Shift held) stored, and the shadows kept at their distance
// from the text when the text pad moves.
#include <string>

#include "BuiltInLooks.h"
#include "ShadowPads.h"
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cCounterUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cCounterUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
    void onParamChange(const std::wstring& key) override;

    // Refills the font menu for the initial chosen ("?" empties the font choice).
    void updateFontList();
    // Takes the shadow pads' distances from the text pad as they are now; the page does so once it is built,
    // and a move of the text pad keeps them from then on.
    void recordShadowOffsets();

private:
    // The page, in the order the host shows it.
    void addTabsAndLayerToggles(LXPage& page);
    void addPads(LXPage& page);
    void addPageBoxes(LXPage& page);
    void addLookButtons(LXPage& page);
    void addTextAndNumber(LXPage& page);
    void addQualityAndFont(LXPage& page, const StringList& families, const StringList& initials);
    // The tab pages' contents.
    void addHomePage(LXPage& page);
    void addFaceSheenPage(LXPage& page);
    void addBoxPage(LXPage& page);
    void addStereoPage(LXPage& page);
    void addOutlineSheenPage(LXPage& page);
    void addBoxBorderPage(LXPage& page);
    void addBoxShadowPage(LXPage& page);

    BuiltInLooks m_Looks;
    ShadowPads m_ShadowPads;
};

} // namespace allplugins

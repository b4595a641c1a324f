#pragma once
// The timer's user-interface object: its settings page (a header of tabs and layer switches, the master, timing,
// appearance, box and stereo pages, the look buttons and the three pads of the text and its shadows), its
// reactions (the font menu refilled for the initial chosen, looks applied or, Shift held, stored, the shadows kept
// at their distance from the text, the fades kept apart, the range set from the current frame with its duration
// text), and the timeline events that mark its counting range and its holds.
#include <string>

#include "BuiltInLooks.h"
#include "ShadowPads.h"
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cTimerUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cTimerUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
    void onParamChange(const std::wstring& key) override;
    // The counting range, then the hold after the end and the hold before the start when each is on; a fade moves
    // from the range to the hold on its side, where the drawing fades.
    void publishTimelineEvents(tplugin::tTimeLineEventList& events, bool& flag) override;

    // Refills the font menu for the initial chosen ("?" empties the font choice).
    void updateFontList();
    // Takes the shadow pads' distances from the text pad as they are now; the page does so once it is built, and
    // every change after it, so that a shadow dragged keeps its new distance.
    void recordShadowOffsets();

private:
    // The page, in the order the host shows it.
    void addHeader(LXPage& page);
    void addPads(LXPage& page);
    void addPageBoxes(LXPage& page);
    void addTextAndFormat(LXPage& page);
    void addCountAndColours(LXPage& page);
    void addLookButtons(LXPage& page);
    void addTimingPage(LXPage& page);
    // The style pages.
    void addNoVideo(LXPage& page);
    void addStereoPage(LXPage& page);
    void addQualityFontAndBox(LXPage& page, const StringList& families, const StringList& initials);
    void addSpacing(LXPage& page);
    void addBoxFacePage(LXPage& page);
    void addBoxBorderPage(LXPage& page);
    void addBoxShadowPage(LXPage& page);

    // Reactions to the fades and the range buttons.
    void keepFadesApart(const std::wstring& key);
    void setRangeFromCurrentFrame(const std::wstring& key);

    BuiltInLooks m_Looks;
    ShadowPads m_ShadowPads;
};

} // namespace allplugins

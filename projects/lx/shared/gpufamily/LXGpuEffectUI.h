#pragma once
// The settings page of every GPU shader plug-in: the effect's tab with its controls on the
// page box "Page1W" and an "info" tab with the suite's logo and the three info labels. A
// member names its tabs in pageTabs (familyTabs gives the family's two) and adds its
// controls in addEffectControls; a member with more tabs lists them all, the info tab last.
#include <string>
#include <vector>

#include "ui/LXBasePluginUI.h"

namespace allplugins {

class LXGpuEffectUI : public LXBasePluginUI {
public:
    LXGpuEffectUI();
    ~LXGpuEffectUI() override;

    // The family page: the base's settings, then (only when a page can be built) the frame,
    // the logo, the member's controls, the info labels, the member's late controls, the
    // "spare1" text and the page decorations.
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;

protected:
    // The page's tabs, the information tab last.
    virtual std::vector<PageTab> pageTabs() const = 0;
    // Whether the info page shows the logo picture.
    virtual bool showsInfoLogo() const { return true; }
    // The member's controls, made after the logo and before the info labels.
    virtual void addEffectControls(LXPage& page) = 0;
    // Controls a member makes after the info labels; none in the family.
    virtual void addControlsAfterInfoLabels(LXPage& page);

    // The family's two tabs: the effect's ("master", showing "Page1W", captioned with the
    // title, its key the title unless another is given) and "info" ("Page2B", "Page2W").
    static std::vector<PageTab> familyTabs(const std::wstring& title, const std::wstring& key = L"");
};

} // namespace allplugins

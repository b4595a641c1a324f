#pragma once
// The settings page of every GPU shader plug-in: a master tab with the effect's controls
// on the page box "Page1W" and an "info" tab on "Page2W" with the suite's logo and the
// three info labels "spare1", "spare2" and "version". A member adds its controls in
// addEffectControls and names its master tab with pageTitle (and masterTabKey when the key
// differs from the caption). Members whose page departs further build it from the
// protected steps themselves.
#include <string>

#include "tplugin/iUiBuilder.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class LXGpuEffectUI : public LXBasePluginUI {
public:
    LXGpuEffectUI();
    ~LXGpuEffectUI() override;

    // The family page: the base's settings, then (only with a parameter set, a monitor and
    // a page builder) the frame, the logo, the member's controls, the info labels, the
    // member's late controls, the "spare1" text and the page decorations.
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;

protected:
    // Caption of the master tab, and its key (the caption unless a member says otherwise).
    virtual std::wstring pageTitle() const = 0;
    virtual std::wstring masterTabKey() const { return pageTitle(); }
    // Whether the info page shows the logo picture.
    virtual bool showsInfoLogo() const { return true; }
    // The member's controls on "Page1W", made after the logo and before the info labels.
    virtual void addEffectControls(tplugin::iUiBuilder& builder) = 0;
    // Controls a member makes after the info labels; none in the family.
    virtual void addControlsAfterInfoLabels(tplugin::iUiBuilder& builder);

    // Steps of the family page.
    // The host options, the boxes "MeasureMe" and "masterBG", the two tab buttons and the
    // page boxes "Page1W" and "Page2W".
    void addFamilyFrame(tplugin::iUiBuilder& builder, const std::wstring& tabKey, const std::wstring& tabCaption);
    // The logo picture in the box "Page2W".
    void addInfoLogo();
    // The labels "Page2W_spare1", "Page2W_spare2" and "Page2W_version".
    void addInfoLabels(tplugin::iUiBuilder& builder);
    // The "spare1" text and the page decorations.
    void finishFamilyPage();
};

} // namespace allplugins

#pragma once
// The base of every effect's user-interface object. It keeps the host objects, sets the
// host options every effect needs, keeps the module's shared data up to date with the
// input and output formats, owns the page controls the effect makes through it, routes
// parameter changes, monitor mouse events and box events to them, and redraws the
// monitor overlay on which XY pads show their markers.
//
// An effect overrides onSetSettings (calling this base first, then building its page
// only when settingsPage() gives one: a parameter set, a monitor and a page builder are
// there), and optionally onParamChange (base first), setCurrentFrame, the two overlay
// hooks and publishTimelineEvents. The base is the one place that sets the host options
// every page needs. Interface thread only; no lock is taken.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "shared/LXSharedData.h"
#include "torvane/cRefCount.h"
#include "tplugin/iTpluginUI.h"
#include "ui/ClipControl.h"
#include "ui/GenericControl.h"
#include "ui/ImageControl.h"
#include "ui/LXPage.h"
#include "ui/PageFrame.h"
#include "ui/XYControl.h"

namespace lx2d {
class Bitmap;
class Graphics;
} // namespace lx2d

namespace allplugins {
using torvane::cColour;

class LXBasePluginUI : public tplugin::iTpluginUI,
                       public torvane::cRefCount,
                       public tplugin::iTpluginUI6,
                       public tplugin::iTpluginUI4 {
public:
    LXBasePluginUI();
    ~LXBasePluginUI() override;
    LXBasePluginUI(const LXBasePluginUI&) = delete;
    LXBasePluginUI& operator=(const LXBasePluginUI&) = delete;

    // Host calls (iTpluginUI). The class identity operations come from the effect.
    std::wstring getModuleText() override;
    void attachInput(cPtr<tplugin::iSourceContext> context) override;
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
    void attachMonitor(cPtr<tplugin::iMonitor> monitor) override;
    void setCurrentFrame(int frame) override;
    void setFrameValue2(int value) override;
    void onParamChange(const std::wstring& key) override;
    void onMouseDown(const tplugin::cPoint& point) override;
    void onMouseUp(int argument) override;
    void onMouseMove(float x, float y) override;
    void onMonitorEvent(int event) override;
    void onRedraw() override;
    void onMouseLeave() override;

    // Hooks of the overlay redraw for effects: drawings with graphics over the overlay
    // picture (after the generic controls), and drawings on the overlay widget (after the
    // pad markers, before the overlay is shown).
    virtual void drawOverlayGraphics(lx2d::Graphics* graphics, int width, int height);
    virtual void drawOverlayWidget(cPtr<tplugin::iWidget> overlay);

    // Box events (iTpluginUI4), routed to the generic controls of that name.
    void onWidgetPress(const std::wstring& widget, int value) override;
    void onWidgetRelease(const std::wstring& widget, int value) override;
    void onWidgetEvent(const std::wstring& widget, int value) override;
    void onWidgetNotify1(const std::wstring& widget, int value) override;
    void onWidgetNotify2(const std::wstring& widget, int value) override;
    void onWidgetNotify3(const std::wstring& widget, int value) override;

    // Timeline events (iTpluginUI6); nothing in the base.
    void publishTimelineEvents(tplugin::tTimeLineEventList& events, bool& flag) override;

    // Page controls. The add operations build and keep a control and hand back the kept
    // one, which stays at its address while the page lives; the effect sets further
    // fields on it and then attaches it, which makes its host widgets.
    // The picture (may be null) is owned by this object from here on.
    ImageControl* addImageControl(lx2d::Bitmap* picture, const std::wstring& name, float x, float y, float width,
                                  float height, const cColour& background, bool stretch);
    // As addImageControl, drawing into the host box of that name that the page already has.
    ImageControl* addImageToBox(lx2d::Bitmap* picture, const std::wstring& name, float x, float y, float width,
                                float height, const cColour& background, bool stretch);
    ClipControl* addClipControl(const std::wstring& name, float x, float y, int width, int height);
    // A renderer handed in is owned by this object from here on (pads may share one).
    XYControl* addXYControl(const std::wstring& name, float x, float y, int radius, int sliderDigits,
                            int sliderDecimals, bool selected, bool centred, XYControlRenderer* renderer);

    void attachImageControl(ImageControl* control);
    void attachClipControl(ClipControl* control);
    void attachXYControl(XYControl* pad);
    // Takes ownership of a control made with new, but only when it could be created on
    // the page (parameter set, monitor and page builder present); else the caller keeps it.
    void attachGenericControl(GenericControl* control);

    // Makes the pad whose toggle key is the name the only selected one; nothing when no
    // pad has that toggle key.
    void selectXYControl(const std::wstring& name);
    // Re-reads the pads whose X or Y key is the name; every pad when the name is empty.
    void refreshXYControls(const std::wstring& name);

    // The module's shared data, refreshed from the monitor's format; null while nothing
    // has created it.
    LXSharedData* getSharedData();
    // Redraws the monitor overlay: pad markers, the effect's hooks, labels and magnifier,
    // and the generic controls' drawings.
    void redrawOverlay();

    // Page decorations, called by an effect's onSetSettings after it has added its boxes:
    // the grid measure on the box "MeasureMe" (40 by 40 units), in the effect's measuring
    // colour, and the five framing pieces around the 40 by 6 unit page area, on boxes of the
    // border colour ...
    void addMeasureAndBorders(const cColour& measuring = cColour::kDarkGrey, const cColour& borders = cColour::kBlue);
    // ... or the grid measure and the page logo.
    void addMeasureAndLogo();

protected:
    // The page builder when a page can be built (parameter set, monitor and builder
    // present), else null.
    cPtr<tplugin::iUiBuilder> pageBuilder();
    // The page to add controls to; empty (false) when no page can be built.
    LXPage settingsPage();

    // The frame of the page: "MeasureMe", the backdrop, the tab buttons and the page boxes
    // (PageFrame.h). Made first; the controls of the pages follow it.
    void addPageFrame(LXPage& page, const PageFrame& frame);
    // The three labels of the information page.
    void addInfoLabels(LXPage& page, const InfoLabels& labels);
    // The suite's logo in the top-left 3 x 1 units of the information page box.
    void addInfoLogo(LXPage& page, const std::wstring& infoPage);
    // Writes the texts given for the information page's keys.
    void setInfoTexts(const InfoTexts& texts);

    cPtr<tplugin::iSource> m_Input;
    cPtr<tplugin::iParameterSet> m_Params;
    cPtr<tplugin::iMonitor> m_Monitor;
    std::list<XYControl> m_XYControls;
    std::list<ImageControl> m_ImageControls;
    std::list<ClipControl> m_ClipControls;
    std::vector<std::unique_ptr<lx2d::Bitmap>> m_Pictures;
    std::vector<std::unique_ptr<GenericControl>> m_GenericControls;
    bool m_MouseDown = false;
    tplugin::cPoint m_PressPoint;
    std::uintptr_t m_GdiToken = 0;
    int m_CurrentFrame = 1;
    int m_FrameValue2 = 2;
    // The input picture's size, from attachInput.
    int m_PageWidth = 0;
    int m_PageHeight = 0;

private:
    // The generic controls' drawings and the effect's graphics hook on the overlay picture.
    void drawOverlayPicture(const cPtr<tplugin::iWidget>& overlay);
    // Drops the controls, pictures and pad renderers of an earlier page build.
    void discardPage();
    void routeWidgetEvent(const std::wstring& widget, int value, int which);

    std::vector<std::unique_ptr<XYControlRenderer>> m_PadRenderers;
};

} // namespace allplugins

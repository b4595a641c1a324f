#pragma once
// One effect at work: its user-interface and render objects, created through the factory
// from a loaded plug-in, and the host objects they are given (parameter set, page builder,
// monitor, clips, result).
//
// The user-interface road: attachInput, attachMonitor, onSetSettings; then every radio
// group is left with exactly one member on. User changes (apply, pressButton, clickBox)
// arrive as onParamChange / widget events. The render road for output frame n of 1..N:
// the UI is told the current frame, the render object gets the parameter set and the
// result, preRender names the source frames (which are then fetched and held), the output
// starts as input frame n (copied only once a view of it is asked for, see OutputCanvas),
// and renderFrame(n, N, 0, context) runs.
#include "lxhost/KitTypes.h"
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lxhost/HostEnvironment.h"
#include "lxhost/HostMonitor.h"
#include "lxhost/HostResult.h"
#include "lxhost/HostSourceContext.h"
#include "lxhost/KeyAtFrame.h"
#include "lxhost/PageBuilder.h"
#include "lxhost/ParameterAssignment.h"
#include "lxhost/ParameterStore.h"
#include "lxhost/PluginIdentity.h"
#include "lxhost/SourceFramePlan.h"
#include "tplugin/cTpluginTimeLineEvent.h"
#include "tplugin/iTpluginRender.h"
#include "tplugin/iTpluginUI.h"

namespace lxhost {

class EffectSession {
public:
    // Creates the plug-in's two objects; throws HostError when the factory cannot.
    EffectSession(HostEnvironment& environment, const PluginIdentity& plugin, cPtr<HostSource> main,
                  std::shared_ptr<RenderClock> clock);
    ~EffectSession();
    EffectSession(const EffectSession&) = delete;
    EffectSession& operator=(const EffectSession&) = delete;

    // An extra clip for clip selectors, by selector name.
    void addClip(const std::wstring& name, cPtr<HostSource> clip);

    void buildPage();
    // A --set: typed by the page, stored, reported to the UI. Throws HostError.
    void apply(const ParameterAssignment& assignment);
    void pressButton(const std::wstring& key);
    // A --press (its text for messages): the key must be a button's, else HostError.
    // Without a frame the button is pressed now; with one, when that frame is rendered,
    // after the user interface was told it is the current frame.
    void press(const KeyAtFrame& press, const std::string& text);
    // The presses left for frames, in frame order, each at its frame (a page that is
    // not rendered).
    void pressScheduled();
    // A press and release on a page box whose events are enabled.
    void clickBox(const std::wstring& box);
    // Asks the UI for its timeline events afresh, keeps them and writes one "event:" line
    // each: NAME START END FADEUP FADEDOWN. A press after that asks again.
    void publishTimelineEvents();
    // Once the plug-in has had its chance to read the settings (the page built, or the
    // first frame rendered): a --set key that no control edits, no host parameter has and
    // the plug-in has not read is a mistake, refused with HostError naming the nearest
    // keys the page knows. Mistyped keys are the common case, and a render that quietly
    // ignored one would hand over frames that look right but are not.
    void refuseUnknownSettings() const;
    // The same keys when nothing is rendered (lxhost page): only the render class could
    // still read such a key (a host-held key such as "SourceON"), so each is a warning
    // naming the nearest keys, not a refusal.
    void warnUnknownSettings() const;
    // At the end of a command: a warning for each key frame outside the clip and each
    // press at a frame that was not rendered.
    void reportUnusedSettings();
    const tplugin::tTimeLineEventList& timelineEvents() const { return m_Events; }

    // The command renders output frames first..last (within 1..N). When the main input lets
    // frames go (a stream) and its length is known, the host asks the effect now which source
    // frames each of them needs (preRender, with the parameters as they are at that frame), lets
    // go the frames below the lowest of those, and after each frame keeps the frames from the
    // lowest one a later frame still needs. A render the input could not hold is refused here
    // (HostError, the input's line), before a frame is written. A press at a frame may change what the frames after it ask for: until
    // the last press is made nothing is let go, and the frames after each press are asked again.
    void planRender(int first, int last);

    // Renders output frame n (1..N) and answers the finished picture, valid until the next
    // render. Throws HostError when a clip fails or the plug-in throws, and when the main input
    // is a stream whose end is not known yet and the source frames preRender names for frame n
    // depend on where it ends.
    const Picture& render(int frame);
    bool renderedSixteenBit() const { return m_Canvas->sixteenBitRendered(); }
    int lastFrame() const { return m_Main->length(); }

    ParameterStore& parameters() { return *m_Parameters; }
    PageBuilder& page() { return *m_Builder; }
    HostMonitor& monitor() { return *m_Monitor; }
    HostResult& result() { return *m_Result; }
    HostSource& mainInput() { return *m_Main; }
    HostSourceContext& context() { return *m_Context; }
    OutputCanvas& canvas() { return *m_Canvas; }
    const cPtr<tplugin::iTpluginUI>& ui() const { return m_UI; }
    const cPtr<tplugin::iTpluginRender>& renderer() const { return m_Render; }
    const PluginIdentity& plugin() const { return m_Plugin; }
    // The source frames preRender named for the last frame rendered.
    const std::set<int>& lastSourceFrames() const { return m_LastSourceFrames; }

private:
    void checkClips();
    void tellCurrentFrame(int frame);
    void pressNow(const std::wstring& key);
    // The presses scheduled for this frame, which the user interface was told is current;
    // whether there were any.
    bool pressButtonsOf(int frame);
    // The plan's questions for output frames from..last, and what follows from the answers.
    void workOutPlan(int from);
    // The last frame of the plan's range from `from` on with a press still to make (0: none).
    int lastPressFrom(int from) const;
    std::string effectName() const;

    HostEnvironment& m_Environment;
    PluginIdentity m_Plugin;
    std::shared_ptr<RenderClock> m_Clock;
    cPtr<HostSource> m_Main;
    cPtr<ParameterStore> m_Parameters;
    cPtr<PageBuilder> m_Builder;
    cPtr<ClipFormatInfo> m_OutputInfo;
    cPtr<HostMonitor> m_Monitor;
    std::shared_ptr<OutputCanvas> m_Canvas;
    cPtr<HostResult> m_Result;
    cPtr<HostSourceContext> m_Context;
    cPtr<tplugin::iTpluginUI> m_UI;
    cPtr<tplugin::iTpluginRender> m_Render;
    tplugin::tTimeLineEventList m_Events;
    std::set<int> m_LastSourceFrames;
    // --set texts to check at the end, by key.
    std::string nearestKnownKeys(const std::wstring& key) const;

    std::map<std::wstring, ParameterAssignment> m_UnknownKeys;
    std::vector<std::pair<std::string, int>> m_KeyFrames;
    struct ScheduledPress {
        std::wstring key;
        int frame;
        std::string text;
        bool done;
    };
    std::vector<ScheduledPress> m_Presses;
    bool m_EventsPublished = false;
    std::unique_ptr<SourceFramePlan> m_Plan; // a stream's frames to keep, when it has one
    int m_HighestAsked = 0;                  // the highest source frame a render call asked for
};

} // namespace lxhost

/*
 * Runs one effect plug-in from creation to finished pictures. The constructor builds the host
 * objects and then the plug-in's two objects, buildPage lets the plug-in set up its controls,
 * settings and button presses change the shared parameter store, and render draws one frame. For a
 * main clip that lets frames go, planRender works out beforehand which source frames must be held,
 * and a later press makes that plan anew. Reports on settings that had no effect make sense only
 * after the frames were rendered.
 */
#include "lxhost/EffectSession.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <new>

#include "lxhost/HostError.h"
#include "lxhost/NearestNames.h"
#include "lxhost/OpenGLFailures.h"
#include "lxhost/WideText.h"
#include "tplugin/cFactory.h"

namespace lxhost {

namespace {
// Runs a call into the plug-in; an exception that leaves it ends the command with a
// message naming the call.
template <class Call>
void intoPlugin(const std::string& effect, const std::string& what, Call call)
{
    try {
        call();
    } catch (const HostError&) {
        // A HostError already has its full message, so it passes unchanged instead of being
        // wrapped as a plug-in failure.
        throw;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so this handler has to stand before the
        // general one to be reached.
        throw HostError("plug-in " + effect + " ran out of memory in " + what);
    } catch (const std::exception& e) {
        throw HostError("plug-in " + effect + " failed in " + what + ": " + e.what());
    } catch (...) {
        throw HostError("plug-in " + effect + " failed in " + what + " with an unknown exception");
    }
}

// Creates a plug-in object by its class id and asks it for the wanted interface. Both a missing
// object and a missing interface end in a HostError, so the returned pointer is not null.
template <class Interface>
cPtr<Interface> create(HostEnvironment& environment, const torvane::cGuid& id, const std::string& effect,
                       const char* role)
{
    cPtr<tplugin::iInstance> instance;
    intoPlugin(effect, std::string("creating its ") + role + " object",
               [&] { instance = tplugin::gFactory.createInstance(id); });
    if (!instance)
        throw HostError("plug-in " + effect + " could not create its " + role + " object " + toUtf8(id.toString()));
    // Recorded before the cast, so that an object lacking the interface is known to the instance
    // registry too.
    environment.instances().created(instance.get());
    cPtr<Interface> typed = torvane::ptrCast<Interface>(instance);
    if (!typed)
        throw HostError("plug-in " + effect + ": its " + role + " object " + toUtf8(id.toString()) +
                        " lacks the expected interface");
    return typed;
}
} // namespace

// The order follows the dependencies: the store comes before the builder, the builder and the
// output format before the monitor, the canvas before the result. The plug-in's own objects are
// created last, when the host side is complete.
EffectSession::EffectSession(HostEnvironment& environment, const PluginIdentity& plugin, cPtr<HostSource> main,
                             std::shared_ptr<RenderClock> clock)
    : m_Environment(environment), m_Plugin(plugin), m_Clock(std::move(clock)), m_Main(std::move(main))
{
    const ClipDescription& input = m_Main->description();
    m_Parameters = cPtr<ParameterStore>(new ParameterStore());
    m_Parameters->setTimeBase(input.timing.fps);
    // Keys the host fills for time-code displays: the nominal rates and the 1000/1001 flag.
    m_Parameters->setValue(L"__stc_fps__", ParameterValue::ofFloat(static_cast<float>(input.timing.fps)));
    m_Parameters->setValue(L"__stc_sourceFlag1001__", ParameterValue::ofBool(input.timing.flag1001));
    m_Parameters->setValue(L"__dtc_fps__", ParameterValue::ofFloat(static_cast<float>(input.timing.fps)));

    m_Builder = cPtr<PageBuilder>(new PageBuilder(m_Parameters));
    m_OutputInfo = cPtr<ClipFormatInfo>(new ClipFormatInfo(input, m_Clock));
    m_Monitor = cPtr<HostMonitor>(new HostMonitor(m_Builder, m_Main, m_OutputInfo));
    m_Canvas = std::make_shared<OutputCanvas>(input.width, input.height);
    cPtr<HostService> service(&m_Environment.service());
    // The runner captures its own pointer to the service instead of the session, so it does not
    // depend on this constructor's local variable.
    m_Canvas->setParallelRunner(
        [service](int count, const std::function<void(int)>& body) { service->parallelFor(count, body); },
        service->getWorkerCount() * 2);
    m_Result = cPtr<HostResult>(new HostResult(m_Canvas, m_OutputInfo, m_Environment.sharedLog()));
    m_Context = cPtr<HostSourceContext>(new HostSourceContext(m_Main));
    m_Main->setCheckAnnounced(true);

    m_UI = create<tplugin::iTpluginUI>(m_Environment, m_Plugin.uiClassId, effectName(), "user-interface");
    m_Render = create<tplugin::iTpluginRender>(m_Environment, m_Plugin.renderClassId, effectName(), "render");
}

EffectSession::~EffectSession()
{
    // Both pointers are cleared before the count, otherwise the session's own references would
    // make the objects look unreleased. What is left is reported as a warning, since a destructor
    // should not throw.
    m_UI = nullptr;
    m_Render = nullptr;
    const int after = m_Environment.instances().alive();
    if (after > 0)
        m_Environment.log().warning("plug-in " + effectName() + ": " + std::to_string(after) +
                                    " of its objects were not released when the host let them go");
}

std::string EffectSession::effectName() const
{
    return m_Plugin.effectName.empty() ? m_Plugin.deliverable : toUtf8(m_Plugin.effectName);
}

void EffectSession::addClip(const std::wstring& name, cPtr<HostSource> clip)
{
    m_Context->addClip(name, std::move(clip));
}

// Call this after the clips are added: they are matched here with the selectors of the page. The
// plug-in gets its sources, monitor and parameters first, and the builder's controls are read once
// those calls have returned.
void EffectSession::buildPage()
{
    intoPlugin(effectName(), "attachInput", [&] { m_UI->attachInput(cPtr<tplugin::iSourceContext>(m_Context)); });
    intoPlugin(effectName(), "attachMonitor", [&] { m_UI->attachMonitor(cPtr<tplugin::iMonitor>(m_Monitor)); });
    intoPlugin(effectName(), "onSetSettings", [&] { m_UI->onSetSettings(cPtr<tplugin::iParameterSet>(m_Parameters)); });
    m_Parameters->enforceRadioGroups();

    // A clip given for a selector is found by the selector's control name and by its key,
    // and the selector shows its name.
    const auto clips = m_Context->clips();
    std::string selectors;
    for (const PageControl& c : m_Builder->controls())
        if (c.kind == ControlKind::ClipSelector)
            selectors += (selectors.empty() ? "" : ", ") + toUtf8(c.key);
    // The loop walks a local copy of the clips, so the addClip calls inside it do not disturb the
    // iteration. It does not stop at the first match: one clip can serve several selectors.
    for (const auto& [name, clip] : clips) {
        bool chosen = false;
        for (const PageControl& c : m_Builder->controls()) {
            if (c.kind != ControlKind::ClipSelector || (c.key != name && c.control != name))
                continue;
            m_Context->addClip(c.key, clip);
            m_Context->addClip(c.control, clip);
            m_Parameters->setValue(c.key, ParameterValue::ofString(name));
            chosen = true;
        }
        if (!chosen)
            m_Environment.log().warning("--clip " + toUtf8(name) + ": the page has no clip selector of that name (" +
                                        (selectors.empty() ? std::string("it has none") : "it has " + selectors) +
                                        "); the clip is not used");
    }
    intoPlugin(effectName(), "setCurrentFrame", [&] { m_UI->setCurrentFrame(m_Clock->frame.load()); });
}

// Resolves an assignment to a key and an action, changes the store accordingly and then tells the
// plug-in. Setting a property is the exception: it returns at once, without onParamChange.
void EffectSession::apply(const ParameterAssignment& assignment)
{
    const ResolvedAssignment r = AssignmentResolver::resolve(assignment, *m_Builder, *m_Parameters);
    for (const std::string& w : r.warnings)
        m_Environment.log().warning(w);
    // A key no control edits may still be one the plug-in reads (a host-held key such as
    // "SourceON"): whether it did is only known once it has run.
    if (!r.edited && r.action != ResolvedAssignment::Action::SetProperty && !m_Parameters->value(r.key))
        m_UnknownKeys.emplace(r.key, assignment);
    // Kept for reportUnusedSettings, which compares the frame with the clip's length after
    // rendering; a stream may not tell its length yet.
    if (r.action == ResolvedAssignment::Action::SetKeyFrame)
        m_KeyFrames.emplace_back(assignment.text, r.frame);
    switch (r.action) {
    case ResolvedAssignment::Action::SetProperty: m_Parameters->setProperty(r.key, r.value.text()); return;
    // A press stores no value; the onParamChange call below is the press.
    case ResolvedAssignment::Action::PressButton: break;
    case ResolvedAssignment::Action::SetKeyFrame: m_Parameters->setFloatKey(r.key, r.frame, *r.value.asFloat()); break;
    case ResolvedAssignment::Action::SetValue:
        // Switching off the member that is on would leave its radio group with none on. Setting
        // false on a member that is already off passes.
        if (r.value.type() == ValueType::Bool && !*r.value.asBool()) {
            const RadioGroups groups = m_Parameters->radioGroups();
            auto current = m_Parameters->value(r.key);
            if (!groups.groupOfKey(r.key).empty() && current && current->asBool().value_or(false))
                throw HostError("--set " + assignment.text + ": '" + assignment.keyText +
                                "' is the member that is on in its radio group; turn another member on instead");
        }
        m_Parameters->setValue(r.key, r.value);
        break;
    }
    // Comes after the store is changed, so a plug-in that reads the parameter in this call finds
    // the new value.
    intoPlugin(effectName(), "onParamChange", [&] { m_UI->onParamChange(r.key); });
}

void EffectSession::pressButton(const std::wstring& key)
{
    intoPlugin(effectName(), "onParamChange", [&] { m_UI->onParamChange(key); });
}

// Does nothing, without an error, when the name is no box, the box takes no events or the plug-in
// lacks the interface for them. Otherwise press and release are sent as a pair.
void EffectSession::clickBox(const std::wstring& box)
{
    auto control = m_Builder->control(box);
    if (!control || control->kind != ControlKind::Box || !control->boxEvents)
        return;
    auto events = torvane::ptrCast<tplugin::iTpluginUI4>(m_UI);
    if (!events)
        return;
    intoPlugin(effectName(), "onWidgetPress", [&] { events->onWidgetPress(box, 0); });
    intoPlugin(effectName(), "onWidgetRelease", [&] { events->onWidgetRelease(box, 0); });
}

void EffectSession::publishTimelineEvents()
{
    auto timeline = torvane::ptrCast<tplugin::iTpluginUI6>(m_UI);
    if (!timeline)
        return;
    // Emptied first because a press can lead to another publishing, and events of the earlier one
    // must not stay in the list.
    m_Events.clear();
    bool flag = true;
    intoPlugin(effectName(), "publishTimelineEvents", [&] { timeline->publishTimelineEvents(m_Events, flag); });
    // Set once the plug-in has answered without an exception; from then on pressNow publishes
    // again after each press.
    m_EventsPublished = true;
    for (const auto& e : m_Events)
        if (e)
            m_Environment.log().event(toUtf8(e->getName()) + " " + std::to_string(e->getStartFrame()) + " " +
                                      std::to_string(e->getEndFrame()) + " " + std::to_string(e->getFadeUp()) + " " +
                                      std::to_string(e->getFadeDown()));
}

// Checks the key against the page's buttons before anything is scheduled, so a mistyped key fails
// at once. A press with a frame waits in m_Presses until that frame is rendered; one without a
// frame happens immediately.
void EffectSession::press(const KeyAtFrame& press, const std::string& text)
{
    const std::wstring& key = press.key;
    const std::optional<PageControl> control = m_Builder->controlForKey(key);
    if (!control || control->kind != ControlKind::Button) {
        std::string buttons;
        for (const PageControl& c : m_Builder->controls())
            if (c.kind == ControlKind::Button)
                buttons += (buttons.empty() ? "" : ", ") + toUtf8(c.key);
        throw HostError("--press " + text + ": no button of the page has the key '" + press.keyText + "' (" +
                        (buttons.empty() ? std::string("it has no buttons") : "its buttons: " + buttons) + ")");
    }
    if (press.frame)
        m_Presses.push_back(ScheduledPress{key, *press.frame, text, false});
    else
        pressNow(key);
}

void EffectSession::pressNow(const std::wstring& key)
{
    pressButton(key);
    // What a button does may move the effect's events: the host asks for them again.
    if (m_EventsPublished)
        publishTimelineEvents();
}

// The clock and the store move before the plug-in is told, so parameters it reads inside
// setCurrentFrame are those of the new frame.
void EffectSession::tellCurrentFrame(int frame)
{
    m_Clock->frame = frame;
    m_Parameters->setCurrentFrame(frame);
    intoPlugin(effectName(), "setCurrentFrame", [&] { m_UI->setCurrentFrame(frame); });
}

// Performs the waiting presses of one frame in the order they were given. The result tells render
// whether the plan for the source frames may be out of date.
bool EffectSession::pressButtonsOf(int frame)
{
    bool pressed = false;
    for (ScheduledPress& p : m_Presses) {
        if (p.frame == frame && !p.done) {
            pressNow(p.key);
            // Marked after the press succeeded. Rendering the same frame again then does not press
            // the button twice.
            p.done = true;
            pressed = true;
        }
    }
    return pressed;
}

// Gives the last frame from "from" to the end of the plan that still has a waiting press, or 0 for
// none, which no frame number equals. With a plan ending at 50 and presses waiting at 10, 30 and
// 80, asking from 11 gives 30. A plan must exist when presses are waiting.
int EffectSession::lastPressFrom(int from) const
{
    int last = 0;
    for (const ScheduledPress& p : m_Presses)
        if (!p.done && p.frame >= from && p.frame <= m_Plan->last())
            last = std::max(last, p.frame);
    return last;
}

void EffectSession::planRender(int first, int last)
{
    // Without frames to let go there is nothing to plan, and without a known length the plan would
    // have no end. m_Plan then stays as it was, and with no plan render passes no lowest frame to
    // endCall.
    if (!m_Main->letsFramesGo() || !m_Main->lengthKnown())
        return;
    m_Plan = std::make_unique<SourceFramePlan>(first, last, lastFrame());
    // The plan asks preRender about frames before the first render call, so the render object
    // needs its parameters now.
    intoPlugin(effectName(), "setParameters",
               [&] { m_Render->setParameters(cPtr<tplugin::iParameterSet>(m_Parameters)); });
    workOutPlan(first);
}

// Asks the effect, frame by frame, which source frames it needs and prepares the main clip to hold
// them. It runs once before rendering and again from the current frame when a press may have
// changed the answers.
void EffectSession::workOutPlan(int from)
{
    const auto pre = torvane::ptrCast<tplugin::iTpluginPreRender>(m_Render);
    const int last = lastFrame();
    // The parameter store answers for its current frame: each question is asked at its frame
    // (key frames), and the frame being rendered is current again afterwards.
    const int current = m_Parameters->currentFrame();
    // The set begins with the frame itself, because render hands that frame to the canvas whatever
    // the effect asks for. An effect without the pre-render interface gets just this one.
    const auto ask = [&](int m) {
        std::set<int> frames{m};
        if (!pre)
            return frames;
        m_Parameters->setCurrentFrame(m);
        std::set<int> asked;
        intoPlugin(effectName(), "preRender of frame " + std::to_string(m), [&] { pre->preRender(m, last, asked); });
        frames.insert(asked.begin(), asked.end());
        return frames;
    };
    const int holdThrough = lastPressFrom(from);
    SourceFramePlan::Window held;
    try {
        held = m_Plan->workOut(from, ask, m_Main->firstKept(), m_HighestAsked, holdThrough);
    } catch (...) {
        // An exception from the plug-in must not leave the store at the frame last asked about.
        m_Parameters->setCurrentFrame(current);
        throw;
    }
    m_Parameters->setCurrentFrame(current);
    m_Main->prepareToHold(held.lowest, held.highest);
    // While a press is still to come, nothing is released, because it may make the effect ask for
    // earlier frames. With no press waiting holdThrough is 0, and all frames below the plan's
    // lowest can go.
    if (holdThrough < from)
        m_Main->releaseBelow(m_Plan->lowestFrom(from));
}

// Performs the waiting presses without rendering. The set puts the frames in ascending order
// whatever order they were given in, and its copy of the numbers is unaffected as presses are
// marked done.
void EffectSession::pressScheduled()
{
    std::set<int> frames;
    for (const ScheduledPress& p : m_Presses)
        if (!p.done)
            frames.insert(p.frame);
    for (int frame : frames) {
        tellCurrentFrame(frame);
        pressButtonsOf(frame);
    }
}

// Collects the keys that can be suggested for a mistyped one. Boxes, labels and controls without a
// key are left out.
std::string EffectSession::nearestKnownKeys(const std::wstring& key) const
{
    std::vector<std::string> known;
    for (const PageControl& c : m_Builder->controls())
        if (c.kind != ControlKind::Box && c.kind != ControlKind::Label && !c.key.empty())
            known.push_back(toUtf8(c.key));
    // The store holds the unknown keys too, as they were set: they are no suggestion.
    for (const std::wstring& k : m_Parameters->keys())
        if (!m_UnknownKeys.count(k))
            known.push_back(toUtf8(k));
    return didYouMean(toUtf8(key), known);
}

// Belongs after rendering, since a key counts as known once the plug-in has read it. The first key
// never read ends the command; warnUnknownSettings is the milder form for when nothing was
// rendered.
void EffectSession::refuseUnknownSettings() const
{
    for (const auto& [key, assignment] : m_UnknownKeys) {
        if (m_Parameters->wasRead(key))
            continue;
        // A key the plug-in writes itself (an event's name) is held once it has run, but it
        // is no setting: said so, rather than offering the nearest keys.
        if (m_Parameters->wasWrittenByPlugin(key))
            throw HostError("--set " + assignment.text + ": no control of the page edits '" + assignment.keyText +
                            "' and the plug-in writes it itself, never reading it: it is no setting; lxhost page " +
                            m_Plugin.deliverable + " --params lists the settings");
        throw HostError("--set " + assignment.text + ": no control of the page edits '" + assignment.keyText +
                        "', the host holds no such parameter and the plug-in never read it" + nearestKnownKeys(key) +
                        "; lxhost page " + m_Plugin.deliverable + " --params lists the keys");
    }
}

void EffectSession::warnUnknownSettings() const
{
    for (const auto& [key, assignment] : m_UnknownKeys) {
        if (m_Parameters->wasRead(key))
            continue;
        const std::string held = m_Parameters->wasWrittenByPlugin(key)
                                     ? "the plug-in writes it itself"
                                     : "the host holds no such parameter" + nearestKnownKeys(key);
        m_Environment.log().warning("--set " + assignment.text + ": no control of the page edits '" +
                                    assignment.keyText + "' and " + held +
                                    "; only a render shows whether the plug-in reads it");
    }
}

// Belongs after the last frame: until then a waiting press may still happen, and the length of a
// stream may still grow.
void EffectSession::reportUnusedSettings()
{
    for (const ScheduledPress& p : m_Presses)
        if (!p.done)
            m_Environment.log().warning("--press " + p.text + ": frame " + std::to_string(p.frame) +
                                        " was not rendered; the button was not pressed");
    const int last = lastFrame();
    for (const auto& [text, frame] : m_KeyFrames)
        if (frame > last)
            m_Environment.log().warning("--set " + text + ": frame " + std::to_string(frame) +
                                        " is outside the clip (frames 1-" + std::to_string(last) +
                                        "); the key frame is never reached");
}

// Turns errors the clips have kept into a HostError. The main clip is asked first, so its error is
// the one reported when several clips failed.
void EffectSession::checkClips()
{
    if (auto error = m_Main->takeError())
        throw HostError(*error);
    for (const auto& clip : m_Context->distinctClips())
        if (auto error = clip->takeError())
            throw HostError(*error);
}

// Settles the frame and its presses first, because they change the parameters handed over next.
// The source frames are then collected and announced to the clips, the effect draws, and the
// canvas is finished only if neither a clip nor OpenGL reported a failure. The caller gets a
// reference, not a copy.
const Picture& EffectSession::render(int frame)
{
    const int last = lastFrame();
    // Refreshed for each frame, as the last frame of a stream can move while it is read.
    m_OutputInfo->setLength(last);
    tellCurrentFrame(frame);
    const bool pressed = pressButtonsOf(frame);

    intoPlugin(effectName(), "setParameters",
               [&] { m_Render->setParameters(cPtr<tplugin::iParameterSet>(m_Parameters)); });
    intoPlugin(effectName(), "onSetResult", [&] { m_Render->onSetResult(cPtr<tplugin::iResult>(m_Result)); });
    const bool planned = m_Plan && frame >= m_Plan->first() && frame <= m_Plan->last();
    // The new settings may need other source frames, so the plan is made again from here. It
    // follows setParameters, which has to come first for the answers to fit the pressed state.
    if (planned && pressed)
        workOutPlan(frame);

    std::set<int> frames{frame};
    if (auto pre = torvane::ptrCast<tplugin::iTpluginPreRender>(m_Render)) {
        // A stream whose end is not met yet gives as its last frame the frames read so far. An effect
        // whose source frames depend on the end (the reverse counts from it) would get frames for the
        // wrong end and still finish well, so its frames are asked for once more as if the clip were
        // longer: frames that move with the end stop the render. The real call goes last, so the
        // effect keeps the state of the frames it is given.
        const bool endKnown = m_Main->lengthKnown();
        std::set<int> askedIfLonger;
        if (!endKnown) {
            // A last frame of 100 becomes 201. Near the top of int the doubling would overflow, so
            // the largest int is used instead.
            const int longer = last < std::numeric_limits<int>::max() / 2 ? 2 * last + 1
                                                                          : std::numeric_limits<int>::max();
            intoPlugin(effectName(), "preRender of frame " + std::to_string(frame),
                       [&] { pre->preRender(frame, longer, askedIfLonger); });
        }
        std::set<int> asked;
        intoPlugin(effectName(), "preRender of frame " + std::to_string(frame),
                   [&] { pre->preRender(frame, last, asked); });
        // For frame 1 of a reverse, an end of 100 asks for frame 100 and an end of 201 for frame
        // 201: the sets differ and the render stops. An effect asking for neighbours of the frame
        // gives equal sets and goes on.
        if (!endKnown && askedIfLonger != asked)
            throw HostError("frame " + std::to_string(frame) + ": " + effectName() +
                            " asks for source frames that depend on where clip '" + toUtf8(m_Main->description().name) +
                            "' ends, which a stream does not tell until it ends; give its length with --length N, or "
                            "give the clip as files");
        frames.insert(asked.begin(), asked.end());
    }
    m_LastSourceFrames = frames;
    // The set holds at least the frame itself, so rbegin is valid. An effect may ask beyond the
    // end, hence the limit to last.
    m_HighestAsked = std::max(m_HighestAsked, std::min(*frames.rbegin(), last));

    // Every clip learns which of its frames the call used: a stream lets the earlier ones go, but
    // with a plan none that a later frame asks for, and none while a press to come may change that.
    std::optional<int> lowestAhead;
    // The largest int means that no later frame needs anything, the smallest that nothing may go
    // yet. Outside a plan the value stays empty.
    if (planned && frame == m_Plan->last())
        lowestAhead = std::numeric_limits<int>::max();
    else if (planned)
        lowestAhead = lastPressFrom(frame + 1) > 0 ? std::numeric_limits<int>::min() : m_Plan->lowestFrom(frame + 1);
    // Shared by the normal and the failing path, so that clips are told the call is over even when
    // the effect throws.
    const auto endCalls = [&] {
        m_Main->endCall(lowestAhead);
        for (const auto& clip : m_Context->distinctClips())
            clip->endCall();
    };
    takeOpenGLFailure(); // one told outside a render call is no frame's
    try {
        // The other clips are given no frame list; the frames collected above belong to the main
        // clip.
        for (const auto& clip : m_Context->distinctClips())
            clip->beginCall({});
        m_Main->beginCall(frames);
        m_Canvas->beginFrame(m_Main->hostFrame(frame));
        intoPlugin(effectName(), "renderFrame of frame " + std::to_string(frame),
                   [&] { m_Render->renderFrame(frame, last, 0, cPtr<tplugin::iSourceContext>(m_Context)); });
    } catch (...) {
        endCalls();
        throw;
    }
    endCalls();
    // Clip errors are taken before the OpenGL failure, so a source that could not be read is named
    // first.
    checkClips();
    // The effect leaves a frame it could not draw untreated or blank, and says so only in an
    // information line: that frame is not the effect's.
    if (const std::optional<std::string> failure = takeOpenGLFailure())
        throw HostError("plug-in " + effectName() + " could not draw frame " + std::to_string(frame) +
                        " with OpenGL: " + *failure);
    return m_Canvas->finish();
}

} // namespace lxhost

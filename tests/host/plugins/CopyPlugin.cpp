// A copy-through test plug-in: its page uses every kind of page control, its render
// object leaves the output as the host filled it and reports what it saw in parameters.
#include "BarePluginUI.h"
#include "TestPluginKit.h"

namespace {
using namespace lxtestplugin;
using torvane::cColour;
using tplugin::cRect;

// Builds a page of controls in one class and records what rendering sees in another, with the
// parameter set as the only channel between them. The UI object needs its monitor before its
// settings arrive, because the settings call is what builds the page. Later callbacks append to
// text parameters, so a test can read back which events came and in what order. The UI class names
// the render class by GUID, and module start-up stores the module text before it registers both.
// The GUID below selects the metadata set that the render object queries.
const torvane::cGuid kUserSet("{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}");

class CopyUI : public lxtest::BarePluginUI, public tplugin::iTpluginUI6, public tplugin::iTpluginUI4 {
public:
    using Interface = tplugin::iTpluginUI;
    // The twin build changes the GUID but keeps both names, so only the GUID can tell the two
    // plug-ins apart.
    static const char* guidText()
    {
#ifdef LXTEST_TWIN // a second plug-in of the same effect name
        return "{11111111-2222-3333-4444-000000000001} //DeveloperName:<LX_Test> EffectName:<HostCopy>";
#else
        return "{11111111-2222-3333-4444-555555555555} //DeveloperName:<LX_Test> EffectName:<HostCopy>";
#endif
    }

    cPtr<tplugin::iClassInfo> getClassInfo() override { return cPtr<tplugin::iClassInfo>(new ClassInfo<CopyUI>()); }
    torvane::cGuid getClassGuid() override { return torvane::cGuid(guidText()); }
    // Defined after CopyRender, because the body needs that class's guidText().
    torvane::cGuid getRenderClassGuid() override;
    std::wstring getModuleText() override { return moduleText(); }
    void attachInput(cPtr<tplugin::iSourceContext> context) override
    {
        m_Input = context ? context->getMainInput() : nullptr;
    }
    void attachMonitor(cPtr<tplugin::iMonitor> monitor) override { m_Monitor = monitor; }
    void setCurrentFrame(int frame) override
    {
        if (m_Parameters)
            m_Parameters->setFloat(L"uiFrame", static_cast<float>(frame));
    }

    // The parameters are kept even when no monitor is attached, so the other callbacks can still
    // record; only the page is skipped.
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override
    {
        m_Parameters = parameters;
        if (!m_Monitor || !m_Parameters)
            return;
        // Both flags are set before the builder is requested, so they are present even if there is
        // none.
        m_Parameters->setBool(L"ForceSingleRenderProcess", true);
        m_Parameters->setBool(L"ResultHasKey", true);
        cPtr<tplugin::iUiBuilder> b = m_Monitor->getUiBuilder();
        if (!b)
            return;
        // Controls meant for this page carry its name as a prefix, such as "Page1W_gain", and the
        // "master" toggle refers to it as "Page1W".
        b->addBox(L"MeasureMe", cRect{0, 0, 40, 40}, cColour::kDarkGrey);
        b->addBox(L"Page1W", cRect{9, 0.5f, 31, 5}, cColour::kBlack);
        // Tabs: the first names a group text of its own, the second names the first.
        b->addToggle(L"master", L"master", true, L"settings", L"Page1W", cRect{1, 1.5f, 7, 1}, L"settings", 1);
        // Here the control name "Page2B" and the parameter key "info" differ, so a mix-up of the
        // two shows. It joins the group by naming "master" and starts off.
        b->addToggle(L"Page2B", L"info", false, L"master", L"Page2W", cRect{1, 3.5f, 7, 1}, L"info", 0);
        // The 50 is the same value that the reset branch of onParamChange writes back; keep the
        // two equal.
        b->addSlider(L"Page1W_gain", L"gain", cRect{10, 1, 10, 1}, L"LX", L"gain", L"%", 50, 0, 100, 3, 1, 0.5f, 5);
        b->addMenu(L"Page1W_mode", L"mode", cRect{10, 2, 10, 1}, {L"copy", L"invert", L"swap"}, 0);
        b->addColour(L"Page1W_tint", L"tint", cRect{10, 3, 5, 1}, cColour(1, 0.5f, 0));
        b->addTextInput(L"Page1W_title", L"title", cRect{10, 4, 10, 1}, L"hello");
        b->addLabel(L"Page2W_version", L"version", cRect{10, 1, 10, 1}, L"v1");
        b->addClipSelector(L"Page1W_clipA", L"clipA", cRect{21, 1, 10, 1}, L"clip A");
        b->addButton(L"Page1W_reset", L"reset", cRect{21, 2, 5, 1}, L"reset");
        // A group whose members all start off: the host turns the first on.
        b->addToggle(L"r1", L"r1", false, L"r1", L"", cRect{1, 6, 3, 1}, L"one", 0);
        b->addToggle(L"r2", L"r2", false, L"r1", L"", cRect{4, 6, 3, 1}, L"two", 0);
        b->addToggle(L"r3", L"r3", false, L"r1", L"", cRect{7, 6, 3, 1}, L"three", 0);
        // A group whose founder passed no group, and a latecomer that also starts on.
        b->addToggle(L"solo", L"solo", true, L"", L"", cRect{1, 7, 3, 1}, L"solo", 0);
        b->addToggle(L"solo2", L"solo2", true, L"solo", L"", cRect{4, 7, 3, 1}, L"solo 2", 0);
        // A name used twice: the second control replaces the first.
        b->addSlider(L"Page1W_dup", L"dupA", cRect{1, 8, 5, 1}, L"", L"dup", L"", 1, 0, 2, 1, 0, 1, 1);
        // The two controls share a name but have separate keys, "dupA" and "dupB", and differ in
        // kind, so it is possible to tell which one remains.
        b->addMenu(L"Page1W_dup", L"dupB", cRect{1, 8, 5, 1}, {L"a", L"b"}, 1);
        // Both calls address a control by its name, not its key, and must follow the call that
        // adds it.
        b->show(L"Page1W_title", false);
        b->setProperty(L"Page1W_gain", L"colour", L"red");
        // A box with events that draws a picture named by path, as a toggle does.
        b->addBox(L"Page1W_pic", cRect{30, 4, 2, 1}, cColour::kBlack);
        // Presses and releases on this box are what onWidgetPress and onWidgetRelease write into
        // "boxEvents".
        b->enableBoxEvents(L"Page1W_pic");
        if (cPtr<tplugin::iWidget> w = b->getWidget(L"Page1W_pic")) {
            // The rectangle above is in page units, so the size in pixels has to come from the
            // widget itself.
            int width = 0, height = 0;
            w->getSize(width, height);
            w->clear(true, true);
            // The module text is joined directly to "UI", so it must already end in a separator
            // for the path to be valid.
            w->drawText(0, 0, width, height, moduleText() + L"UI\\pic.bmp");
            w->update();
        }
        m_Parameters->setString(L"info", L"information"); // a toggle's caption
        // Goes up by one for each page build on the same parameter set: 1 after the first, 2 after
        // a rebuild.
        m_Parameters->setFloat(L"builtPages", m_Parameters->getFloat(L"builtPages", 0) + 1);
    }

    void onParamChange(const std::wstring& key) override
    {
        if (!m_Parameters)
            return;
        // Changing gain and then pressing reset leaves "gain;reset;". This write happens inside
        // the change callback, so it relies on the host not calling back for the plug-in's own
        // writes; otherwise it would recurse without end.
        m_Parameters->setString(L"changes", m_Parameters->getString(L"changes", L"") + key + L";");
        if (key == L"reset")
            m_Parameters->setFloat(L"gain", 50); // written by the plug-in: no callback expected
    }

    // Appends one event to the caller's list without clearing it, and leaves the flag as it was.
    void publishTimelineEvents(tplugin::tTimeLineEventList& events, bool&) override
    {
        events.push_back(
            cPtr<tplugin::cTpluginTimeLineEvent>(new tplugin::cTpluginTimeLineEvent(L"copy-range", 10, 20, 2, 3)));
    }

    void onWidgetPress(const std::wstring& widget, int) override { note(L"press:" + widget); }
    void onWidgetRelease(const std::wstring& widget, int) override { note(L"release:" + widget); }
    void onWidgetEvent(const std::wstring&, int) override {}
    void onWidgetNotify1(const std::wstring&, int) override {}
    void onWidgetNotify2(const std::wstring&, int) override {}
    void onWidgetNotify3(const std::wstring&, int) override {}

    // A function-level static returned by reference: moduleInit assigns through it, and every
    // CopyUI object then reads the same text.
    static std::wstring& moduleText()
    {
        static std::wstring text;
        return text;
    }

private:
    // Appends rather than replaces, so a click on the picture box reads
    // "press:Page1W_pic;release:Page1W_pic;" and keeps its order.
    void note(const std::wstring& what)
    {
        if (m_Parameters)
            m_Parameters->setString(L"boxEvents", m_Parameters->getString(L"boxEvents", L"") + what + L";");
    }

    cPtr<tplugin::iSource> m_Input;
    cPtr<tplugin::iMonitor> m_Monitor;
    cPtr<tplugin::iParameterSet> m_Parameters;
};

// Findings go under keys that start with "seen". A key that stays absent is informative too, since
// it shows which step of renderFrame was not reached.
class CopyRender : public tplugin::iTpluginRender, public torvane::cRefCount {
public:
    using Interface = tplugin::iTpluginRender;
    // Switched by the same macro as the UI's GUID. The UI hands out this very text as its render
    // class, so each build pairs its own two classes.
    static const char* guidText()
    {
#ifdef LXTEST_TWIN
        return "{66666666-7777-8888-9999-000000000001} //DeveloperName:<LX_Test> EffectName:<HostCopy>";
#else
        return "{66666666-7777-8888-9999-AAAAAAAAAAAA} //DeveloperName:<LX_Test> EffectName:<HostCopy>";
#endif
    }
    cPtr<tplugin::iClassInfo> getClassInfo() override { return cPtr<tplugin::iClassInfo>(new ClassInfo<CopyRender>()); }
    torvane::cGuid getClassGuid() override { return torvane::cGuid(guidText()); }
    void onSetResult(cPtr<tplugin::iResult> result) override { m_Result = result; }
    void setParameters(cPtr<tplugin::iParameterSet> parameters) override { m_Parameters = parameters; }

    void renderFrame(int frame, int lastFrame, int, cPtr<tplugin::iSourceContext> context) override
    {
        if (!m_Parameters)
            return;
        // These values are written before the input is checked, so they are reported even when
        // there is no source.
        m_Parameters->setFloat(L"seenFrame", static_cast<float>(frame));
        m_Parameters->setFloat(L"seenLast", static_cast<float>(lastFrame));
        // The fallback of -1 lies outside the slider's 0 to 100, so a missing gain cannot be
        // mistaken for a real one.
        m_Parameters->setFloat(L"seenGain", m_Parameters->getFloat(L"gain", -1));
        // A host-held key no control edits, as the GPU effects read "SourceON".
        m_Parameters->setFloat(L"seenSourceOn", m_Parameters->getBool(L"SourceON", true) ? 1.0f : 0.0f);
        cPtr<tplugin::iSource> input = context ? context->getMainInput() : nullptr;
        if (!input)
            return;
        m_Parameters->setString(L"seenKeys", input->getMetadata(kUserSet, L"allKeys"));
        if (cPtr<tplugin::iFormatInfo> info = input->getInfo()) {
            int h, m, s, f;
            bool drop;
            info->getFrameSourceTimeCode(h, m, s, f, drop);
            m_Parameters->setString(L"seenTimeCode", torvane::cTimeCode(h, m, s, f, info->getFps(), drop).toString());
        }
        // The clip is looked up by the selector's key, "clipA", not its control name. With no
        // clip, "seenClipWidth" is not written.
        if (cPtr<tplugin::iSource> clip = context->getClip(L"clipA")) {
            int w = 0, h = 0;
            clip->getInfo()->getImageSize(w, h);
            m_Parameters->setFloat(L"seenClipWidth", static_cast<float>(w));
        }
    }

private:
    cPtr<tplugin::iResult> m_Result;
    cPtr<tplugin::iParameterSet> m_Parameters;
};

torvane::cGuid CopyUI::getRenderClassGuid() { return torvane::cGuid(CopyRender::guidText()); }
} // namespace

LXTEST_EXPORT void moduleInit(torvane::cPtr<tplugin::iModuleHost> host)
{
    // Must come before registration, so that an object created from a registered class finds the
    // text in place. A null host gives an empty text.
    CopyUI::moduleText() = host ? host->getModuleText() : std::wstring();
    lxtestplugin::logInfo(L"HostCopy started");
    lxtestplugin::registerClass<CopyUI>();
    lxtestplugin::registerClass<CopyRender>();
}

LXTEST_EXPORT void moduleCleanUp() {}

// The optional description a host lists; the tab would split a tab-separated row, and the
// dash is not ASCII.
LXTEST_EXPORT const char* moduleDescription() { return "Copies the input\tunchanged \u2014 for tests"; }

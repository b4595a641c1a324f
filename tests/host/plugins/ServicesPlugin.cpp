// A test plug-in that reports, in host log lines, what the host's services give it, so
// that they can be checked through the command line:
// - each render call logs "frame N of LAST: source TC dest TC start TC fps F 1001 yes|no
//   clip 'NAME' length L originator 'O' keys 'K'" from the main input's format info and
//   metadata;
// - its page has the slider "inFrame" and the button "setIn", which sets "inFrame" to the
//   current frame and logs "setIn pressed at frame N";
// - it hands the host two timeline events from "inFrame" (I): "pause-10 frames" over
//   I..I+10 and "marker" over I+10..I+12 with fades 1 and 2.
#include <string>

#include "BarePluginUI.h"
#include "TestPluginKit.h"

namespace {
using namespace lxtestplugin;
using tplugin::cRect;

const torvane::cGuid kUserSet("{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}");
const torvane::cGuid kOriginatorSet("{08CD10AE-375E-47c5-9801-E89E24CFC619}");

using TimeCodeGetter = void (tplugin::iFormatInfo::*)(int&, int&, int&, int&, bool&);

std::wstring timeCodeText(tplugin::iFormatInfo& info, TimeCodeGetter getter)
{
    int h = 0, m = 0, s = 0, f = 0;
    bool drop = false;
    (info.*getter)(h, m, s, f, drop);
    return torvane::cTimeCode(h, m, s, f, info.getFps(), drop).toString();
}

class ServicesUI : public lxtest::BarePluginUI, public tplugin::iTpluginUI6 {
public:
    using Interface = tplugin::iTpluginUI;
    static const char* guidText()
    {
        return "{5E5E5E5E-1111-2222-3333-444444444444} //DeveloperName:<LX_Test> EffectName:<HostServices>";
    }
    cPtr<tplugin::iClassInfo> getClassInfo() override { return cPtr<tplugin::iClassInfo>(new ClassInfo<ServicesUI>()); }
    torvane::cGuid getClassGuid() override { return torvane::cGuid(guidText()); }
    torvane::cGuid getRenderClassGuid() override;
    std::wstring getModuleText() override { return L""; }
    void attachMonitor(cPtr<tplugin::iMonitor> monitor) override { m_Monitor = monitor; }
    void setCurrentFrame(int frame) override { m_Frame = frame; }

    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override
    {
        m_Parameters = parameters;
        if (!m_Monitor || !m_Parameters)
            return;
        if (cPtr<tplugin::iUiBuilder> b = m_Monitor->getUiBuilder()) {
            b->addSlider(L"inFrameC", L"inFrame", cRect{1, 1, 8, 1}, L"", L"in", L"", 5, 1, 9999, 4, 0, 1, 10);
            b->addButton(L"setInC", L"setIn", cRect{1, 2, 4, 1}, L"set in");
        }
    }

    void onParamChange(const std::wstring& key) override
    {
        if (!m_Parameters || key != L"setIn")
            return;
        m_Parameters->setFloat(L"inFrame", static_cast<float>(m_Frame));
        logInfo(L"setIn pressed at frame " + std::to_wstring(m_Frame));
    }

    void publishTimelineEvents(tplugin::tTimeLineEventList& events, bool& flag) override
    {
        if (!m_Parameters)
            return;
        const int in = static_cast<int>(m_Parameters->getFloat(L"inFrame", 5));
        events.push_back(cPtr<tplugin::cTpluginTimeLineEvent>(
            new tplugin::cTpluginTimeLineEvent(L"pause-10 frames", in, in + 10, 0, 0)));
        events.push_back(cPtr<tplugin::cTpluginTimeLineEvent>(
            new tplugin::cTpluginTimeLineEvent(L"marker", in + 10, in + 12, 1, 2)));
        flag = false;
    }

private:
    cPtr<tplugin::iMonitor> m_Monitor;
    cPtr<tplugin::iParameterSet> m_Parameters;
    int m_Frame = 0;
};

class ServicesRender : public tplugin::iTpluginRender, public torvane::cRefCount {
public:
    using Interface = tplugin::iTpluginRender;
    static const char* guidText()
    {
        return "{5E5E5E5E-5555-6666-7777-888888888888} //DeveloperName:<LX_Test> EffectName:<HostServices>";
    }
    cPtr<tplugin::iClassInfo> getClassInfo() override
    {
        return cPtr<tplugin::iClassInfo>(new ClassInfo<ServicesRender>());
    }
    torvane::cGuid getClassGuid() override { return torvane::cGuid(guidText()); }
    void onSetResult(cPtr<tplugin::iResult>) override {}
    void setParameters(cPtr<tplugin::iParameterSet>) override {}

    void renderFrame(int frame, int lastFrame, int, cPtr<tplugin::iSourceContext> context) override
    {
        cPtr<tplugin::iSource> input = context ? context->getMainInput() : nullptr;
        cPtr<tplugin::iFormatInfo> info = input ? input->getInfo() : nullptr;
        if (!info)
            return;
        logInfo(L"frame " + std::to_wstring(frame) + L" of " + std::to_wstring(lastFrame) + L": source " +
                timeCodeText(*info, &tplugin::iFormatInfo::getFrameSourceTimeCode) + L" dest " +
                timeCodeText(*info, &tplugin::iFormatInfo::getFrameDestTimeCode) + L" start " +
                timeCodeText(*info, &tplugin::iFormatInfo::getSourceTimeCode) + L" fps " +
                std::to_wstring(static_cast<int>(info->getFps())) + L" 1001 " +
                (info->getSourceFlag1001() ? L"yes" : L"no") + L" clip '" + info->getName() + L"' length " +
                std::to_wstring(info->getSourceLength()) + L" originator '" +
                input->getMetadata(kOriginatorSet, L"Originator") + L"' keys '" +
                input->getMetadata(kUserSet, L"allKeys") + L"'");
    }
};

torvane::cGuid ServicesUI::getRenderClassGuid() { return torvane::cGuid(ServicesRender::guidText()); }
} // namespace

LXTEST_EXPORT void moduleInit(torvane::cPtr<tplugin::iModuleHost>)
{
    lxtestplugin::registerClass<ServicesUI>();
    lxtestplugin::registerClass<ServicesRender>();
}

LXTEST_EXPORT void moduleCleanUp() {}

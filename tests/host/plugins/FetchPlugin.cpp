// A test plug-in that asks for other source frames (preRender) and works through several
// buffer formats. Its render object is steered by parameters:
//   "mode" 0: copy source frame n + "offset" into the output;
//   "mode" 1: write one sample through each of the codes 0, 1, 16, 256, 272 in turn, then
//             read back through code 256 into "chainR0" and "chainB4";
//   "mode" 2: invert the colour samples through the view of code "code";
//   "mode" 3: copy the main input's picture of frame n + "offset" through getImage (code 256);
//   "mode" 4: fail a kit assertion.
// "announce" (default true) lists frame n + "offset" in preRender.
#include <cstdint>
#include <cstring>

#include "BarePluginUI.h"
#include "TestPluginKit.h"

namespace {
using namespace lxtestplugin;
using tplugin::cRect;

// Offers a few controls that steer a render object through several ways of reaching pixels: frame
// copies, views in different formats and a deliberate failure. The UI only creates the controls;
// their values reach the render object through the parameter set, under the same keys. For each
// frame, preRender names the source frames wanted, and renderFrame then picks one action by
// "mode". Both compute the shifted frame with the same helper, so the announced and the fetched
// frame agree while the offset is unchanged.
class FetchUI : public lxtest::BarePluginUI {
public:
    using Interface = tplugin::iTpluginUI;
    static const char* guidText()
    {
        return "{12121212-3434-5656-7878-9A9A9A9A9A9A} //DeveloperName:<LX_Test> EffectName:<HostFetch>";
    }
    cPtr<tplugin::iClassInfo> getClassInfo() override { return cPtr<tplugin::iClassInfo>(new ClassInfo<FetchUI>()); }
    torvane::cGuid getClassGuid() override { return torvane::cGuid(guidText()); }
    torvane::cGuid getRenderClassGuid() override;
    std::wstring getModuleText() override { return L""; }
    void attachMonitor(cPtr<tplugin::iMonitor> monitor) override { m_Monitor = monitor; }
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override
    {
        if (!m_Monitor || !parameters)
            return;
        if (cPtr<tplugin::iUiBuilder> b = m_Monitor->getUiBuilder()) {
            b->addSlider(L"offset", L"offset", cRect{1, 1, 10, 1}, L"", L"offset", L"", 0, -1000, 1000, 4, 0, 1, 10);
            // The position of an entry is the number that renderFrame switches on, from "fetch" as
            // 0 to "verify" as 4, so the order here and the cases there must change together.
            b->addMenu(L"mode", L"mode", cRect{1, 2, 10, 1}, {L"fetch", L"chain", L"invert", L"image", L"verify"}, 0);
            // The starting value 256 matches the fallback that renderFrame uses when "code" is
            // missing.
            b->addSlider(L"code", L"code", cRect{1, 3, 10, 1}, L"", L"code", L"", 256, 0, 272, 3, 0, 1, 1);
            b->addToggle(L"announce", L"announce", true, L"", L"", cRect{1, 4, 5, 1}, L"announce", 0);
        }
    }

private:
    cPtr<tplugin::iMonitor> m_Monitor;
};

class FetchRender : public tplugin::iTpluginRender, public torvane::cRefCount, public tplugin::iTpluginPreRender {
public:
    using Interface = tplugin::iTpluginRender;
    static const char* guidText()
    {
        return "{BCBCBCBC-DEDE-F0F0-0101-232323232323} //DeveloperName:<LX_Test> EffectName:<HostFetch>";
    }
    cPtr<tplugin::iClassInfo> getClassInfo() override
    {
        return cPtr<tplugin::iClassInfo>(new ClassInfo<FetchRender>());
    }
    torvane::cGuid getClassGuid() override { return torvane::cGuid(guidText()); }
    void onSetResult(cPtr<tplugin::iResult> result) override { m_Result = result; }
    void setParameters(cPtr<tplugin::iParameterSet> parameters) override { m_Parameters = parameters; }

    void preRender(int frame, int, std::set<int>& frames) override
    {
        // The set is rebuilt from nothing. Frame 10 with offset -3 gives {7, 10}; offset 0
        // collapses to {10}. With "announce" off only frame 10 is listed, though renderFrame still
        // asks for 7, which lets a test cover an unannounced fetch. Nothing is clamped, so a frame
        // before the start can be listed.
        frames.clear();
        frames.insert(frame);
        if (m_Parameters && m_Parameters->getBool(L"announce", true))
            frames.insert(frame + offset());
    }

    void renderFrame(int frame, int, int, cPtr<tplugin::iSourceContext> context) override
    {
        if (!m_Parameters || !m_Result || !context)
            return;
        cPtr<tplugin::iSource> input = context->getMainInput();
        // Applies to all modes, including chain and invert, which work on the output alone.
        if (!input)
            return;
        switch (m_Parameters->getInt(L"mode")) {
        case 0: m_Result->copyInputCurrFrameToOutputTile(input, frame + offset()); break;
        case 1: chain(); break;
        case 2: invert(static_cast<int>(m_Parameters->getFloat(L"code", 256))); break;
        case 3: copyThroughImage(input, frame + offset()); break;
        // False for every frame from 0 up, so the check fails on purpose.
        case 4: TFERROXVERIFY(frame < 0); break;
        default: break;
        }
    }

private:
    // The cast drops the fraction towards zero, so 2.9 gives 2 and -2.9 gives -2. Callers must
    // have checked m_Parameters first.
    int offset() const { return static_cast<int>(m_Parameters->getFloat(L"offset", 0)); }

    // Each view goes out of scope before the next is requested, so a later view has to show what
    // earlier ones wrote. Every write touches a different pixel of the first row, which keeps them
    // from hiding one another; the picture must be at least five pixels wide.
    void chain()
    {
        // Three bytes per pixel in blue, green, red order, so red is at offset 2.
        if (auto v = m_Result->getImage(0))
            v->getPixels()[0 * 3 + 2] = 10; // pixel 0: red
        if (auto v = m_Result->getImage(1)) {
            uint8_t* p = v->getPixels() + 1 * 3; // pixel 1: Y'=200, no colour
            p[0] = 200;
            p[1] = 128;
            p[2] = 128;
        }
        // The index counts 16-bit samples, not bytes: 2 * 3 + 1 is sample 7, at byte 14.
        if (auto v = m_Result->getImage(16))
            reinterpret_cast<uint16_t*>(v->getPixels())[2 * 3 + 1] = 1000; // pixel 2: green
        if (auto v = m_Result->getImage(256))
            v->getPixels()[3 * 4 + 3] = 77; // pixel 3: alpha
        if (auto v = m_Result->getImage(272))
            reinterpret_cast<uint16_t*>(v->getPixels())[4 * 4 + 0] = 12345; // pixel 4: blue
        // Reads the first and last colour writes through one 8-bit view. Red was written as 10 in
        // 8 bits; blue was 12345 of 65535, which is about 48 on a scale of 255.
        if (auto v = m_Result->getImage(256)) {
            m_Parameters->setFloat(L"chainR0", v->getPixels()[0 * 4 + 2]);
            m_Parameters->setFloat(L"chainB4", v->getPixels()[4 * 4 + 0]);
        }
    }

    void invert(int code)
    {
        cPtr<tplugin::iImage> v = m_Result->getImage(code);
        if (!v || !v->getPixels())
            return;
        int w = 0, h = 0;
        v->getSize(w, h);
        const int pitch = v->getPitch();
        // The code is read as flags: 16 means two-byte samples and 256 a fourth channel. So 272
        // has both, and 0 or 1 has neither.
        const bool wide = (code & 16) != 0;
        const int channels = (code & 256) ? 4 : 3;
        for (int y = 0; y < h; ++y) {
            // The pitch is in bytes, so the row is found on the byte pointer before any cast to
            // 16-bit samples.
            uint8_t* row = v->getPixels() + y * pitch;
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    // The loop stops at three channels, so alpha is left alone in the four-channel
                    // formats. A byte of 10 becomes 245, and a 16-bit 1000 becomes 64535.
                    if (wide) {
                        auto* s = reinterpret_cast<uint16_t*>(row) + x * channels + c;
                        *s = static_cast<uint16_t>(65535 - *s);
                    } else {
                        row[x * channels + c] = static_cast<uint8_t>(255 - row[x * channels + c]);
                    }
                }
        }
    }

    void copyThroughImage(const cPtr<tplugin::iSource>& input, int source)
    {
        cPtr<tplugin::iImage> in = input->getImage(source, 256);
        cPtr<tplugin::iImage> out = m_Result->getImage(256);
        if (!in || !out || !in->getPixels() || !out->getPixels())
            return;
        int w = 0, h = 0;
        out->getSize(w, h);
        // Copied row by row because the two images may have different pitches. The size is taken
        // from the output, so the input picture must be at least as large.
        for (int y = 0; y < h; ++y)
            std::memcpy(out->getPixels() + y * out->getPitch(), in->getPixels() + y * in->getPitch(),
                        static_cast<size_t>(w) * 4);
    }

    cPtr<tplugin::iResult> m_Result;
    cPtr<tplugin::iParameterSet> m_Parameters;
};

torvane::cGuid FetchUI::getRenderClassGuid() { return torvane::cGuid(FetchRender::guidText()); }
} // namespace

LXTEST_EXPORT void moduleInit(torvane::cPtr<tplugin::iModuleHost>)
{
    // Both classes are registered because the UI refers to its render class only by GUID.
    lxtestplugin::registerClass<FetchUI>();
    lxtestplugin::registerClass<FetchRender>();
}

LXTEST_EXPORT void moduleCleanUp() {}

#pragma once
// A render object on the fake render road: parameters, a clip of generated frames, a result
// that copies them and a context, with hooks for the effect part of onRender.
#include <cstring>
#include <functional>
#include <memory>

#include "FakeParameterSet.h"
#include "FakeRenderHost.h"
#include "GLTestRenderers.h"
#include "render/LXBasePluginRender.h"
#include "tplugin/BufferFormat.h"

namespace lxtest {

class TestRender : public allplugins::LXBasePluginRender {
public:
    torvane::cGuid getClassGuid() override { return torvane::cGuid(); }
    std::vector<int> getSourceFrames(int, int) override { return extraFrames; }

    // What the effect's onRender does before it calls the base: make the renderer, set
    // choices. seenAtEntry records the per-call state that startFrame left.
    void onRender(int frame, int lastFrame, int third) override
    {
        ++calls;
        seenAtEntry = {m_BufferFormat,        m_NoClear,          m_FpsOn, getPackedClearColour(),
                       m_Renderer != nullptr, _pOpengl != nullptr};
        if (makeRenderer)
            m_Renderer.reset(makeRenderer());
        if (installRenderer)
            installRenderer(m_Renderer);
        if (m_Renderer)
            m_Renderer->setOwner(this);
        if (configure)
            configure(*this);
        allplugins::LXBasePluginRender::onRender(frame, lastFrame, third);
        if (afterRender)
            afterRender(*this);
    }

    struct EntryState {
        int bufferFormat;
        bool noClear;
        bool fpsOn;
        uint32_t clearColour;
        bool hadRenderer;
        bool hadOpengl;
    };
    EntryState seenAtEntry{};
    int calls = 0;
    std::vector<int> extraFrames;
    std::function<allplugins::OpenglRenderer*()> makeRenderer;
    // Hands over a renderer as an effect does, with its own type (makeRenderer's are all
    // seen as the base type).
    std::function<void(allplugins::RendererHolder&)> installRenderer;
    std::function<void(TestRender&)> configure;
    std::function<void(TestRender&)> afterRender;
};

// Frames of the clip: the test picture in the format asked for (its samples depend on the
// position only, so every frame is the same picture).
inline cPtr<MemoryImage> pictureFrame(int width, int height, int format)
{
    const int bpp = tplugin::bytesPerPixel(format);
    cPtr<MemoryImage> image(new MemoryImage(width, height, bpp));
    TestPicture picture(width, height, bpp);
    std::memcpy(image->storage().data(), picture.bytes.data(), picture.bytes.size());
    return image;
}

struct RenderRoad {
    int width, height, format;
    cPtr<FakeParameterSet> parameters{new FakeParameterSet()};
    cPtr<FakeSource> input;
    cPtr<FakeResult> result;
    cPtr<FakeContext> context;
    cPtr<TestRender> render{new TestRender()};

    RenderRoad(int w, int h, int f = 256) : width(w), height(h), format(f)
    {
        input = cPtr<FakeSource>(new FakeSource([w, h](int, int fmt) { return pictureFrame(w, h, fmt); }));
        input->info()->setSize(w, h);
        result = cPtr<FakeResult>(new FakeResult(w, h, f));
        context = cPtr<FakeContext>(new FakeContext(input));
        render->setParameters(parameters);
        render->onSetResult(result);
    }

    void renderFrame(int frame = 1) { render->renderFrame(frame, 10, 0, context); }

    unsigned char* output() { return result->output()->getPixels(); }
    int pitch() { return result->output()->getPitch(); }
    // The copied input, as the output holds it before any drawing.
    std::vector<unsigned char> inputBytes() { return pictureFrame(width, height, format)->storage(); }
    std::vector<unsigned char> outputBytes()
    {
        return std::vector<unsigned char>(output(), output() + static_cast<size_t>(pitch()) * height);
    }
};

} // namespace lxtest

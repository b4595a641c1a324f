// One OpenGL render call of a point-wise shader effect at 1920x1080, as the frame pipeline
// runs it:
//   BM_RenderCallWhole/0 - renderFrame of a render object in the render thread's kept
//                          context: copy, program from the context's cache, upload into the
//                          kept texture storage, draw, read-back, overlay onto the output;
//   BM_RenderCallWhole/1 - the same with a context made for every call (LX_GL_FRESH_CONTEXT=1):
//                          context, program, texture and teardown every time;
//   BM_RenderCallSteps   - the OpenGL steps of a call with a new context one by one, each
//                          finished (glFinish) before the next is timed; their means in ms are
//                          the counters context, compile_link, upload, draw, read_back, teardown.
#include <benchmark/benchmark.h>

#include <GL/glew.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "lxgl/EntryPoints.h"
#include "lxgl/OffscreenContext.h"
#include "opengl/LXOpenGL.h"
#include "opengl/LXRect.h"
#include "opengl/ShaderSource.h"
#include "opengl/TextureSlot.h"
#include "render/LXBasePluginRender.h"
#include "torvane/cRefCount.h"
#include "tplugin/iImage.h"
#include "tplugin/iSource.h"

namespace {
using torvane::cPtr;

// The input, the output and the read-back buffer all take their size from these two at four bytes
// a pixel, so the copies between them need no size checks.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// Takes its positions and texture coordinates from the fixed-function matrices, so the matrix
// state set before the draw decides where the rectangle lands and which texels it shows.
const char* const kVertex = "void main() {\n"
                            "  gl_TexCoord[0] = gl_TextureMatrix[0] * gl_MultiTexCoord0;\n"
                            "  gl_Position = ftransform();\n"
                            "}\n";
// Point-wise: each output pixel from its own texel (a scanline-like gain).
const char* const kFragment = "#extension GL_EXT_gpu_shader4 : enable\n"
                              "uniform sampler2D tex;\n"
                              "uniform float lines;\n"
                              "uniform float strength;\n"
                              "void main() {\n"
                              "  vec4 c = texture2D(tex, gl_TexCoord[0].st);\n"
                              "  c = c * (1.0 - sin(gl_TexCoord[0].t * lines) / strength);\n"
                              "  c.a = 1.0;\n"
                              "  gl_FragColor = c;\n"
                              "}\n";

std::vector<unsigned char> testFrame()
{
    std::vector<unsigned char> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    // The shifted term makes the rows differ. i * 7 alone repeats every 256 bytes, and a row of
    // 7680 bytes is exactly 30 such periods. With it, byte 0 is 0 while byte 2048 is 1.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<unsigned char>((i * 7) ^ (i >> 11));
    return pixels;
}

class ShaderRenderer : public allplugins::OpenglRenderer {
public:
    // Resets only the modelview matrix and leaves the projection as the caller set it. The clip's
    // texture is added and enabled in slot 0 before the rectangle is drawn, and the uniform names
    // must match those declared in kFragment.
    void doOpenglDrawing() override
    {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        addClipTexture(false, 0);
        enableTexture(0);
        // As the texture coordinate runs from 0 to 1, the sine passes through 600 radians, about
        // 95 periods. Divided by the strength of 10, it keeps the gain between 0.9 and 1.1.
        setUniformFloat("lines", 600.0f);
        setUniformFloat("strength", 10.0f);
        allplugins::LXRect rect;
        rect.setSize(m_Width, m_Height);
        rect.output(true);
    }
};

// --- the whole call through a render object ------------------------------------------

class Image : public tplugin::iImage, public torvane::cRefCount {
public:
    // Borrows the vector without owning it: the Source or Result that holds the pixels must
    // outlive each Image handed out.
    explicit Image(std::vector<unsigned char>* pixels) : m_Pixels(pixels) {}
    void getSize(int& w, int& h) override
    {
        w = kWidth;
        h = kHeight;
    }
    // Rows are packed without padding, 7680 bytes each.
    int getPitch() override { return kWidth * 4; }
    unsigned char* getPixels() override { return m_Pixels->data(); }

private:
    std::vector<unsigned char>* m_Pixels;
};

class Source : public tplugin::iSource, public torvane::cRefCount {
public:
    std::vector<unsigned char> frame = testFrame();
    // Each call wraps the same pixels in a new Image. Nothing is copied and the arguments are
    // ignored, so the input is identical for whichever frame is asked for.
    cPtr<tplugin::iImage> getImage(int, int) override { return cPtr<tplugin::iImage>(new Image(&frame)); }
    cPtr<tplugin::iFormatInfo> getInfo() override { return {}; }
    std::wstring getMetadata(const torvane::cGuid&, const std::wstring&) override { return {}; }
};

class Result : public tplugin::iResult, public torvane::cRefCount {
public:
    std::vector<unsigned char> output = std::vector<unsigned char>(static_cast<size_t>(kWidth) * kHeight * 4);
    cPtr<tplugin::iImage> getImage(int) override { return cPtr<tplugin::iImage>(new Image(&output)); }
    cPtr<tplugin::iFormatInfo> getInfo() override { return {}; }
    void copyInputCurrFrameToOutputTile(cPtr<tplugin::iSource> input, int) override
    {
        // The cast is unchecked, so the input must be this benchmark's own Source. Both vectors
        // hold 1920 * 1080 * 4 = 8,294,400 bytes, so the output's size fits the input as well.
        std::memcpy(output.data(), static_cast<Source*>(input.get())->frame.data(), output.size());
    }
};

class Context : public tplugin::iSourceContext, public torvane::cRefCount {
public:
    explicit Context(cPtr<tplugin::iSource> main) : m_Main(std::move(main)) {}
    cPtr<tplugin::iSource> getMainInput() override { return m_Main; }
    cPtr<tplugin::iSource> getClip(const std::wstring&) override { return {}; }

private:
    cPtr<tplugin::iSource> m_Main;
};

class ShaderEffectRender : public allplugins::LXBasePluginRender {
public:
    torvane::cGuid getClassGuid() override { return torvane::cGuid(); }
    // Replaces the renderer and adds both shaders again on every call, so that work is part of the
    // measured time. This has to come before the base class's onRender, which is handed the call
    // last.
    void onRender(int frame, int lastFrame, int third) override
    {
        m_Renderer = std::make_unique<ShaderRenderer>();
        m_Renderer->setOwner(this);
        addShader(L"my_vertex_shader", kVertex, false);
        addShader(L"my_fragment_shader", kFragment, true);
        LXBasePluginRender::onRender(frame, lastFrame, third);
    }
};

// The pipeline only needs a parameter set to be present.
class NoParameters : public tplugin::iParameterSet, public torvane::cRefCount {
public:
    // Every parameter counts as absent: getters return the caller's fallback, or zero or an empty
    // value where there is none, and setters drop what they are given.
    bool hasParameter(const std::wstring&) override { return false; }
    float getFloat(const std::wstring&, float fallback) override { return fallback; }
    float getFloatAt(const std::wstring&, double, float fallback) override { return fallback; }
    void setFloat(const std::wstring&, float) override {}
    bool getBool(const std::wstring&, bool fallback) override { return fallback; }
    void setBool(const std::wstring&, bool) override {}
    int getInt(const std::wstring&) override { return 0; }
    void setInt(const std::wstring&, int) override {}
    std::wstring getChoiceText(const std::wstring&) override { return {}; }
    std::wstring getString(const std::wstring&, const std::wstring& fallback) override { return fallback; }
    void setString(const std::wstring&, const std::wstring&) override {}
    torvane::cColour getColour(const std::wstring&, const torvane::cColour& fallback) override { return fallback; }
    void setColour(const std::wstring&, const torvane::cColour&) override {}
    torvane::cTimeCode getTimeCode(const std::wstring&) override { return {}; }
    std::wstring getProperty(const std::wstring&, const std::wstring& fallback) override { return fallback; }
    void resetParameter(const std::wstring&) override {}
};

void BM_RenderCallWhole(benchmark::State& state)
{
    const bool fresh = state.range(0) == 1;
    // Set before the render object is created, so the setting is in place for its whole life. It
    // is removed again after the loop, so that benchmarks run later in the process do not inherit
    // it.
    if (fresh)
        setenv("LX_GL_FRESH_CONTEXT", "1", 1);
    cPtr<Source> source(new Source());
    cPtr<Result> result(new Result());
    cPtr<Context> context(new Context(source));
    cPtr<ShaderEffectRender> render(new ShaderEffectRender());
    render->setParameters(cPtr<tplugin::iParameterSet>(new NoParameters()));
    render->onSetResult(result);
    // The source, result and render object are made outside the loop, so only the render call
    // itself is timed, and whatever the object keeps between calls carries over from one iteration
    // to the next.
    for (auto _ : state)
        render->renderFrame(1, 1, 0, context);
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(fresh ? "context made every call" : "kept context");
    unsetenv("LX_GL_FRESH_CONTEXT");
}
// Wall-clock time is used because the CPU time of this thread would miss work done by the driver's
// other threads or the GPU.
BENCHMARK(BM_RenderCallWhole)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// --- the same OpenGL steps, one at a time ----------------------------------------------

using Clock = std::chrono::steady_clock;

// Works as a lap timer: it returns the time since start and moves start to the same clock reading,
// so successive laps join without a gap or an overlap.
double millisecondsSince(Clock::time_point& start)
{
    const Clock::time_point now = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - start).count();
    start = now;
    return ms;
}

void BM_RenderCallSteps(benchmark::State& state)
{
    std::vector<unsigned char> frame = testFrame();
    std::vector<unsigned char> readBack(frame.size());
    double context = 0, compileLink = 0, upload = 0, draw = 0, read = 0, teardown = 0;
    for (auto _ : state) {
        Clock::time_point t = Clock::now();
        auto gl = std::make_unique<lxgl::OffscreenContext>();
        gl->create(kWidth, kHeight, false);
        glFinish();
        context += millisecondsSince(t);

        // Needs the context made above to be current, and must come before the first shader call.
        // Its time falls into compile_link, because the context lap has already ended.
        lxgl::loadEntryPoints();
        const GLuint program = glCreateProgram();
        allplugins::ShaderSource vertex(L"my_vertex_shader", kVertex, 0);
        allplugins::ShaderSource fragment(L"my_fragment_shader", kFragment, 1);
        vertex.compileAndAttach(program);
        fragment.compileAndAttach(program);
        // Linking takes in only what is attached by now, so both shaders are compiled and attached
        // first. The sampler tex is not set in this function: linking initialises it to 0, which
        // is texture unit 0.
        glLinkProgram(program);
        glUseProgram(program);
        glFinish();
        compileLink += millisecondsSince(t);

        auto slot = std::make_unique<allplugins::TextureSlot>();
        slot->generate();
        slot->setSource(frame.data(), kWidth, kHeight, kWidth * 4, 256);
        slot->upload();
        glFinish();
        upload += millisecondsSince(t);

        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Maps one unit to one pixel at the rectangle's distance. The near plane at 270 spans 480
        // x 270. At distance 1080, four times as far, the view spans 1920 x 1080. The translation
        // that follows goes into the projection too, so the modelview can stay at identity.
        glFrustum(-kWidth / 8.0, kWidth / 8.0, -kHeight / 8.0, kHeight / 8.0, kHeight / 4.0, 10.0 * kHeight);
        glTranslatef(0.0f, 0.0f, -static_cast<float>(kHeight));
        // A new context's depth contents are not defined, so they are cleared before the depth
        // test decides which pixels are drawn.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // glUniform1f writes to the program in use, so this relies on the glUseProgram call above.
        glUniform1f(glGetUniformLocationARB(program, "lines"), 600.0f);
        glUniform1f(glGetUniformLocationARB(program, "strength"), 10.0f);
        allplugins::LXRect rect;
        rect.setSize(static_cast<float>(kWidth), static_cast<float>(kHeight));
        rect.output(true);
        glFinish();
        draw += millisecondsSince(t);

        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // Returns only once the pixels are in client memory, so this lap needs no glFinish.
        glReadPixels(0, 0, kWidth, kHeight, GL_BGRA, GL_UNSIGNED_BYTE, readBack.data());
        read += millisecondsSince(t);

        // The texture and program are deleted while their context still exists. The slot object
        // itself lives until the end of the iteration, after gl.reset(), so its texture cannot be
        // left for later.
        slot->deleteTexture();
        glDeleteProgram(program);
        gl.reset();
        teardown += millisecondsSince(t);
        benchmark::DoNotOptimize(readBack.data());
    }
    // The laps were summed over all iterations, so dividing by their number gives the mean of each
    // step in milliseconds.
    const double n = static_cast<double>(state.iterations());
    state.counters["context"] = context / n;
    state.counters["compile_link"] = compileLink / n;
    state.counters["upload"] = upload / n;
    state.counters["draw"] = draw / n;
    state.counters["read_back"] = read / n;
    state.counters["teardown"] = teardown / n;
}
BENCHMARK(BM_RenderCallSteps)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first call of a process pays for the driver's start-up; warm it before measuring.
const bool driverWarm = [] {
    // Runs during static initialisation, ahead of main, and the small context is destroyed when
    // the lambda returns, before a benchmark creates its own.
    lxgl::OffscreenContext warm;
    warm.create(16, 16, false);
    return true;
}();
} // namespace

BENCHMARK_MAIN();

#pragma once
// The base of every effect's render class. The host creates it through the render class
// constructor and calls it for every output frame: it keeps the host objects of the render
// road, tells the host which source frames a frame needs, and turns one render call into
// one pass of the frame pipeline (per-call set-up, binding of the render context, the
// effect's onRender, per-call clean-up). The renderer, the off-screen OpenGL output and
// the shader records belong to one render call; frame images, the frame-rate meter and the
// shared data stay with the object.
//
// One class serves every plug-in: GPU effects register shaders with addShader; in every
// other plug-in the shader list stays empty and the OpenGL output builds no program.
//
// The OpenGL output of a call draws in the render thread's own context, which lives from
// call to call and is handed to each call in the state of a new one. A renderer that
// leaves doOpenglDrawing out draws nothing with OpenGL, and its call makes no context at
// all, whatever its use-GL flag says (RendererHolder).
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "helpers/ImageView.h"
#include "image/FrameImage.h"
#include "opengl/LXOpenGL.h"
#include "opengl/ShaderSource.h"
#include "render/FpsMeter.h"
#include "render/OpenglRenderer.h"
#include "render/RenderCallOptions.h"
#include "render/RendererHolder.h"
#include "shared/LXSharedData.h"
#include "torvane/cRefCount.h"
#include "tplugin/BufferFormat.h"
#include "tplugin/iTpluginRender.h"

namespace allplugins {

class LXBasePluginRender : public tplugin::iTpluginRender,
                           public torvane::cRefCount,
                           public tplugin::iTpluginPreRender {
public:
    LXBasePluginRender();
    ~LXBasePluginRender() override;
    LXBasePluginRender(const LXBasePluginRender&) = delete;
    LXBasePluginRender& operator=(const LXBasePluginRender&) = delete;

    // Host operations.
    cPtr<tplugin::iClassInfo> getClassInfo() override;
    void onSetResult(cPtr<tplugin::iResult> result) override;
    void setParameters(cPtr<tplugin::iParameterSet> parameters) override;
    void renderFrame(int frame, int lastFrame, int third, cPtr<tplugin::iSourceContext> context) override;
    void preRender(int frame, int lastFrame, std::set<int>& frames) override;

    // Source frames an output frame needs besides itself; none in the base.
    virtual std::vector<int> getSourceFrames(int frame, int lastFrame);
    // Registers a shader for the current render call (kind: fragment or vertex).
    virtual ShaderSource* addShader(const std::wstring& name, const char* source, bool fragment);
    // Registers a shader read from the developer's shader folder; none, with an info line,
    // when the file cannot be read.
    virtual ShaderSource* loadShaderFromFile(const std::wstring& fileName, bool fragment);
    // The frame pipeline; effects override it and call it last.
    virtual void onRender(int frame, int lastFrame, int third);

    // Steps of renderFrame.
    void startFrame();
    void bindRenderContext(cPtr<tplugin::iSourceContext> context);
    void finishFrame();

    // Makes (when needed) and prepares the call's OpenGL output for the frame, with the
    // output pixels as the source of texture slot 0.
    void prepareOpengl(unsigned char* pixels, int width, int height, int pitch);
    // Loads texture slot texIndex: 0 the output frame, n the current frame of the n-th clip
    // named in the module's clip list. The flag has no effect.
    bool addClipTexture(bool flag, int texIndex);
    // The frame image of an index, made empty on first request and kept with the object.
    FrameImage& getFrameImage(int index);
    // The output's pixels while onRender's renderer draws into them, empty at any other
    // time: a renderer that reads the frame under what it draws copies what it reads from
    // here first, so the frame needs no second view of its own for that.
    const ImageView& getOutputPicture() const { return m_OutputPicture; }

    // Makes the call's renderer, owned by this object, and gives it back for any setting of
    // its own. Handed over as its own type, so that a renderer without an OpenGL drawing
    // makes no context (RendererHolder).
    template <class T, class... Args>
    T& useRenderer(Args&&... args)
    {
        auto renderer = std::make_unique<T>(std::forward<Args>(args)...);
        T& made = *renderer;
        m_Renderer = std::move(renderer);
        made.setOwner(this);
        return made;
    }

    // Per-call choices of the effect, made in its onRender before the base one runs.
    // All of them at once, from one record:
    void setCallOptions(const RenderCallOptions& options);
    void setFpsMeterOn(bool on) { m_FpsOn = on; }
    void setClearColour(int red, int green, int blue, int alpha);
    void setNoClear(bool noClear) { m_NoClear = noClear; }
    // The renderer's 2-D drawing fills every row of the output it reads or draws on before
    // it does (through getOutputPicture().rowFill, see viewOutputFilledInBands): the output
    // is then handed over with its rows unfilled, and the rows the drawing never reaches
    // cost no conversion to the buffer format and back. For effects that draw without
    // clearing and without OpenGL; with either, every row is filled first.
    void setOutputRowsFilledByRenderer(bool on) { m_OutputRowsFilledByRenderer = on; }
    void setBufferFormat(int code) { m_BufferFormat = code; }
    // The choice of effects with a "64BitColor" option: 272 when on, else 256. (Without this
    // form a flag handed to setBufferFormat would turn into the code 1.)
    void setBufferFormat(bool sixteenBit) { setColourDepth64(sixteenBit); }
    void setColourDepth64(bool on) { m_BufferFormat = on ? tplugin::kBufferRGBA16 : tplugin::kBufferRGBA8; }

    // The clear colour as 32-bit ARGB (the low byte of each component).
    uint32_t getPackedClearColour() const;
    const cPtr<tplugin::iSource>& getMainInput() const { return m_Input; }
    // The host's result of the call: its format information holds the frame's time codes.
    const cPtr<tplugin::iResult>& getRenderResult() const { return m_RenderResult; }
    OpenglRenderer* getRenderer() const { return m_Renderer.get(); }
    LXOpenGL* getOpengl() const { return _pOpengl.get(); }
    const ShaderList& getShaders() const { return m_Shaders; }
    LXSharedData& getSharedData() { return m_SharedData; }
    int getBufferFormat() const { return m_BufferFormat; }
    bool getNoClear() const { return m_NoClear; }
    bool getFpsMeterOn() const { return m_FpsOn; }
    FpsMeter& getFpsMeter() { return m_Fps; }

    // Folder that loadShaderFromFile reads from.
    static const wchar_t* const kShaderFolder;

protected:
    LXSharedData m_SharedData;
    cPtr<tplugin::iSource> m_Input;
    cPtr<tplugin::iParameterSet> m_Parameters;
    cPtr<tplugin::iResult> m_RenderResult;
    cPtr<tplugin::iSourceContext> m_Context;
    std::set<int> m_SourceFrames;
    std::map<int, FrameImage> m_FrameImages;
    ShaderList m_Shaders;
    std::unique_ptr<LXOpenGL> _pOpengl;
    RendererHolder m_Renderer;
    FpsMeter m_Fps;
    bool m_FpsOn = false;
    bool m_NoClear = true;
    bool m_OutputRowsFilledByRenderer = false;
    int m_ClearColour[4] = {0, 0, 0, 0}; // alpha, red, green, blue
    int m_Frame = 0;
    int m_LastFrame = 0;
    int m_BufferFormat = tplugin::kBufferRGBA8;
    uintptr_t m_GdiToken = 0;

private:
    ImageView m_OutputPicture;

    // The render lock: one render call at a time per object, whatever the host's threads
    // do. renderFrame holds it from startFrame to finishFrame, so an effect's onRender, its
    // renderer and its frame images are never used by two calls at once, and an effect
    // takes no lock of its own for them; only state that another host call (preRender,
    // setParameters) reaches while a frame renders would need one, with a word on why.
    std::mutex m_RenderCallMutex;
};

} // namespace allplugins

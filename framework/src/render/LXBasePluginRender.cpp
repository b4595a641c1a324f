/*
 * Draws an output frame by copying the input frame into the host's result and laying over it, in
 * this order, an optional clear, the picture of the OpenGL pass and the renderer's 2-D drawing.
 * startFrame wipes the last call's renderer and options, so an effect makes its renderer, shaders
 * and choices in its own onRender before it hands on to the base one. The result and the
 * parameters must have arrived through onSetResult and setParameters by then, or nothing is drawn.
 * Those host references outlive the call, while finishFrame drops the renderer, the OpenGL output
 * and the shaders.
 */
#include "render/LXBasePluginRender.h"

#include "helpers/ImageView.h"

#include "helpers/FileHelpers.h"
#include "helpers/TextFormat.h"
#include "logging/LXLog.h"
#include "lx2d/Bitmap.h"
#include "lx2d/Graphics.h"
#include "lx2d/Startup.h"
#include "tplugin/BufferFormat.h"
#include "tplugin/ClassInfos.h"

namespace allplugins {

const wchar_t* const LXBasePluginRender::kShaderFolder = L"/TESTBED";

namespace {
constexpr int kShaderPathCapacity = 4096;

// The bitmap made with this format wraps the output memory itself, so the answer has to agree with
// the layout of the view taken for the same code. A code other than the two named counts as
// 32-bit.
lx2d::PixelFormat wrapFormatOf(int bufferFormat)
{
    switch (bufferFormat) {
    case tplugin::kBufferRGB8: return lx2d::PixelFormat24bppRGB;
    case tplugin::kBufferRGBA16: return lx2d::PixelFormat64bppARGB;
    default: return lx2d::PixelFormat32bppARGB;
    }
}
} // namespace

LXBasePluginRender::LXBasePluginRender() = default;

LXBasePluginRender::~LXBasePluginRender()
{
    m_FrameImages.clear();
    m_SourceFrames.clear();
    m_Shaders.clear();
    m_Renderer.reset();
    _pOpengl.reset();
    m_Context.reset();
    m_RenderResult.reset();
    m_Parameters.reset();
    m_Input.reset();
}

cPtr<tplugin::iClassInfo> LXBasePluginRender::getClassInfo()
{
    return cPtr<tplugin::iClassInfo>(new tplugin::iInstance::cClassInfo());
}

// A null result, or one without format information, leaves the output information of the previous
// result in the shared data.
void LXBasePluginRender::onSetResult(cPtr<tplugin::iResult> result)
{
    logDebug(L"====== LXBasePluginRender::onSetResult");
    m_RenderResult = std::move(result);
    cPtr<tplugin::iFormatInfo> info = m_RenderResult ? m_RenderResult->getInfo() : cPtr<tplugin::iFormatInfo>();
    if (info)
        m_SharedData.setOutputInfo(info);
    else
        logDebug(L"====== INFO NOT VALID LXBasePluginRender::onSetResult");
}

void LXBasePluginRender::setParameters(cPtr<tplugin::iParameterSet> parameters)
{
    m_Parameters = std::move(parameters);
}

void LXBasePluginRender::renderFrame(int frame, int lastFrame, int third, cPtr<tplugin::iSourceContext> context)
{
    std::lock_guard<std::mutex> lock(m_RenderCallMutex);
    startFrame();
    bindRenderContext(context);
    onRender(frame, lastFrame, third);
    finishFrame();
    // Drops this function's own reference while the lock is still held; m_Context keeps the one
    // bound for the call until the next call replaces it.
    context.reset();
}

void LXBasePluginRender::startFrame()
{
    logDebug(L"GdiplusStartup in Render");
    lx2d::startup(&m_GdiToken);
    m_BufferFormat = tplugin::kBufferRGBA8;
    _pOpengl.reset();
    m_Renderer.reset();
    m_FpsOn = false;
    m_ClearColour[0] = m_ClearColour[1] = m_ClearColour[2] = m_ClearColour[3] = 0;
    m_NoClear = true;
}

void LXBasePluginRender::bindRenderContext(cPtr<tplugin::iSourceContext> context)
{
    // The input is fetched before the context is moved away on the next line. A null context
    // empties m_Input, which makes the base onRender return without drawing.
    m_Input = context ? context->getMainInput() : cPtr<tplugin::iSource>();
    m_Context = std::move(context);
    if (m_Input) {
        cPtr<tplugin::iFormatInfo> info = m_Input->getInfo();
        if (info)
            m_SharedData.setInputInfo(info);
    }
}

void LXBasePluginRender::finishFrame()
{
    m_Shaders.clear();
    // The renderer goes first: it points at the OpenGL output without owning it.
    m_Renderer.reset();
    _pOpengl.reset();
    logDebug(L"GdiplusShutdown in Render");
    // Comes last, so that 2-D objects held by the renderer are gone before the library they belong
    // to is shut down.
    lx2d::shutdown(m_GdiToken);
    m_GdiToken = 0;
}

// The frame itself is put in first, so an effect need not list it, and the set folds duplicates:
// frame 10 with sources 9, 10 and 11 gives 9, 10, 11. What the caller had in frames is
// overwritten.
void LXBasePluginRender::preRender(int frame, int lastFrame, std::set<int>& frames)
{
    m_SourceFrames.clear();
    m_SourceFrames.insert(frame);
    for (int source : getSourceFrames(frame, lastFrame))
        m_SourceFrames.insert(source);
    frames = m_SourceFrames;
}

std::vector<int> LXBasePluginRender::getSourceFrames(int, int) { return {}; }

// The list holds pointers, so the returned record stays where it is when more shaders are added.
// It lives until finishFrame clears the list. Shaders must be registered before prepareOpengl,
// which hands the list to the OpenGL output.
ShaderSource* LXBasePluginRender::addShader(const std::wstring& name, const char* source, bool fragment)
{
    m_Shaders.push_back(std::make_unique<ShaderSource>(name, source, fragment ? 1 : 0));
    return m_Shaders.back().get();
}

ShaderSource* LXBasePluginRender::loadShaderFromFile(const std::wstring& fileName, bool fragment)
{
    wchar_t path[kShaderPathCapacity];
    const std::wstring folder(kShaderFolder);
    // The folder takes 8 characters and the slash one, so a name of 4086 characters gives 4095 and
    // still leaves a place for the terminator; one more character and the file is not read.
    formatToBuffer(path, L"%ls/%ls", folder.c_str(), fileName.c_str());
    // A name that does not fit the path buffer cannot name a readable file.
    const bool fits = folder.size() + 1 + fileName.size() < static_cast<size_t>(kShaderPathCapacity);
    std::unique_ptr<char[]> text = fits ? readWholeFile(path) : nullptr;
    if (!text) {
        logInfo(L"Unable to read shader from file %ls", path);
        return nullptr;
    }
    return addShader(fileName, text.get(), fragment);
}

void LXBasePluginRender::prepareOpengl(unsigned char* pixels, int width, int height, int pitch)
{
    logDebug(L"LXBasePluginRender::prepareOpengl start");
    if (!_pOpengl) {
        logDebug(L"LXOpenGL creation - size %d %d pitch %d", width, height, pitch);
        _pOpengl = std::make_unique<LXOpenGL>();
        // The renderer learns of the OpenGL output only when that is created, so it has to exist
        // before the first prepareOpengl of the call.
        if (m_Renderer)
            m_Renderer->setContext(_pOpengl.get());
        logDebug(L"LXOpenGL creation done.");
    }
    logDebug(L"LXOpenGL init");
    _pOpengl->init(width, height, m_BufferFormat, m_Shaders.empty() ? nullptr : &m_Shaders);
    logDebug(L"set texture main");
    // The output is uploaded as what it is: 8-bit BGR, 8-bit BGRA or 16-bit BGRA.
    _pOpengl->texture(0).setSource(pixels, width, height, pitch, m_BufferFormat);
    logDebug(L"LXBasePluginRender::prepareOpengl end.");
}

// Slot 0 uploads the source that prepareOpengl set, so it fails before that has run. Other slots
// are numbered from 1 while the name list starts at 0: index 2 takes names[1]. A bad index, an
// unknown clip or a missing picture gives false and leaves the slot's source as it was.
bool LXBasePluginRender::addClipTexture(bool, int texIndex)
{
    if (texIndex == 0)
        return _pOpengl ? _pOpengl->texture(0).upload() : false;

    const StringList names = moduleSharedData().getClipNames();
    const int count = static_cast<int>(names.size());
    if (texIndex < 1 || texIndex > count || texIndex >= LXOpenGL::kTextureSlots) {
        logDebug(L"texIndex[%d] must be between %d - %d", texIndex, 0, count);
        return false;
    }
    const std::wstring& name = names[static_cast<size_t>(texIndex - 1)];
    logDebug(L"Adding texture for clip %ls", name.c_str());
    cPtr<tplugin::iSource> clip = m_Context ? m_Context->getClip(name) : cPtr<tplugin::iSource>();
    if (!clip) {
        logDebug(L"Invalid clip data");
        return false;
    }
    // Reads the clip at m_Frame, which the base onRender sets before it starts the renderer. The
    // upload below happens while this local view still holds the pixels.
    const ImageView picture = viewImage(clip->getImage(m_Frame, tplugin::kBufferRGBA8));
    if (!picture || !_pOpengl)
        return false;
    TextureSlot& slot = _pOpengl->texture(texIndex);
    slot.setSource(picture.pixels, picture.width, picture.height, picture.pitch, tplugin::kBufferRGBA8);
    return slot.upload();
}

// References into the map stay valid when other indices are added, so an effect can hold several
// frame images at once.
FrameImage& LXBasePluginRender::getFrameImage(int index) { return m_FrameImages[index]; }

void LXBasePluginRender::setClearColour(int red, int green, int blue, int alpha)
{
    m_ClearColour[0] = alpha;
    m_ClearColour[1] = red;
    m_ClearColour[2] = green;
    m_ClearColour[3] = blue;
}

void LXBasePluginRender::setCallOptions(const RenderCallOptions& options)
{
    setFpsMeterOn(options.fpsMeter);
    setClearColour(options.clearColour.red, options.clearColour.green, options.clearColour.blue,
                   options.clearColour.alpha);
    setNoClear(options.noClear);
    setBufferFormat(options.bufferFormat);
}

// Alpha 255, red 16, green 32 and blue 48 give 0xFF102030. Masking keeps a component from spilling
// into its neighbour: 300 counts as 44.
uint32_t LXBasePluginRender::getPackedClearColour() const
{
    return (static_cast<uint32_t>(m_ClearColour[0] & 0xFF) << 24) |
           (static_cast<uint32_t>(m_ClearColour[1] & 0xFF) << 16) |
           (static_cast<uint32_t>(m_ClearColour[2] & 0xFF) << 8) | static_cast<uint32_t>(m_ClearColour[3] & 0xFF);
}

void LXBasePluginRender::onRender(int frame, int lastFrame, int)
{
    if (!m_Input || !m_RenderResult || !m_Parameters)
        return;
    m_Frame = frame;
    m_LastFrame = lastFrame;
    logDebug(L"onRender start m_RenderResult=%d ------------ ", 1);
    logDebug(L"onRender copyInputCurrFrameToOutputTile");
    // Has to come before the drawing, which works on top of the copied input and may also read it
    // as texture 0.
    m_RenderResult->copyInputCurrFrameToOutputTile(m_Input, frame);

    // The view is taken in m_BufferFormat, so a format chosen after this point would no longer
    // match the pixels.
    const ImageView output = m_OutputRowsFilledByRenderer ? viewOutputFilledInBands(m_RenderResult, m_BufferFormat)
                                                          : viewImage(m_RenderResult->getImage(m_BufferFormat));
    if (!output)
        return;
    // Handed to the renderer for this call only: a view kept past it would be folded back
    // when the frame ends rather than when this call lets go of it.
    m_OutputPicture = output;
    // A destructor does the emptying so that it happens however the function is left, by an
    // exception too.
    struct ForgetOutput {
        ImageView& picture;
        ~ForgetOutput() { picture = ImageView(); }
    } forgetOutput{m_OutputPicture};
    unsigned char* const pixels = output.pixels;
    const int pitch = output.pitch, width = output.width, height = output.height;

    // The effect makes its renderer before it calls this; without one there is nothing
    // to draw, and the frame is only cleared when asked.
    OpenglRenderer* renderer = m_Renderer.get();
    logDebug(L"onRender set our renderer state %p", static_cast<void*>(renderer));
    if (renderer) {
        renderer->setParameters(m_Parameters);
        renderer->setFrame(frame, lastFrame);
        renderer->setSize(width, height);
        renderer->setPitch(pitch);
        renderer->setSharedData(&m_SharedData);
    }

    const lx2d::PixelFormat pixelFormat = wrapFormatOf(m_BufferFormat);
    logDebug(L"onRender wrapping pixelsOutput as gdi bitmap");
    std::unique_ptr<lx2d::Bitmap> glPicture;
    const bool openglPass = renderer && renderer->usesGL();
    // A renderer without an OpenGL drawing of its own needs no context: its pass would give
    // a picture of the surface's clear colour, transparent black. Laid over with its alpha
    // that changes nothing; format 0 reads back without alpha, and there it is opaque black.
    const bool emptyOpenglPass = openglPass && m_Renderer.openglPassIsEmpty();
    // The clear and the OpenGL picture reach every row, as does the frame's upload.
    if (output.rowFill && (!m_NoClear || openglPass))
        output.rowFill->fillOutputRows(0, height);
    if (openglPass && !emptyOpenglPass) {
        // Runs ahead of the clear below, so the pixels handed over as texture 0 still show the
        // input frame and not the clear colour.
        prepareOpengl(pixels, width, height, pitch);
        logDebug(L"onRender doOpenglDrawing");
        logDebug(L"onRender _pOpengl->renderBmp");
        glPicture.reset(_pOpengl->renderBmp(renderer));
    }

    {
        // Wraps the output pixels without copying them, so what is drawn lands in the host's
        // frame. The block ends the graphics object first, then the bitmap, and both before the
        // view of the pixels is let go.
        lx2d::Bitmap output(width, height, pitch, pixelFormat, pixels);
        lx2d::Graphics graphics(&output);
        if (!m_NoClear) {
            logDebug(L"onRender clear back");
            graphics.Clear(lx2d::Color(getPackedClearColour()));
        }
        if (openglPass) {
            logDebug(L"onRender draw image from opengl");
            // A frame that could not be drawn or read back has no picture to lay over.
            if (glPicture)
                graphics.DrawImage(glPicture.get(), 0, 0);
            else if (emptyOpenglPass && m_BufferFormat == tplugin::kBufferRGB8)
                graphics.Clear(lx2d::Color(0xFF000000u));
            logDebug(L"onRender delete opengl bmp");
            glPicture.reset();
        }
        if (renderer && renderer->uses2D()) {
            logDebug(L"onRender render2D");
            renderer->render2D(&graphics);
        }
        if (m_FpsOn)
            m_Fps.markEnd();
        logDebug(L"onRender end  ------------");
    }
}

} // namespace allplugins

#include "opengl/LXOpenGL.h"

#include <GL/glew.h>

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "helpers/TextFormat.h"
#include "logging/LXLog.h"
#include "lx2d/Bitmap.h"
#include "lxgl/EntryPoints.h"
#include "lxgl/FailureReport.h"
#include "render/OpenglRenderer.h"
#include "tplugin/BufferFormat.h"

namespace allplugins {

LXOpenGL::~LXOpenGL()
{
    if (m_Initialised || m_ContextAcquired)
        release();
}

int LXOpenGL::bytesPerPixel() const
{
    switch (m_Format) {
    case tplugin::kBufferRGB8: return 3;
    case tplugin::kBufferRGBA16: return 8;
    default: return 4;
    }
}

void LXOpenGL::setClearColour(float red, float green, float blue, float alpha)
{
    m_ClearColour[0] = red;
    m_ClearColour[1] = green;
    m_ClearColour[2] = blue;
    m_ClearColour[3] = alpha;
}

void LXOpenGL::init(int width, int height, int format, const ShaderList* shaders)
{
    if (m_Initialised && width == m_Width && height == m_Height && format == m_Format)
        return;
    m_Width = width;
    m_Height = height;
    m_Format = format;
    lxgl::OffscreenContext* context = m_Lease.context();
    if (!m_ContextAcquired) {
        m_ContextAcquired = true;
        acquireContext();
        context = m_Lease.context();
        if (shaders && m_Lease.ok())
            initGL(*shaders);
    } else if (context && context->hasFramebuffer() && context->makeCurrent()) {
        context->resize(width, height);
    }
    m_ReadBack = width > 0 && height > 0 ? m_Lease.readBackBuffer(static_cast<size_t>(width) * height * bytesPerPixel())
                                         : nullptr;
    m_Initialised = true;
    logDebug(L" in openGl init  %p", static_cast<const void*>(context));
}

void LXOpenGL::acquireContext()
{
    // The thread's context stands where a window and its context are made; a context that
    // cannot be had, or has no framebuffer, is reported when a frame is begun.
    m_Lease = lxgl::ContextLease::acquire();
    if (!m_Lease.ok())
        return;
    // The depth and stencil buffer is attached when a drawing that uses it begins.
    m_Lease.context()->prepareFramebuffer(m_Width, m_Height, m_Format == tplugin::kBufferRGBA16, false);
    glClearColor(m_ClearColour[0], m_ClearColour[1], m_ClearColour[2], m_ClearColour[3]);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    for (TextureSlot& slot : m_Textures)
        slot.generate(m_Lease.textures());
}

namespace {
std::string programKey(const ShaderList& shaders)
{
    std::vector<std::pair<int, std::string>> texts;
    for (const auto& shader : shaders)
        texts.emplace_back(shader->getKind(), shader->getSource());
    return lxgl::ProgramCache::keyOf(texts);
}
} // namespace

void LXOpenGL::initGL(const ShaderList& shaders)
{
    if (!lxgl::loadEntryPoints()) {
        logInfo(L"glewInit failed");
        // The frame would be drawn without the effect's shaders.
        lxgl::reportRenderFailure({"glewInit", 0});
        return;
    }
    m_EntryPointsLoaded = true;
    m_Program = linkProgram(shaders);
}

unsigned LXOpenGL::linkProgram(const ShaderList& shaders)
{
    if (!m_EntryPointsLoaded || !m_Lease.ok())
        return 0;
    // The context keeps the programs it linked: the same texts give the same program,
    // handed over with its uniforms as linking left them.
    lxgl::ProgramCache& programs = *m_Lease.programs();
    const std::string key = programKey(shaders);
    unsigned program = programs.use(key);
    if (!program) {
        program = glCreateProgram();
        for (const auto& shader : shaders)
            shader->compileAndAttach(program);
        glLinkProgram(program);
        glUseProgram(program);
        printProgramLog(program);
        // The shaders live on inside the program and go when it is deleted.
        for (const auto& shader : shaders)
            glDeleteShader(shader->getShader());
        programs.keep(key, program);
    }
    m_Program = program;
    return program;
}

void LXOpenGL::useProgram(unsigned program)
{
    if (!m_EntryPointsLoaded)
        return;
    glUseProgram(program);
    m_Program = program;
}

void LXOpenGL::release()
{
    m_Initialised = false;
    m_ReadBack = nullptr;
    lxgl::OffscreenContext* context = m_Lease.context();
    // Texture names belong to the context: they are deleted (or their storage kept) while
    // it is current here. Where it cannot be, the context is not used again.
    const bool current = context && (context->isCurrent() || context->makeCurrent());
    for (TextureSlot& slot : m_Textures) {
        if (current)
            slot.deleteTexture();
        else
            slot.forget();
    }
    m_Lease.release();
    m_Program = 0;
    m_EntryPointsLoaded = false;
    m_ContextAcquired = false;
}

void LXOpenGL::reportUnusableContext()
{
    const lxgl::OffscreenContext* context = m_Lease.context();
    const lxgl::GLFailure failure = !m_Lease.ok() ? m_Lease.failure()
                                    : context     ? context->lastFailure()
                                                  : lxgl::GLFailure{};
    lxgl::reportRenderFailure(failure);
    if (!failure) {
        logInfo(L"Error wglMakeCurrent");
        return;
    }
    logInfo(L"Error wglMakeCurrent: %ls", widen(lxgl::describe(failure)).c_str());
}

bool LXOpenGL::beginFrame(OpenglRenderer* renderer)
{
    lxgl::OffscreenContext* context = m_Lease.context();
    // The depth and stencil buffer is there for the drawings that use it.
    const bool depthStencil = !renderer || renderer->usesDepthBuffer();
    if (!context || !context->hasFramebuffer() || !context->makeCurrent() ||
        !context->attachDepthStencil(depthStencil)) {
        reportUnusableContext();
        return false;
    }
    glViewport(0, 0, m_Width, m_Height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double w = m_Width;
    const double h = m_Height;
    glFrustum(-w / 8.0, w / 8.0, -h / 8.0, h / 8.0, h / 4.0, 10.0 * h);
    glTranslatef(0.0f, 0.0f, static_cast<float>(-h));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_ACCUM_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, renderer && renderer->isWireframe() ? GL_LINE : GL_FILL);
    if (renderer)
        renderer->doOpenglDrawing();
    return true;
}

bool LXOpenGL::drawAndReadBack(OpenglRenderer* renderer)
{
    if (!beginFrame(renderer) || !m_ReadBack)
        return false;
    // Errors the drawing left behind belong to it, not to the read-back.
    while (glGetError() != GL_NO_ERROR) {
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, m_Width);
    glPixelStorei(GL_PACK_ROW_LENGTH, m_Width);
    // Rows of the buffer follow each other without padding (3-byte pixels included).
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const GLenum layout = m_Format == tplugin::kBufferRGB8 ? GL_BGR : GL_BGRA;
    const GLenum sampleType = m_Format == tplugin::kBufferRGBA16 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_BYTE;
    glReadPixels(0, 0, m_Width, m_Height, layout, sampleType, m_ReadBack);
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR)
        return true;
    lxgl::reportRenderFailure({"glReadPixels", static_cast<int>(error)});
    return false;
}

lx2d::Bitmap* LXOpenGL::renderBmp(OpenglRenderer* renderer)
{
    if (!drawAndReadBack(renderer))
        return nullptr;
    const lx2d::PixelFormat pixelFormat = m_Format == tplugin::kBufferRGB8     ? lx2d::PixelFormat24bppRGB
                                          : m_Format == tplugin::kBufferRGBA16 ? lx2d::PixelFormat64bppARGB
                                                                               : lx2d::PixelFormat32bppARGB;
    auto* bitmap = new (std::nothrow)
        lx2d::Bitmap(m_Width, m_Height, m_Width * bytesPerPixel(), pixelFormat, m_ReadBack);
    return bitmap;
}

bool LXOpenGL::readPixelsRGB(OpenglRenderer* renderer, unsigned char* destination)
{
    if (!beginFrame(renderer))
        return false;
    glPixelStorei(GL_PACK_ROW_LENGTH, m_Width);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_Width, m_Height, GL_RGB, GL_UNSIGNED_BYTE, destination);
    return true;
}

} // namespace allplugins

#include "lxgl/OffscreenContext.h"

#include <atomic>

#define GL_GLEXT_PROTOTYPES 1
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include "lxgl/EglDisplay.h"

namespace lxgl {

namespace {
std::atomic<long> contextsMade{0};
std::atomic<long> contextsDestroyed{0};

// The error of the EGL call just made; a call that failed without saying why still fails.
int failedCallError(int silentError)
{
    const EGLint error = eglGetError();
    return error == EGL_SUCCESS ? silentError : error;
}

// The API choice of EGL belongs to the calling thread, so every entry binds it again.
EGLDisplay boundDisplay(GLFailure* failure)
{
    GLFailure displayFailure;
    EGLDisplay display = static_cast<EGLDisplay>(processDisplay(&displayFailure));
    if (display == EGL_NO_DISPLAY) {
        if (failure)
            *failure = displayFailure;
        return EGL_NO_DISPLAY;
    }
    if (!eglBindAPI(EGL_OPENGL_API)) {
        if (failure)
            *failure = {"eglBindAPI", failedCallError(EGL_BAD_PARAMETER)};
        return EGL_NO_DISPLAY;
    }
    return display;
}

EGLConfig chooseConfig(EGLDisplay display, GLFailure& failure)
{
    // Drawing goes to a framebuffer object; the config only has to offer desktop OpenGL.
    // (The surface type defaults to windows, which a surfaceless display has none of.)
    // One attribute and its value a line.
    // clang-format off
    const EGLint attributes[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
        EGL_RED_SIZE, 8,
        EGL_GREEN_SIZE, 8,
        EGL_BLUE_SIZE, 8,
        EGL_ALPHA_SIZE, 8,
        EGL_NONE,
    };
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, attributes, &config, 1, &count) || count < 1) {
        failure = {"eglChooseConfig", failedCallError(EGL_BAD_CONFIG)};
        return nullptr;
    }
    return config;
}
} // namespace

ContextCounts contextCounts() { return {contextsMade.load(), contextsDestroyed.load()}; }

OffscreenContext::~OffscreenContext() { destroy(); }

OffscreenContext::Step OffscreenContext::createContext()
{
    EGLDisplay display = boundDisplay(&m_LastFailure);
    if (display == EGL_NO_DISPLAY)
        return Step::Display;
    if (!m_Context) {
        EGLConfig config = chooseConfig(display, m_LastFailure);
        if (!config)
            return Step::Context;
        const EGLint attributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                                     EGL_NONE};
        EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
        if (context == EGL_NO_CONTEXT) {
            m_LastFailure = {"eglCreateContext", failedCallError(EGL_BAD_CONTEXT)};
            return Step::Context;
        }
        m_Context = context;
        contextsMade.fetch_add(1);
    }
    return makeCurrent() ? Step::Ok : Step::MakeCurrent;
}

OffscreenContext::Step OffscreenContext::create(int width, int height, bool sixteenBit)
{
    const Step step = createContext();
    if (step != Step::Ok)
        return step;
    return prepareFramebuffer(width, height, sixteenBit) ? Step::Ok : Step::Framebuffer;
}

bool OffscreenContext::makeCurrent()
{
    if (!m_Context)
        return false;
    EGLDisplay display = boundDisplay(&m_LastFailure);
    if (display == EGL_NO_DISPLAY)
        return false;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(m_Context))) {
        m_LastFailure = {"eglMakeCurrent", failedCallError(EGL_BAD_ACCESS)};
        return false;
    }
    if (m_Framebuffer)
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    return true;
}

bool OffscreenContext::isCurrent() const
{
    return m_Context && eglGetCurrentContext() == static_cast<EGLContext>(m_Context);
}

void OffscreenContext::doneCurrent()
{
    if (!isCurrent())
        return;
    EGLDisplay display = boundDisplay(nullptr);
    if (display != EGL_NO_DISPLAY)
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

bool OffscreenContext::prepareFramebuffer(int width, int height, bool sixteenBit, bool depthStencil)
{
    if (!isCurrent() || width <= 0 || height <= 0)
        return false;
    if (!m_Framebuffer || sixteenBit != m_SixteenBit) {
        m_SixteenBit = sixteenBit;
        return makeFramebuffer(width, height, depthStencil);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    // A call before may have pointed the kept framebuffer's buffers elsewhere.
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    if (resize(width, height) && attachDepthStencil(depthStencil))
        return true;
    deleteFramebuffer();
    return false;
}

bool OffscreenContext::makeFramebuffer(int width, int height, bool depthStencil)
{
    deleteFramebuffer();
    glGenFramebuffers(1, &m_Framebuffer);
    glGenTextures(1, &m_ColourTexture);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    if (!allocateStorage(width, height)) {
        deleteFramebuffer();
        return false;
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_ColourTexture, 0);
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    if (!attachDepthStencil(depthStencil) || !checkComplete()) {
        deleteFramebuffer();
        return false;
    }
    return true;
}

bool OffscreenContext::allocateStorage(int width, int height)
{
    while (glGetError() != GL_NO_ERROR) {
    }
    // The colour buffer is a texture, not a renderbuffer: a texture given blue-first 8-bit
    // data without a sized format is stored blue first, so the blue-first read-back of every
    // frame is a plain copy. A renderbuffer is stored red first, and llvmpipe swaps the
    // channels of every pixel it reads back: at 1080p that takes at least half as long again
    // as the copy. The stored samples are the same 8 bits either way.
    GLint boundTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
    glBindTexture(GL_TEXTURE_2D, m_ColourTexture);
    // Filters that need no mipmaps: the driver then allocates level 0 alone.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (m_SixteenBit)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16, width, height, 0, GL_RGBA, GL_UNSIGNED_SHORT, nullptr);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(boundTexture));
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        m_LastFailure = {"glTexImage2D", static_cast<int>(error)};
        return false;
    }
    if (m_DepthStencilBuffer && !allocateDepthStencil(width, height))
        return false;
    m_Width = width;
    m_Height = height;
    return true;
}

bool OffscreenContext::allocateDepthStencil(int width, int height)
{
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindRenderbuffer(GL_RENDERBUFFER, m_DepthStencilBuffer);
    // Mesa offers depth and stencil only packed together (separate 16-bit depth and
    // stencil buffers make the framebuffer unsupported), so this is the nearest format.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        m_LastFailure = {"glRenderbufferStorage", static_cast<int>(error)};
        return false;
    }
    return true;
}

bool OffscreenContext::attachDepthStencil(bool on)
{
    if (!m_Framebuffer || !isCurrent())
        return false;
    if (on == m_DepthStencilAttached)
        return true;
    if (on && !m_DepthStencilBuffer) {
        glGenRenderbuffers(1, &m_DepthStencilBuffer);
        if (!allocateDepthStencil(m_Width, m_Height)) {
            glDeleteRenderbuffers(1, &m_DepthStencilBuffer);
            m_DepthStencilBuffer = 0;
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              on ? m_DepthStencilBuffer : 0);
    m_DepthStencilAttached = on;
    return true;
}

bool OffscreenContext::checkComplete()
{
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE)
        return true;
    m_LastFailure = {"glCheckFramebufferStatus", static_cast<int>(status)};
    return false;
}

bool OffscreenContext::resize(int width, int height)
{
    if (!m_Framebuffer || !isCurrent() || width <= 0 || height <= 0)
        return false;
    if (width == m_Width && height == m_Height)
        return true;
    if (allocateStorage(width, height) && checkComplete())
        return true;
    // Storage that could not take the new size must not be drawn into at the old one.
    deleteFramebuffer();
    return false;
}

void OffscreenContext::deleteFramebuffer()
{
    if (m_Framebuffer || m_ColourTexture || m_DepthStencilBuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &m_Framebuffer);
        glDeleteTextures(1, &m_ColourTexture);
        glDeleteRenderbuffers(1, &m_DepthStencilBuffer);
    }
    m_Framebuffer = m_ColourTexture = m_DepthStencilBuffer = 0;
    m_DepthStencilAttached = false;
    m_Width = m_Height = 0;
}

void OffscreenContext::destroy()
{
    if (!m_Context)
        return;
    // The framebuffer names belong to the context; deleting them needs it current here.
    // When another thread holds the context, they go with it below.
    if (isCurrent() || makeCurrent())
        deleteFramebuffer();
    m_Framebuffer = m_ColourTexture = m_DepthStencilBuffer = 0;
    m_DepthStencilAttached = false;
    m_Width = m_Height = 0;
    doneCurrent();
    EGLDisplay display = boundDisplay(nullptr);
    if (display != EGL_NO_DISPLAY)
        eglDestroyContext(display, static_cast<EGLContext>(m_Context));
    m_Context = nullptr;
    contextsDestroyed.fetch_add(1);
}

} // namespace lxgl

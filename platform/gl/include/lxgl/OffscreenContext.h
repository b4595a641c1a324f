#pragma once
// One OpenGL context (compatibility profile) with a framebuffer object of a frame's size
// to draw into: 8-bit RGBA, or 16-bit RGBA for frames of 16-bit samples, with depth and
// stencil unless the drawing goes without them. The context is made current only on the
// thread that asks for it.
#include "lxgl/Export.h"
#include "lxgl/GLFailure.h"

namespace lxgl {

class LXGL_API OffscreenContext {
public:
    // The step of create() that failed; lastFailure() names the call and its code.
    enum class Step {
        Ok,
        Display,     // no surfaceless display in this process
        Context,     // the context could not be made
        MakeCurrent, // the context could not be made current on this thread
        Framebuffer, // the framebuffer of that size could not be made complete
    };

    OffscreenContext() = default;
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // Makes the context (unless it exists) and makes it current on the calling thread;
    // afterwards it stays current.
    Step createContext();
    // createContext, then a framebuffer of width x height (positive sizes) with depth and
    // stencil bound for drawing, by prepareFramebuffer.
    Step create(int width, int height, bool sixteenBit);
    // Binds a framebuffer of that size and sample depth (the context must be current), with
    // a depth and stencil buffer attached or not (attachDepthStencil). One that matches is
    // kept as it is; a new size or depth reallocates its storage. False, with no framebuffer
    // left, when that size cannot be had.
    bool prepareFramebuffer(int width, int height, bool sixteenBit, bool depthStencil = true);
    // Attaches the framebuffer's depth and stencil buffer (made at the framebuffer's size on
    // first need, then kept) or takes it off, so that a drawing without depth test pays
    // neither for the buffer's memory nor for testing against it: without one, the depth
    // test passes every fragment, as it does for one layer drawn over a cleared buffer.
    // False when the buffer could not be had (the framebuffer is then left without one).
    bool attachDepthStencil(bool on);
    bool hasDepthStencil() const { return m_DepthStencilAttached; }
    // Reallocates the framebuffer's storage for a new size in its depth (the context must
    // be current). A size it cannot take leaves no framebuffer.
    bool resize(int width, int height);
    // Makes the context current on the calling thread with its framebuffer bound. False when
    // there is no context or EGL refuses (for example while another thread holds it).
    bool makeCurrent();
    // Leaves the calling thread without a current context, when this one is current.
    void doneCurrent();
    // Deletes the framebuffer and the context. GL objects made in the context go with it.
    void destroy();

    bool hasContext() const { return m_Context != nullptr; }
    bool hasFramebuffer() const { return m_Framebuffer != 0; }
    bool isCurrent() const;
    bool isSixteenBit() const { return m_SixteenBit; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    // The call that failed last and its error code (empty when none has failed).
    const GLFailure& lastFailure() const { return m_LastFailure; }

private:
    bool makeFramebuffer(int width, int height, bool depthStencil);
    bool allocateStorage(int width, int height);
    bool allocateDepthStencil(int width, int height);
    bool checkComplete();
    void deleteFramebuffer();

    void* m_Context = nullptr;
    unsigned m_Framebuffer = 0;
    unsigned m_ColourTexture = 0;
    unsigned m_DepthStencilBuffer = 0;
    bool m_DepthStencilAttached = false;
    bool m_SixteenBit = false;
    int m_Width = 0;
    int m_Height = 0;
    GLFailure m_LastFailure;
};

// Contexts made and destroyed in this process so far, by every OffscreenContext.
struct ContextCounts {
    long made = 0;
    long destroyed = 0;
};
LXGL_API ContextCounts contextCounts();

} // namespace lxgl

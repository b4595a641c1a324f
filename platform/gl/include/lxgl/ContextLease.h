#pragma once
// The OpenGL context of one render call. Each render thread keeps one context alive from
// call to call: a lease makes it current on the thread and hands it over in the state of a
// new context; releasing the lease brings it back to that state, keeps its framebuffer,
// its linked programs, its texture storage and its read-back memory, and leaves the thread
// without a current context. A thread's kept context ends when the thread ends or when this library unloads
// (and with the process).
//
// LX_GL_FRESH_CONTEXT=1 in the environment restores a context made for each lease and
// destroyed with it, as a comparison for anything the kept context might change.
#include <cstddef>
#include <memory>
#include <thread>

#include "lxgl/Export.h"
#include "lxgl/GLFailure.h"
#include "lxgl/OffscreenContext.h"
#include "lxgl/ProgramCache.h"
#include "lxgl/TextureStore.h"

namespace lxgl {

// Whether each lease gets a context of its own (LX_GL_FRESH_CONTEXT=1), read at each acquire.
LXGL_API bool freshContextPerCall();

class LXGL_API ContextLease {
public:
    struct Slot;

    // A lease that holds nothing.
    ContextLease();
    ~ContextLease();
    ContextLease(ContextLease&& other) noexcept;
    ContextLease& operator=(ContextLease&& other) noexcept;
    ContextLease(const ContextLease&) = delete;
    ContextLease& operator=(const ContextLease&) = delete;

    // The calling thread's kept context, made on first use, current on this thread with no
    // framebuffer object bound (prepareFramebuffer binds the context's own). While
    // that one is leased already (a second lease on one thread), or when fresh contexts are
    // asked for, a context for this lease alone. ok() tells whether it could be made current.
    static ContextLease acquire();

    // Whether the lease holds a context made current (false once it is released).
    bool ok() const { return m_Step == OffscreenContext::Step::Ok; }
    // The call that failed and its code, when acquire could not make the context current.
    const GLFailure& failure() const { return m_Failure; }
    // Whether this is the thread's kept context rather than one for this lease alone.
    bool isKept() const;

    // The leased context, its programs and its kept textures; null for a lease that holds
    // nothing.
    OffscreenContext* context();
    ProgramCache* programs();
    TextureStore* textures();
    // Memory of that many bytes to read a frame back into, kept with the context from call
    // to call while the frame size stays (a new size gets new memory). Its contents are
    // left from the call before. Null for a lease that holds nothing.
    unsigned char* readBackBuffer(size_t bytes);

    // Hands the context back, on the thread that acquired it. A context that cannot be
    // brought back to the state of a new one (released on another thread, or left with its
    // saved state popped) is replaced by a new one at the thread's next acquire.
    void release();

private:
    std::shared_ptr<Slot> m_Slot;
    std::thread::id m_Thread;
    OffscreenContext::Step m_Step = OffscreenContext::Step::Context;
    GLFailure m_Failure;
};

// Kept contexts alive in this process (one per thread that has rendered and not ended).
LXGL_API int keptContextCount();

} // namespace lxgl

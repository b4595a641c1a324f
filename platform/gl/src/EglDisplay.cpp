#include "lxgl/EglDisplay.h"

#include <dlfcn.h>

#include <mutex>

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "RasteriserThreads.h"

namespace lxgl {

namespace {
struct DisplayState {
    EGLDisplay display = EGL_NO_DISPLAY;
    GLFailure failure;
};

// The error of the EGL call just made; a call that failed without saying why still fails.
int failedCallError()
{
    const EGLint error = eglGetError();
    return error == EGL_SUCCESS ? EGL_NOT_INITIALIZED : error;
}

// EGL keeps state for every thread that used it, with a destructor that runs when the
// thread ends. Were EGL unloaded with this library (after the last plug-in), a render
// thread that lives on would run that destructor in unloaded code when it ends: so EGL
// stays for the rest of the process, as the display does.
void keepEglLoaded()
{
    if (void* egl = dlopen("libEGL.so.1", RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE))
        dlclose(egl);
}

DisplayState makeDisplay()
{
    // The driver reads its thread count when eglInitialize loads it.
    fitRasteriserToThreadLimit();
    keepEglLoaded();
    DisplayState state;
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        state.failure = {"eglGetProcAddress(eglGetPlatformDisplayEXT)", failedCallError()};
        return state;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        state.failure = {"eglGetPlatformDisplayEXT", failedCallError()};
        return state;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        state.failure = {"eglInitialize", failedCallError()};
        return state;
    }
    const long fitting = rasteriserThreadsForAddressSpace();
    if (fitting >= 0) {
        // The driver has read its thread count by now, and starts that many threads with the
        // first context: it is made again with the count that fits. Until a context is made
        // it has started none.
        eglTerminate(display);
        setRasteriserThreads(fitting);
        if (!eglInitialize(display, &major, &minor)) {
            state.failure = {"eglInitialize", failedCallError()};
            return state;
        }
    }
    state.display = display;
    return state;
}
} // namespace

void* processDisplay(GLFailure* failure)
{
    // Made once and never terminated: contexts of any thread may still use it while the
    // process ends, and the driver releases everything with the process.
    static std::once_flag once;
    static DisplayState state;
    std::call_once(once, [] { state = makeDisplay(); });
    if (failure)
        *failure = state.failure;
    return state.display;
}

} // namespace lxgl

#include "lxgl/FailureReport.h"

#include <dlfcn.h>

#include <string>

namespace lxgl {

namespace {
using tFailureHandler = void (*)(const char* what);

// The host executable may offer a handler under this name; a plug-in's host that offers
// none does not hear of it.
tFailureHandler findHostHandler()
{
    void* self = dlopen(nullptr, RTLD_LAZY | RTLD_NOLOAD);
    if (!self)
        return nullptr;
    void* symbol = dlsym(self, "lxglFailureHandler");
    dlclose(self);
    return reinterpret_cast<tFailureHandler>(symbol);
}
} // namespace

void reportRenderFailure(const GLFailure& failure)
{
    const tFailureHandler handler = findHostHandler();
    if (!handler)
        return;
    const std::string what = failure ? describe(failure) : "the context could not be made current";
    handler(what.c_str());
}

} // namespace lxgl

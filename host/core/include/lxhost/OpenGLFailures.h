#pragma once
// What the plug-ins' OpenGL layer tells the host of a render call that could not draw its
// frame (no context, no framebuffer, no shader functions, a read-back refused). The call
// still returns a frame, untreated or blank; the session takes the failure after each call
// and ends the render instead of writing that frame. The layer finds the handler in the
// executable by name (lxglFailureHandler, exported by lxhost).
#include <optional>
#include <string>

extern "C" __attribute__((visibility("default"))) void lxglFailureHandler(const char* what);

namespace lxhost {

// The first failure told since the last take (the call that failed and its error code),
// or nothing; the record is empty again afterwards.
std::optional<std::string> takeOpenGLFailure();

} // namespace lxhost

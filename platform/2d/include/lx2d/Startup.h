#pragma once
// Start-up and shut-down of the drawing layer. Both are cheap and counted, so a caller may bracket every render
// call with them; the layer keeps nothing that needs tearing down between calls.
#include <cstdint>

#include <lx2d/Status.h>

namespace lx2d {

// Hands out a token for the matching shutdown. Fails with InvalidParameter for a null token pointer.
Status startup(std::uintptr_t* token);

// Ends the start-up that handed out this token. Unknown or repeated tokens are ignored.
void shutdown(std::uintptr_t token);

// Number of start-ups not yet shut down (for diagnostics and tests).
int startupCount();

} // namespace lx2d

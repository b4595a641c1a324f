#pragma once
// How the host's C heap treats memory given back to it while frames are rendered.

namespace lxhost {

// Call once, before any thread starts. The heap keeps what it has grown to (up to
// 128 MiB at its top) and grows in 64 MiB steps, and blocks up to 32 MiB come from the
// heap rather than mappings of their own.
void keepHeapForRendering();

} // namespace lxhost

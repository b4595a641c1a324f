#pragma once
#include "CommandOptions.h"

namespace lxhost::cli {

// `lxhost list`: a header line, then one tab-separated line per plug-in: deliverable,
// effect name and what the effect does; with -v also the developer name, the
// user-interface and render class GUIDs and the library's path. `--json` prints one JSON
// array of objects with all of these instead. A library that does not load as a plug-in
// is named in a warning on standard error and left out; the others are listed.
int runList(const CommandOptions& options);

} // namespace lxhost::cli

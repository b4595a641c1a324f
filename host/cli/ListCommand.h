#pragma once
#include "CommandOptions.h"

namespace lxhost::cli {

// `lxhost list`: one line per plug-in, tab-separated: deliverable, effect name, developer
// name, user-interface class GUID, render class GUID. A library that does not load as a
// plug-in is named in a warning on standard error and left out; the others are listed.
int runList(const CommandOptions& options);

} // namespace lxhost::cli

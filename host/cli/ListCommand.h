#pragma once
#include "CommandOptions.h"

namespace lxhost::cli {

// `lxhost list`: one line per plug-in, tab-separated: deliverable, effect name, developer
// name, user-interface class GUID, render class GUID. A library that does not load is
// reported on standard error and the command ends non-zero after listing the others.
int runList(const CommandOptions& options);

} // namespace lxhost::cli

#pragma once
#include "CommandOptions.h"

namespace lxhost::cli {

// `lxhost render PLUGIN ...`: builds the page, applies the --set values and renders the
// chosen frames (--frames A-B, default the whole clip) into PNG files (--output PATTERN),
// raw BGRA frames on standard output (--output -) or nowhere (timing only, said in a note).
int runRender(const CommandOptions& options);

} // namespace lxhost::cli

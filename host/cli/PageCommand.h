#pragma once
#include "CommandOptions.h"

namespace lxhost::cli {

// `lxhost page PLUGIN [--set KEY=VALUE]... [--json]`: builds the settings page on the
// input clip (bars unless --input says otherwise), applies the --set values and prints
// the page (see PagePrinter) on standard output.
int runPage(const CommandOptions& options);

} // namespace lxhost::cli

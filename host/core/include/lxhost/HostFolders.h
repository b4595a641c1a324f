#pragma once
// What lxhost finds beside its own executable, so that a build and an installation work
// wherever they lie: only where things lie relative to the executable is compiled in (in
// a build, bin/ beside plugins/; installed, bin/ beside lib/lumivex/plugins/), never a
// path of the build tree.
#include <string>

namespace lxhost {

// The folder of the running executable ("" when the system does not tell).
std::string executableFolder();

// The plug-in folder of the build or the installation this lxhost belongs to, or "".
std::string pluginFolderBesideExecutable();

// The project's font configuration beside the executable, or "".
std::string fontConfigBesideExecutable();

} // namespace lxhost

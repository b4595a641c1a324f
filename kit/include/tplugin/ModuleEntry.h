#pragma once
// The two functions every plug-in library exports, with C linkage, under these names.
#include "torvane/cPtr.h"
#include "tplugin/iModuleHost.h"

namespace tplugin {

inline constexpr const char* kModuleInitSymbol = "moduleInit";
inline constexpr const char* kModuleCleanUpSymbol = "moduleCleanUp";

// moduleInit: keeps the host's module text, writes its information lines and registers
// the plug-in's classes with the factory.
using tModuleInit = void (*)(torvane::cPtr<iModuleHost> host);
// moduleCleanUp: registrations stay until the library is unloaded.
using tModuleCleanUp = void (*)();

} // namespace tplugin

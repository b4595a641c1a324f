// A plug-in whose moduleInit registers nothing.
#include "TestPluginKit.h"

LXTEST_EXPORT void moduleInit(torvane::cPtr<tplugin::iModuleHost>) {}
LXTEST_EXPORT void moduleCleanUp() {}

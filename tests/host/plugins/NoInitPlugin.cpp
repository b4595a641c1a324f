// A library without moduleInit.
#include "TestPluginKit.h"

LXTEST_EXPORT void moduleCleanUp() {}

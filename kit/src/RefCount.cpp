/*
 * Defines the cRefCount destructor out of line, with default behaviour.
 */
#include "torvane/cRefCount.h"

namespace torvane {
cRefCount::~cRefCount() = default;
}

#pragma once
// The kit's counted pointer under the host's namespace.
#include "torvane/cPtr.h"

namespace lxhost {
using torvane::cPtr;
}

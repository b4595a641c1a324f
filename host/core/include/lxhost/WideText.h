#pragma once
// The host speaks UTF-8 on the command line, in files and on terminals; the kit's
// conversions serve it (invalid sequences become U+FFFD).
#include "torvane/Utf8.h"

namespace lxhost {
using torvane::fromUtf8;
using torvane::toUtf8;
} // namespace lxhost

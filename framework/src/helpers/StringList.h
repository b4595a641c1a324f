#pragma once
// Ordered list of wide strings: line pieces, font families, clip names, menu items.
#include <string>
#include <vector>

namespace allplugins {
using StringList = std::vector<std::wstring>;
}

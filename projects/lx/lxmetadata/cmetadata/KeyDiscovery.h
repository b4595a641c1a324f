#pragma once
// The clip's metadata keys as the page offers them: the non-empty names of the "allKeys" list, in its order.
#include <string>

#include "helpers/StringList.h"

namespace allplugins {

struct DiscoveredKeys {
    // At most kMaxKeys names; count is every name of the list, also those past the table.
    static constexpr int kMaxKeys = 25;
    StringList names;
    int count = 0;
};

// Splits the list at ";" and keeps the first kMaxKeys non-empty names.
DiscoveredKeys discoverKeys(const std::wstring& allKeys);

} // namespace allplugins

#include "KeyDiscovery.h"

#include "helpers/TextFormat.h"

namespace allplugins {

DiscoveredKeys discoverKeys(const std::wstring& allKeys)
{
    // Counted by names, not separators: one key alone is one key, and a list ending in ";" has no empty key.
    DiscoveredKeys keys;
    splitLines(allKeys, keys.names, L";");
    keys.count = static_cast<int>(keys.names.size());
    if (keys.names.size() > static_cast<size_t>(DiscoveredKeys::kMaxKeys))
        keys.names.resize(DiscoveredKeys::kMaxKeys);
    return keys;
}

} // namespace allplugins

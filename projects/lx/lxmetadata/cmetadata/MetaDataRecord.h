#pragma once
// What the render entry reads from the clip's metadata for one frame and hands to the renderer: the values of the
// twenty keys the page named, and the clip's originator. A plain value: copies are deep.
#include <array>
#include <string>

#include "MetaDataKeys.h"

namespace allplugins {

struct MetaDataRecord {
    // fieldValues[n - 1] is the value of the key that "metadataField" + n names.
    std::array<std::wstring, metadata::kKeyFields> fieldValues{};
    std::wstring originator{};
};

} // namespace allplugins

#pragma once
// What the render entry reads from the clip's metadata for one frame and hands to the renderer: the values of the
// twenty keys the page named, and the clip's originator, each as far as a row can show it, and what the lamps
// found in the whole values. A plain value: copies are deep, and small whatever the clip holds.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "MetaDataKeys.h"

namespace allplugins {

// The most of a value a row shows: a metadata row draws 511 characters (the user text and the clip details, which
// come from elsewhere, 255).
inline constexpr std::size_t kShownValueCharacters = 511;

struct MetaDataRecord {
    // fieldValues[n - 1] is the value of the key that "metadataField" + n names.
    std::array<std::wstring, metadata::kKeyFields> fieldValues{};
    std::wstring originator{};
    // lampFound[n - 1]: whether lamp n's test held on the whole of the value its drop-down picks, for a lamp that
    // is on and looks at one of the values above; none for the others.
    std::array<std::optional<bool>, metadata::kLamps> lampFound{};
};

} // namespace allplugins

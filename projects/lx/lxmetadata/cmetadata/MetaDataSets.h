#pragma once
// The two metadata sets of a clip that the overlay reads: the user set (its "allKeys" and the chosen keys) and
// the set holding the clip's "Originator". Made once, at first use.
#include "torvane/cGuid.h"

namespace allplugins::metadata {

const torvane::cGuid& userMetadataSet();
const torvane::cGuid& originatorSet();

} // namespace allplugins::metadata

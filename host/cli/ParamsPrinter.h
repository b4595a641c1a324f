#pragma once
// `lxhost page PLUGIN --params`: the settings a user can give with --set (and the clip
// selectors --clip fills), one tab-separated row each after a header line: key, type,
// default, range or choices, caption. A radio group is one row, a choice of its members.
#include <ostream>

#include "lxhost/PageBuilder.h"
#include "lxhost/ParameterStore.h"

namespace lxhost::cli {

void printParams(const PageBuilder& page, const ParameterStore& parameters, std::ostream& out);

} // namespace lxhost::cli

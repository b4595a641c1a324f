#pragma once
// `lxhost page PLUGIN --params`: the settings a user can give with --set, the buttons
// --press presses and the clip selectors --clip fills, one tab-separated row each after a
// header line: key, type, default, range or choices, caption. Each member of a radio group
// is a row of its own (type radio, default true or false, its group and members in the
// range). Every default is written as --set takes it back. Keys the plug-in writes itself
// and no control edits follow, marked "written by the plug-in" in the range.
#include <ostream>

#include "lxhost/PageBuilder.h"
#include "lxhost/ParameterStore.h"

namespace lxhost::cli {

void printParams(const PageBuilder& page, const ParameterStore& parameters, std::ostream& out);

} // namespace lxhost::cli

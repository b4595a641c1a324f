#pragma once
// The font choice of the styled-text generators' pages: a menu of initial letters ("FontInitial") narrows the
// menu of installed families ("FontName", an index into the families of that initial, 0 being the prompt).
#include "helpers/StringList.h"
#include "torvane/cPtr.h"
#include "tplugin/Geometry.h"
#include "tplugin/iParameterSet.h"
#include "tplugin/iUiBuilder.h"

namespace allplugins {

// The items of the initial-letter menu: "?" (no initial chosen), then "A" to "Z".
StringList fontInitialItems();

// After a change of the initial: with "?" chosen the family choice is reset and nothing else happens; otherwise
// the choice is reset and, when a page builder is given, the family menu is made anew as the control named, at
// the place given, listing the families of that initial and showing the index chosen before.
void refillFontMenu(tplugin::iParameterSet& parameters, const torvane::cPtr<tplugin::iUiBuilder>& builder,
                    const std::wstring& control, const tplugin::cRect& place);

} // namespace allplugins

#pragma once
// The look buttons of the styled-text generators' pages, whose keys are the names of the built-in looks.
#include <string>

#include "BuiltInLooks.h"
#include "torvane/cPtr.h"
#include "tplugin/iParameterSet.h"

namespace allplugins {

// What a press of the key did.
enum class LookPress {
    None,    // the key is no look's
    Applied, // the look's values were written (fonts among them: the font menu wants refilling)
    Stored,  // Shift was held: the current values were taken into the look and kept in its hidden parameters
};

// A press of a look button: with Shift held it stores the current values into the look of that name and turns
// the store marker "updatePresets" off; otherwise it applies the look.
LookPress pressLookButton(BuiltInLooks& looks, torvane::cPtr<tplugin::iParameterSet>& parameters,
                          const std::wstring& key);

} // namespace allplugins

/*
 * Turns one press of a look button into a store or an apply, chosen by whether Shift is down at
 * that moment.
 */
#include "LookButtons.h"

#include "StyledTextKeys.h"

#include "lxos/KeyState.h"

namespace allplugins {

LookPress pressLookButton(BuiltInLooks& looks, torvane::cPtr<tplugin::iParameterSet>& parameters,
                          const std::wstring& key)
{
    if (!parameters)
        return LookPress::None;
    if (lxos::isKeyDown(lxos::eKey::Shift)) {
        if (!looks.storePresetByName(parameters, key))
            return LookPress::None;
        // Reached only once the store has succeeded; a failed one leaves the marker as it was.
        parameters->setBool(styledtext::kUpdatePresets, false);
        return LookPress::Stored;
    }
    return looks.applyPresetByName(parameters, key) ? LookPress::Applied : LookPress::None;
}

} // namespace allplugins

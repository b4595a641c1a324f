/*
 * Builds the two linked font menus, using a letter's position in kInitials both as the menu index
 * and as the way back from a stored index to the letter.
 */
#include "FontMenu.h"

#include <string>

#include "helpers/FontHelpers.h"
#include "logging/LXLog.h"

namespace allplugins {

namespace {
// Position is meaning here: 0 is "?", 1 is A and 26 is Z, so reordering would change what stored
// choices select.
constexpr const wchar_t* kInitials = L"?ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const wchar_t* kFontInitialKey = L"FontInitial";
constexpr const wchar_t* kFontNameKey = L"FontName";
} // namespace

StringList fontInitialItems()
{
    StringList items;
    for (const wchar_t* c = kInitials; *c; ++c)
        items.emplace_back(1, *c);
    return items;
}

void refillFontMenu(tplugin::iParameterSet& parameters, const torvane::cPtr<tplugin::iUiBuilder>& builder,
                    const std::wstring& control, const tplugin::cRect& place)
{
    logDebug(L"updateFontList");
    const int initial = parameters.getInt(kFontInitialKey);
    // Read before the reset below, which would otherwise lose the index the new menu is to show.
    const int chosen = parameters.getInt(kFontNameKey);
    const std::wstring initials = kInitials;
    // A stored index outside the menu counts as "?".
    if (initial <= 0 || initial >= static_cast<int>(initials.size())) {
        parameters.resetParameter(kFontNameKey);
        return;
    }
    StringList families;
    listFontFamilies(families, std::wstring(1, initials[static_cast<std::size_t>(initial)]));
    parameters.resetParameter(kFontNameKey);
    if (builder)
        builder->addMenu(control, kFontNameKey, place, families, chosen);
}

} // namespace allplugins

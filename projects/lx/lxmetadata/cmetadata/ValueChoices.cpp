#include "ValueChoices.h"

#include <algorithm>
#include <functional>

namespace allplugins {

std::optional<std::wstring> valueText(int index, const ValueTexts& texts)
{
    switch (index) {
    case 1: return texts.date;
    case 2: return texts.sourceFrame;
    case 3: return texts.destinationFrame;
    case 4: return texts.range;
    case kOriginatorItem: return texts.record ? texts.record->originator : std::wstring();
    default:
        if (index >= kFirstKeyItem && index <= kLastValueItem)
            return texts.record ? texts.record->fieldValues[static_cast<size_t>(index - kFirstKeyItem)]
                                : std::wstring();
        return std::nullopt;
    }
}

bool lampLit(const std::wstring& searched, const std::wstring& search, int test)
{
    if (test != 0)
        return searched == search;
    if (search.empty())
        return true;
    // Boyer-Moore reaches the first occurrence in time linear in the searched text; a plain find compares the
    // search text again at every place, so that "aaa...ab" in a value of a's costs their product.
    return std::search(searched.begin(), searched.end(), std::boyer_moore_searcher(search.begin(), search.end())) !=
           searched.end();
}

std::array<std::optional<LampTest>, metadata::kLamps> readLampTests(tplugin::iParameterSet& parameters)
{
    std::array<std::optional<LampTest>, metadata::kLamps> lamps;
    for (int n = 1; n <= metadata::kLamps; ++n)
        if (parameters.getBool(metadata::lampSwitchKey(n), false))
            lamps[static_cast<size_t>(n - 1)] = LampTest{
                .item = parameters.getInt(metadata::lampSlotKey(n)),
                .search = parameters.getString(metadata::lampSearchKey(n), L"not_found"),
                .test = parameters.getInt(metadata::lampTestKey(n))};
    return lamps;
}

bool isRecordItem(int item) { return item >= kOriginatorItem && item <= kLastValueItem; }

} // namespace allplugins

#include "ValueChoices.h"

#include <cstddef>
#include <vector>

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

namespace {

// Whether the search text occurs in the searched text, in one pass over it (Knuth, Morris and Pratt): a plain find
// compares the search text again from every place where its first character stands, so that a search text of
// a's and a b in a value of millions of a's costs their product on every frame.
bool contains(const std::wstring& searched, const std::wstring& search)
{
    if (search.empty())
        return true;
    // fallback[i]: the length of the longest proper prefix of search[0..i] that is also a suffix of it.
    std::vector<std::size_t> fallback(search.size(), 0);
    for (std::size_t i = 1, k = 0; i < search.size(); ++i) {
        while (k > 0 && search[i] != search[k])
            k = fallback[k - 1];
        if (search[i] == search[k])
            ++k;
        fallback[i] = k;
    }
    for (std::size_t i = 0, k = 0; i < searched.size(); ++i) {
        while (k > 0 && searched[i] != search[k])
            k = fallback[k - 1];
        if (searched[i] == search[k] && ++k == search.size())
            return true;
    }
    return false;
}

} // namespace

bool lampLit(const std::wstring& searched, const std::wstring& search, int test)
{
    return test == 0 ? contains(searched, search) : searched == search;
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

#include "ValueChoices.h"

namespace allplugins {

std::optional<std::wstring> valueText(int index, const ValueTexts& texts)
{
    switch (index) {
    case 1: return texts.date;
    case 2: return texts.sourceFrame;
    case 3: return texts.destinationFrame;
    case 4: return texts.range;
    case 5: return texts.record ? texts.record->originator : std::wstring();
    default:
        if (index >= kFirstKeyItem && index <= kLastValueItem)
            return texts.record ? texts.record->fieldValues[static_cast<size_t>(index - kFirstKeyItem)]
                                : std::wstring();
        return std::nullopt;
    }
}

bool lampLit(const std::wstring& searched, const std::wstring& search, int test)
{
    if (test == 0)
        return searched.find(search) != std::wstring::npos;
    return searched == search;
}

} // namespace allplugins

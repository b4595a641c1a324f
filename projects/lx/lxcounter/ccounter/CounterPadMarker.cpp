#include "CounterPadMarker.h"

#include "helpers/TextFormat.h"

namespace allplugins {

std::wstring cCounterPadMarker::labelText(int x, int y) const
{
    const bool boxShadow = label() == L"Box Shadow";
    wchar_t text[128];
    formatToBuffer(text, L"%ls:  x: %d\ty: %d", label().c_str(), boxShadow ? x - 50 : x, boxShadow ? y - 50 : y);
    return text;
}

} // namespace allplugins

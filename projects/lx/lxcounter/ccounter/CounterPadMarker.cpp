/*
 * Formats a pad's position, choosing the offset by the label's exact text.
 */
#include "CounterPadMarker.h"

namespace allplugins {

std::wstring cCounterPadMarker::labelText(int x, int y) const
{
    const bool boxShadow = label() == L"Box Shadow";
    // A box shadow pad at (60, 40) therefore reads 10 and -10.
    return positionText(boxShadow ? x - 50 : x, boxShadow ? y - 50 : y);
}

} // namespace allplugins

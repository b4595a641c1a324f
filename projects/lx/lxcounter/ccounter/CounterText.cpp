// The counter's display text: the user's text split at its "~", the counter value written in the chosen number
// format and padded, and the pieces joined again.
#include "CounterText.h"

#include <algorithm>

#include "CounterRenderer.h"
#include "CounterKeys.h"
#include "ParameterValues.h"
#include "helpers/StringList.h"
#include "helpers/TextFormat.h"

namespace allplugins {

std::wstring groupDigits(std::wstring digits, bool withDecimals)
{
    const long long n = static_cast<long long>(digits.size());
    std::wstring fraction;
    long long k = 3;
    if (withDecimals) {
        const std::size_t cut = digits.size() >= 2 ? digits.size() - 2 : 0;
        fraction = L"." + digits.substr(cut);
        digits.erase(cut);
        k = 5;
    }
    // Groups of three from the right, the first one without a separator in front.
    std::wstring grouped;
    long long p = n - k;
    for (; p >= 0; p -= 3)
        grouped = (p > 0 ? L"," : L"") + digits.substr(static_cast<std::size_t>(p), 3) + grouped;
    return digits.substr(0, static_cast<std::size_t>(p + 3)) + grouped + fraction;
}

std::wstring padLeft(std::wstring text, int width)
{
    if (width > 0 && static_cast<std::size_t>(width) > text.size())
        text.insert(0, static_cast<std::size_t>(width) - text.size(), L' ');
    return text;
}

std::wstring CounterRenderer::buildCounterText()
{
    tplugin::iParameterSet& parameters = *m_Parameters;
    // The spaces around the text make sure that both pieces around the "~" exist.
    const std::wstring text = L" " + parameters.getString(counter::kText, L"\u00a3~") + L" ";
    if (text.find(L'~') == std::wstring::npos)
        return L"error: no ~ in source string";
    StringList pieces;
    splitLines(text, pieces, L"~");
    const std::wstring prefix = pieces.empty() ? std::wstring() : pieces[0];
    const std::wstring suffix = pieces.size() < 2 ? std::wstring() : pieces[1];

    // The page allows values up to 1e15: 64 bits hold every one of them.
    const std::int64_t value = truncToInt64(parameters.getFloat(counter::kCounter, 0.0f));
    std::wstring number = std::to_wstring(value);
    if (parameters.getBool(counter::kThousands, false)) {
        if (value >= 1000)
            number = groupDigits(number, false);
    } else if (parameters.getBool(counter::kDecimalPoint, false)) {
        if (value >= 10)
            number = groupDigits(number, true);
    }
    // The page offers widths of 3 to 12; a wider one stored in a project or typed in (a billion would build a
    // text of a billion spaces) is held to the page's widest.
    number = padLeft(number, std::min(truncToInt(parameters.getFloat(counter::kPadNumbers, 6.0f)), kWidestPadding));
    return prefix + number + suffix;
}

} // namespace allplugins

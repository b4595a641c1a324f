#include "lxhost/FrameNumber.h"

namespace lxhost {

std::optional<int> decimalNumberIn(const std::string& text, int low, int high)
{
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Once past high, more digits keep it past: stopping here keeps the value from
        // overflowing however many digits follow.
        if (value > high)
            return std::nullopt;
    }
    if (value < low)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> frameNumber(const std::string& text) { return decimalNumberIn(text, 1, kLastFrameNumber); }

std::string frameNumberRange() { return "1 to " + std::to_string(kLastFrameNumber); }

} // namespace lxhost

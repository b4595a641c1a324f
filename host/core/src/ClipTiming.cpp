/*
 * Ties together a clip's nominal frame rate, its 1000/1001 flag and the time code of its first
 * frame. A rate is looked up by name, a start label is checked against that rate, and time codes
 * of later frames are counted from the start. The rate must therefore be set before setStart is
 * called.
 */
#include "lxhost/ClipTiming.h"

#include <algorithm>

#include "lxhost/HostError.h"
#include "lxhost/TimeCodeText.h"

namespace lxhost {

namespace {
struct RateName {
    const char* text;
    torvane::eFps fps;
    bool flag1001;
};
// Names are compared as exact text, so each accepted spelling needs a row of its own; "29.970"
// finds none.
const RateName kRates[] = {
    {"23.976", torvane::kFps24, true},     {"23.98", torvane::kFps24, true},      {"24000/1001", torvane::kFps24, true},
    {"24", torvane::kFps24, false},        {"25", torvane::kFps25, false},        {"29.97", torvane::kFps30, true},
    {"30000/1001", torvane::kFps30, true}, {"30", torvane::kFps30, false},        {"47.952", torvane::kFps48, true},
    {"48000/1001", torvane::kFps48, true}, {"48", torvane::kFps48, false},        {"50", torvane::kFps50, false},
    {"59.94", torvane::kFps60, true},      {"60000/1001", torvane::kFps60, true}, {"60", torvane::kFps60, false},
};
} // namespace

torvane::cTimeCode ClipTiming::sourceStart() const
{
    return torvane::cTimeCode(start[0], start[1], start[2], start[3], fps, dropFrame());
}

void ClipTiming::setStart(const std::string& text)
{
    const std::wstring wide(text.begin(), text.end());
    const auto label = parseTimeCodeText(wide, fps);
    const std::string rate = std::to_string(static_cast<int>(fps)) + (flag1001 ? "/1.001" : "");
    if (!label)
        throw HostError("expected HH:MM:SS:FF (hours to 23, frames below " + std::to_string(static_cast<int>(fps)) +
                        " at " + rate + " frames a second)");
    if (text.find(';') != std::string::npos && !dropFrame())
        throw HostError("';' marks drop-frame time code, which " + rate + " frames a second does not count");
    const int parts[4] = {std::stoi(text.substr(0, 2)), std::stoi(text.substr(3, 2)), std::stoi(text.substr(6, 2)),
                          std::stoi(text.substr(9, 2))};
    // Drop-frame counting skips the first labels of every minute but each tenth: such a
    // label names no frame.
    const int skipped = fps == torvane::kFps60 ? 4 : 2;
    // At 29.97 the label 00:01:00;00 is refused, while 00:10:00;00 passes because 10 % 10 is 0.
    if (dropFrame() && parts[1] % 10 != 0 && parts[2] == 0 && parts[3] < skipped)
        throw HostError("drop-frame time code skips " + text.substr(0, 8) +
                        (skipped == 4 ? ";00 to ;03" : ";00 and ;01") + ": no frame has that label");
    // The start is written after the last check, so a refused label leaves the earlier one in
    // place.
    std::copy(parts, parts + 4, start);
}

torvane::cTimeCode ClipTiming::destinationStart() const { return sourceStart(); }

// Frames are numbered from 1: frame 1 has the start label itself, hence the - 1.
torvane::cTimeCode ClipTiming::sourceTimeCodeOf(int frame) const { return sourceStart() + (frame - 1); }

torvane::cTimeCode ClipTiming::destinationTimeCodeOf(int frame) const { return destinationStart() + (frame - 1); }

double ClipTiming::framesPerSecond() const
{
    // With the flag, a nominal 30 gives 30 * 1000 / 1001, about 29.97.
    return flag1001 ? static_cast<double>(fps) * 1000.0 / 1001.0 : static_cast<double>(fps);
}

std::optional<ClipTiming> ClipTiming::parseRate(const std::string& text)
{
    for (const RateName& r : kRates) {
        if (text == r.text) {
            // Only the rate is filled in; the start keeps the value a new ClipTiming has.
            ClipTiming t;
            t.fps = r.fps;
            t.flag1001 = r.flag1001;
            return t;
        }
    }
    return std::nullopt;
}

std::string ClipTiming::knownRates() { return "23.976, 24, 25, 29.97, 30, 47.952, 48, 50, 59.94, 60"; }

} // namespace lxhost

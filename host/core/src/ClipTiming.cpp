#include "lxhost/ClipTiming.h"

namespace lxhost {

namespace {
struct RateName {
    const char* text;
    torvane::eFps fps;
    bool flag1001;
};
const RateName kRates[] = {
    {"23.976", torvane::kFps24, true}, {"23.98", torvane::kFps24, true}, {"24000/1001", torvane::kFps24, true},
    {"24", torvane::kFps24, false},    {"25", torvane::kFps25, false},   {"29.97", torvane::kFps30, true},
    {"30000/1001", torvane::kFps30, true}, {"30", torvane::kFps30, false}, {"47.952", torvane::kFps48, true},
    {"48000/1001", torvane::kFps48, true}, {"48", torvane::kFps48, false}, {"50", torvane::kFps50, false},
    {"59.94", torvane::kFps60, true},  {"60000/1001", torvane::kFps60, true}, {"60", torvane::kFps60, false},
};
} // namespace

torvane::cTimeCode ClipTiming::sourceStart() const
{
    return torvane::cTimeCode(startHours, 0, 0, 0, fps, dropFrame());
}

torvane::cTimeCode ClipTiming::destinationStart() const { return sourceStart(); }

torvane::cTimeCode ClipTiming::sourceTimeCodeOf(int frame) const { return sourceStart() + (frame - 1); }

torvane::cTimeCode ClipTiming::destinationTimeCodeOf(int frame) const { return destinationStart() + (frame - 1); }

double ClipTiming::framesPerSecond() const
{
    return flag1001 ? static_cast<double>(fps) * 1000.0 / 1001.0 : static_cast<double>(fps);
}

std::optional<ClipTiming> ClipTiming::parseRate(const std::string& text)
{
    for (const RateName& r : kRates) {
        if (text == r.text) {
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

#pragma once
// The flash's parameter keys besides its range (FrameRangeKeys.h): its page makes them,
// its render reads them.
#include "FrameRangeKeys.h"

namespace allplugins::flash {

using namespace framerange;

inline constexpr const wchar_t* kPlayFrames = L"playFrames"; // frames shown per cycle
inline constexpr const wchar_t* kSkipFrames = L"skipFrames"; // frames blanked per cycle

} // namespace allplugins::flash

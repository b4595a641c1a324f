#pragma once
// The stereo line interlace's parameter keys: its page makes them, its renderer reads them.
namespace allplugins::interlace3d {

inline constexpr const wchar_t* kOdd = L"odd";
inline constexpr const wchar_t* kEven = L"even";

} // namespace allplugins::interlace3d

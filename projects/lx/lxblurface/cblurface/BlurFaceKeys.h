#pragma once
// The face blur's parameter keys: its page makes them, its render and its overlay read them.
namespace allplugins::blurface {

inline constexpr const wchar_t* kShape = L"maskShape"; // 0 round, 1 square
inline constexpr const wchar_t* kSize = L"maskSize";
inline constexpr const wchar_t* kAspect = L"maskAspect";
inline constexpr const wchar_t* kSoftEdge = L"softEdge";
inline constexpr const wchar_t* kOpacity = L"masterFade";
// The blur strength radios: none, low, medium, high.
inline constexpr const wchar_t* kBlurKeys[4] = {L"blur0", L"blur1", L"blur2", L"blur3"};
// The security radios.
inline constexpr const wchar_t* kNormalSecurity = L"noSec";
inline constexpr const wchar_t* kHighSecurity = L"highSec";
inline constexpr const wchar_t* kMaxSecurity = L"maxSec";
// The centre pad; it owns the keys of its name with ".x", ".y" and ".toggle".
inline constexpr const wchar_t* kCentrePad = L"centre";
// The high-quality picture toggle; its name is its key.
inline constexpr const wchar_t* kHighQuality = L"Page1W_ToggleHQ";

} // namespace allplugins::blurface

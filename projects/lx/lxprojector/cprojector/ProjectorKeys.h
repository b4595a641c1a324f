#pragma once
// The projector's parameter keys: its page makes them, its render reads them.
namespace allplugins::projector {

inline constexpr const wchar_t* kLampMinimum = L"lampMin"; // lowest lamp brightness, percent
inline constexpr const wchar_t* kWeave = L"weave";         // the largest offset is weave / 20 pixels
// The two jitter cycles in frames: still for "...P" frames, then jittering for "...J".
inline constexpr const wchar_t* kStillX = L"xP";
inline constexpr const wchar_t* kJitterX = L"xJ";
inline constexpr const wchar_t* kStillY = L"yP";
inline constexpr const wchar_t* kJitterY = L"yJ";
// The gate region's top-left and bottom-right corners, picture pixels from the top-left.
inline constexpr const wchar_t* kTopLeftPad = L"Ipt1";
inline constexpr const wchar_t* kBottomRightPad = L"Ipt2";

} // namespace allplugins::projector

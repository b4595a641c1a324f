#pragma once
// The graduated filter's parameter keys: its page makes them, its looks write them, its
// renderer reads them.
namespace allplugins::gradfilter {

// The built-in look chosen in the menu (its index; the look's name is the index as text).
inline constexpr const wchar_t* kPreset = L"preset";
// Percent; the band colours and alphas are scaled by strength / 100.
inline constexpr const wchar_t* kStrength = L"strength";
// 0..7: how the bands are laid over the picture.
inline constexpr const wchar_t* kBlendMode = L"blendMode";

// The line handles; each owns the keys of its name with ".x", ".y" and ".toggle". Their y
// is in picture pixels from the centre, positive downward.
inline constexpr const wchar_t* kTopLine = L"topLine";
inline constexpr const wchar_t* kBottomLine = L"bottomLine";

// The colours at the top edge, the upper line, the lower line and the bottom edge, and
// their alphas (no control shows the alphas: the looks write them).
inline constexpr const wchar_t* kColours[4] = {L"color1", L"color2", L"color3", L"color4"};
inline constexpr const wchar_t* kAlphas[4] = {L"color1Alpha", L"color2Alpha", L"color3Alpha", L"color4Alpha"};

} // namespace allplugins::gradfilter

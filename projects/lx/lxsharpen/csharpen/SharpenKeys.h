#pragma once
// The sharpen's parameter keys: its page makes them, its render reads them.
namespace allplugins::sharpen {

// The source-type radios: interlaced (sharpened field by field) or progressive.
inline constexpr const wchar_t* kInterlaced = L"ProcessF";
inline constexpr const wchar_t* kProgressive = L"ProcessAll";
// The strength radios "1" (the mildest) to "7".
inline constexpr const wchar_t* kStrengthKeys[7] = {L"strengthA", L"strengthB", L"strengthC", L"strengthD",
                                                    L"strengthE", L"strengthF", L"strengthG"};
inline constexpr const wchar_t* kTrimBrightness = L"trimBright";
// The high-quality picture toggle (5 x 5 kernels); its name is its key.
inline constexpr const wchar_t* kHighQuality = L"Page1W_ToggleHQ";

} // namespace allplugins::sharpen

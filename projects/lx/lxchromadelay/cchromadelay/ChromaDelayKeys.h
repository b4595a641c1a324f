#pragma once
// The chroma delay's parameter keys: its page makes them, its render reads them.
namespace allplugins::chromadelay {

// Pixels the colour lies to the right of its brightness (negative: to the left).
inline constexpr const wchar_t* kDelay = L"ChromaDelay";
// The radio pair: "Y+C" keeps the colour (not read by the render), "Y" takes it out.
inline constexpr const wchar_t* kLumaAndChroma = L"YC";
inline constexpr const wchar_t* kLumaOnly = L"justY";

} // namespace allplugins::chromadelay

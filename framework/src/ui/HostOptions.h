#pragma once
// Host options: bool keys of the parameter set that tell the host how to run the effect
// rather than how to render it. The page base turns the first two on for every page; a
// page that wants otherwise, or the third, sets it after the base call.
namespace allplugins {

inline constexpr const wchar_t* kForceSingleRenderProcess = L"ForceSingleRenderProcess";
inline constexpr const wchar_t* kResultHasKey = L"ResultHasKey";
inline constexpr const wchar_t* kExtraWideUI = L"extraWideUI";

} // namespace allplugins

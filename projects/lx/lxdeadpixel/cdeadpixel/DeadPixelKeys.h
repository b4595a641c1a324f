#pragma once
// The dead-pixel repair's keys besides those of its pointers (DeadPixelPointers.h: each
// pointer's pad and enable toggle, and the grid toggles of each half).
namespace allplugins::deadpixel {

// The source format menu of the info page; the host keeps it and nothing reads it.
inline constexpr const wchar_t* kFormat = L"FormatSelector";

} // namespace allplugins::deadpixel

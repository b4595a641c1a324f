#pragma once
// The tube-gun's parameter keys: its page makes them, its buttons write them, its renderer
// reads them.
namespace allplugins::tubeguns {

// The channel pads; each owns the keys of its name with ".x", ".y" and ".toggle".
inline constexpr const wchar_t* kRedPad = L"red";
inline constexpr const wchar_t* kGreenPad = L"green";
inline constexpr const wchar_t* kBluePad = L"blue";

// Turns of the channels (turns of a full circle, -1 to 1) and scales of red and blue.
inline constexpr const wchar_t* kRotateRed = L"RotateR";
inline constexpr const wchar_t* kRotateGreen = L"RotateG";
inline constexpr const wchar_t* kRotateBlue = L"RotateB";
inline constexpr const wchar_t* kScaleRed = L"zoomR";
inline constexpr const wchar_t* kScaleBlue = L"zoomB";

// Buttons: the scale nudges and the resets (which act while Control is held).
inline constexpr const wchar_t* kRedScaleUp = L"R+";
inline constexpr const wchar_t* kRedScaleDown = L"R-";
inline constexpr const wchar_t* kBlueScaleUp = L"B+";
inline constexpr const wchar_t* kBlueScaleDown = L"B-";
inline constexpr const wchar_t* kResetAll = L"resetAll";
inline constexpr const wchar_t* kResetRed = L"RReset";
inline constexpr const wchar_t* kResetGreen = L"GReset";
inline constexpr const wchar_t* kResetBlue = L"BReset";
inline constexpr const wchar_t* kResetAllTurns = L"resetAllRot";
inline constexpr const wchar_t* kResetRedTurn = L"RResetRot";
inline constexpr const wchar_t* kResetGreenTurn = L"GResetRot";
inline constexpr const wchar_t* kResetBlueTurn = L"BResetRot";

} // namespace allplugins::tubeguns

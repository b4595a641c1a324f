#pragma once
// The time-code burn-in's parameter keys: its page makes them, its renderer reads them.
namespace allplugins::timecode {

// What is drawn.
inline constexpr const wchar_t* kShowDest = L"showDest";     // timeline caption and its progress line
inline constexpr const wchar_t* kShowSource = L"showSource"; // source caption
inline constexpr const wchar_t* kDetails = L"detail_toggle";
inline constexpr const wchar_t* kReel = L"reel_toggle";
inline constexpr const wchar_t* kStudio = L"textA_toggle";
inline constexpr const wchar_t* kInvert = L"Invert";

// The timeline caption's form: the time code ("tc"), the frame number or feet and frames.
inline constexpr const wchar_t* kTimeCodeForm = L"tc";
inline constexpr const wchar_t* kFrames = L"Frames";
inline constexpr const wchar_t* kFeetFrames = L"FeetFrames";

// Texts typed by the user.
inline constexpr const wchar_t* kReelText = L"reel";
inline constexpr const wchar_t* kStudioText = L"textA";

// Sizes S, M and L of each element; every size that is on is drawn.
inline constexpr const wchar_t* kReelSmall = L"textRS";
inline constexpr const wchar_t* kReelMedium = L"textRM";
inline constexpr const wchar_t* kReelLarge = L"textRL";
inline constexpr const wchar_t* kStudioSmall = L"textS";
inline constexpr const wchar_t* kStudioMedium = L"textM";
inline constexpr const wchar_t* kStudioLarge = L"textL";
inline constexpr const wchar_t* kDetailsSmall = L"textDS";
inline constexpr const wchar_t* kDetailsMedium = L"textDM";
inline constexpr const wchar_t* kDetailsLarge = L"textDL";

inline constexpr const wchar_t* kDisparity = L"disparity";       // right-eye offset basis, pixels
inline constexpr const wchar_t* kHeight = L"Height";             // text size basis
inline constexpr const wchar_t* kTransparency = L"Transparency"; // caption box opacity, percent
inline constexpr const wchar_t* kLogo = L"redLogo";              // 0 none, 1 to 4 a picture
inline constexpr const wchar_t* kLogoSize = L"logoSize";
inline constexpr const wchar_t* kStudioColour = L"sTextColor";
inline constexpr const wchar_t* kStudioAlpha = L"sTextAlpha";

// Position pads (keys name.x and name.y, picture pixels of the input).
inline constexpr const wchar_t* kReelPad = L"reelname";
inline constexpr const wchar_t* kStudioPad = L"studioname";
inline constexpr const wchar_t* kTimeCodePad = L"timecode";
inline constexpr const wchar_t* kLogoPad = L"logo";
inline constexpr const wchar_t* kDetailsPad = L"details";

// Host property: the eye being rendered.
inline constexpr const wchar_t* kEyeState = L"processEyeState";

} // namespace allplugins::timecode

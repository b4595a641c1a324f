#pragma once
// The glass bevel's parameter keys: its page makes them, its corner coupling writes the
// pads', its renderer reads them.
namespace allplugins::glassbevel {

// The pads; each owns the keys of its name with ".x", ".y" and ".toggle" (picture pixels
// from the top-left corner). The bevel width is topRight.x - innerWid.x.
inline constexpr const wchar_t* kBottomLeftPad = L"bottomLeft";
inline constexpr const wchar_t* kTopRightPad = L"topRight";
inline constexpr const wchar_t* kInnerEdgePad = L"innerWid";

// Texture shifts of the strips in hundredths of the picture: squash moves the picture at
// the inner edge across the strip, bend (in two-hundredths) moves it across and along,
// slice moves the whole strip's picture.
inline constexpr const wchar_t* kSquash = L"Rfrct";        // 0..20
inline constexpr const wchar_t* kSlice = L"sli";           // -5..5
inline constexpr const wchar_t* kBend = L"trm";            // -1..1
inline constexpr const wchar_t* kHighlight = L"secondary"; // the highlight pass on or off
inline constexpr const wchar_t* kHighlightBrightness = L"hlight";
inline constexpr const wchar_t* kBevelBrightness = L"drk";
inline constexpr const wchar_t* kTint = L"tint";

// The double-image radio group: modes 1 to 3 choose the blending of the second image,
// "extra" (single) leaves all three off.
inline constexpr const wchar_t* kDoubleImageMode1 = L"dblImageMode1";
inline constexpr const wchar_t* kDoubleImageMode2 = L"dblImageMode2";
inline constexpr const wchar_t* kDoubleImageMode3 = L"dblImageMode3";
inline constexpr const wchar_t* kSingleImage = L"extra";

// No control: reads the corners a tenth of a frame late and logs every drawn frame.
inline constexpr const wchar_t* kTest = L"test";

} // namespace allplugins::glassbevel

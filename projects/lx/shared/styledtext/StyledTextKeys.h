#pragma once
// The style keys the styled-text engine reads: the counter's and the timer's pages make them from their tables
// with these texts, so both plug-ins store their looks under the same names. Keys one plug-in alone reads live in
// its own keys header.
namespace allplugins::styledtext {

// Host property: "right" when the host renders the right eye of a stereo pair.
inline constexpr const wchar_t* kEyeState = L"processEyeState";
inline constexpr const wchar_t* kDisparity = L"disparity";
inline constexpr const wchar_t* kSpread = L"spread";

// Font and layout.
inline constexpr const wchar_t* kFontInitial = L"FontInitial"; // index into "?", "A" to "Z"
inline constexpr const wchar_t* kFontName = L"FontName";       // index into the families of that initial
inline constexpr const wchar_t* kFontStyle = L"fontStyle";
inline constexpr const wchar_t* kFontHeight = L"FontHeight"; // lines of a 576-line picture
inline constexpr const wchar_t* kMonospace = L"Monospace";
inline constexpr const wchar_t* kNumberSpacing = L"numCharSpacing";
inline constexpr const wchar_t* kCharSpacing = L"charSpacing";
inline constexpr const wchar_t* kSpaceSpacing = L"spacSpacing";
inline constexpr const wchar_t* kDotSpacing = L"dotSpacing";
inline constexpr const wchar_t* kTextPositionX = L"TextPosition.x";
inline constexpr const wchar_t* kTextPositionY = L"TextPosition.y";
inline constexpr const wchar_t* kTextShadowX = L"TextShadow.x";
inline constexpr const wchar_t* kTextShadowY = L"TextShadow.y";

// Smoothing: "quality" draws straight onto the picture, "best" (the page's "good") through smoothing layers.
inline constexpr const wchar_t* kQuality = L"quality";
inline constexpr const wchar_t* kBest = L"best";
inline constexpr const wchar_t* kFilterType = L"filterType";
inline constexpr const wchar_t* kShadowType = L"shadType";
inline constexpr const wchar_t* kConvolutionOn1 = L"convOn1";
inline constexpr const wchar_t* kConvolutionOn2 = L"convOn2";
inline constexpr const wchar_t* kConvolutionOn3 = L"convOn3";
inline constexpr const wchar_t* kConvolutionOn4 = L"convOn4";

// Face, outline, glow and shadow of the text.
inline constexpr const wchar_t* kFaceOn = L"tFaceON";
inline constexpr const wchar_t* kTextColour = L"TextColor";
inline constexpr const wchar_t* kTextAlpha = L"TextAlpha";
inline constexpr const wchar_t* kOutlineOn = L"tOutlineON";
inline constexpr const wchar_t* kOutlineColour = L"BorderColor";
inline constexpr const wchar_t* kOutlineAlpha = L"BorderAlpha";
inline constexpr const wchar_t* kOutlineWidth = L"BorderWidth";
inline constexpr const wchar_t* kGlowColour = L"GlowColor";
inline constexpr const wchar_t* kGlowAlpha = L"GlowAlpha";
inline constexpr const wchar_t* kGlowWidth = L"BorderGlow";
inline constexpr const wchar_t* kShadowOn = L"tShadowON";
inline constexpr const wchar_t* kShadowColour = L"ShadowColor";
inline constexpr const wchar_t* kShadowAlpha = L"TextShadowAlpha";

// The box behind the text.
inline constexpr const wchar_t* kBoxOn = L"tBoxON";
inline constexpr const wchar_t* kBoxShadowOn = L"tBoxShadowON";
inline constexpr const wchar_t* kBoxLineScale = L"tBoxLineScale"; // on: the line width follows the font height
inline constexpr const wchar_t* kBoxLineWidth = L"boxLineW";
inline constexpr const wchar_t* kBoxRadius = L"radius";
inline constexpr const wchar_t* kBoxShadowType = L"boxShadType";
inline constexpr const wchar_t* kBoxColour1 = L"BoxColor1";
inline constexpr const wchar_t* kBoxAlpha1 = L"BoxAlpha1";
inline constexpr const wchar_t* kBoxColour2 = L"BoxColor2";
inline constexpr const wchar_t* kBoxAlpha2 = L"BoxAlpha2";
inline constexpr const wchar_t* kBoxColour3 = L"BoxColor3";
inline constexpr const wchar_t* kBoxAlpha3 = L"BoxAlpha3";
inline constexpr const wchar_t* kBoxShadowColour = L"BoxShadowColor";
inline constexpr const wchar_t* kBoxShadowAlpha = L"BoxShadowAlpha";
inline constexpr const wchar_t* kBoxShadowX = L"BoxShadow.x";
inline constexpr const wchar_t* kBoxShadowY = L"BoxShadow.y";
inline constexpr const wchar_t* kBoxTrimX = L"BoxTrimX";
inline constexpr const wchar_t* kBoxTrimY = L"BoxTrimY";
inline constexpr const wchar_t* kBoxMoveX = L"BoxMoveX";
inline constexpr const wchar_t* kBoxMoveY = L"BoxMoveY";
inline constexpr const wchar_t* kBoxGradientStyle1 = L"gradStyle1";
inline constexpr const wchar_t* kBoxGradientStyle2 = L"gradStyle2";
inline constexpr const wchar_t* kBoxGradientStyle3 = L"gradStyle3";

// The tabs both pages share: each shows its page of the settings (the group of the home tab, "master").
inline constexpr const wchar_t* kTabHome = L"master";
inline constexpr const wchar_t* kTabFace = L"face";
inline constexpr const wchar_t* kTabOutline = L"outline";
inline constexpr const wchar_t* kTabShadow = L"shadow";
inline constexpr const wchar_t* kTabBox = L"box";
inline constexpr const wchar_t* kTabBoxBorder = L"BoxLine";
inline constexpr const wchar_t* kTabBoxShadow = L"boxShad";
inline constexpr const wchar_t* kTabStereo = L"C+";

// The look buttons: a page write that marks the stored looks as needing an update.
inline constexpr const wchar_t* kUpdatePresets = L"updatePresets";

} // namespace allplugins::styledtext

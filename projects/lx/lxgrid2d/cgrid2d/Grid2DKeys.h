#pragma once
// The 3-D grid's parameter keys: its page makes them, its render reads them.
namespace allplugins::grid2d {

// The grid: cells across the width and the height, its lines' width (pixels), colour,
// opacity (0 to 255) and type (kLineTypeItems).
inline constexpr const wchar_t* kGapX = L"GapX";
inline constexpr const wchar_t* kGapY = L"GapY";
inline constexpr const wchar_t* kLineWidth = L"LineWidth";
inline constexpr const wchar_t* kLineColour = L"lineColor";
inline constexpr const wchar_t* kLineAlpha = L"lineAlpha";
inline constexpr const wchar_t* kLineType = L"lineType";
inline constexpr int kLineHard = 0;
inline constexpr int kLineSoft = 1;
inline constexpr int kDottedSoft = 2;
inline constexpr int kDottedHard = 3;
// Stored with the project; the picture does not depend on it.
inline constexpr const wchar_t* kBypass = L"bypass";

// The scene's rotations in degrees, about the y, the x and the z axis, and the depth step
// between the picture planes.
inline constexpr const wchar_t* kRotateX = L"rotX";
inline constexpr const wchar_t* kRotateY = L"rotY";
inline constexpr const wchar_t* kRotateZ = L"rotZ";
inline constexpr const wchar_t* kSpacingZ = L"spacingZ";
// The camera: field of view in degrees, distance (its negation is the camera's z), an
// overall scale, and the points it looks at and stands at, picture pixels from the
// top-left corner.
inline constexpr const wchar_t* kFieldOfView = L"fov";
inline constexpr const wchar_t* kEyeZ = L"eyeZ";
inline constexpr const wchar_t* kZoomAll = L"zoomAll";
inline constexpr const wchar_t* kLookAtPad = L"lookAt";
inline constexpr const wchar_t* kEyePad = L"eye";

// The picture planes' clip selectors, in texture slot order (slot n for the n-th).
inline constexpr const wchar_t* kClipKeys[4] = {L"Clip1", L"Key1", L"Clip2", L"Key2"};

// Keys no page control makes: the output's clear alpha (0 to 255) and 16-bit samples.
inline constexpr const wchar_t* kBackAlpha = L"BackAlpha";
inline constexpr const wchar_t* kSixteenBit = L"64BitColor";

// The grid slider's range; the render holds stored values within it too, since a cell
// count far above it would draw lines without end.
inline constexpr float kGapMinimum = 2.0f;
inline constexpr float kGapMaximum = 2000.0f;

} // namespace allplugins::grid2d

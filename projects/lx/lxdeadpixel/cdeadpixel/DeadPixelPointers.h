#pragma once
// The eight pointers of the dead-pixel repair and the 5 x 3 grid of further pixels each
// half of them can fill. Shared by the page, which builds them, and the render, which
// reads their keys.
#include <string>

#include "torvane/cColour.h"

namespace allplugins {

enum class GridSet { Left, Right };

struct DeadPixelPointer {
    const wchar_t* name;      // the XY pad's name and the first part of its keys
    const wchar_t* enableKey; // "onA" .. "onH"
    float column;             // the pad's place on the page grid
    float row;
    float defaultX; // frame pixels
    float defaultY;
    torvane::cColour colour; // marker
    torvane::cColour edgeColour;
    const wchar_t* swatchBox;
    torvane::cColour swatchColour;
    GridSet gridSet; // pointers A to D use the left toggles, E to H the right ones
};

// Swatch colours the host kit does not name.
inline constexpr torvane::cColour kSwatchYellow{1.0f, 1.0f, 0.0f};
inline constexpr torvane::cColour kSwatchCyan{0.0f, 1.0f, 1.0f};
inline constexpr torvane::cColour kSwatchPink{1.0f, 0.6f, 0.8f};

inline constexpr int kDeadPixelPointerCount = 8;

// Pointers A to H, in the order they are built and repaired.
extern const DeadPixelPointer kDeadPixelPointers[kDeadPixelPointerCount];

// The pads' slider range: positions are kept inside it before they become pixels.
inline constexpr float kPointerMin = -8000.0f;
inline constexpr float kPointerMax = 8000.0f;

// Grid position n (1..15, row by row; 8 is the marked pixel itself): column offset
// ((n - 1) mod 5) - 2 and row offset ((n - 1) div 5) - 1.
inline constexpr int kGridPositions = 15;
inline constexpr int kGridCentre = 8;
inline int gridOffsetX(int n) { return (n - 1) % 5 - 2; }
inline int gridOffsetY(int n) { return (n - 1) / 5 - 1; }
// "LP<n>" for the left set, "RP<n>" for the right one.
std::wstring gridToggleKey(GridSet set, int n);

} // namespace allplugins

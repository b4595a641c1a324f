#pragma once
// Where the strip stretch puts the frame: the picture cut into 20 vertical strips of equal
// width, whose edges are pushed outwards by amounts that grow geometrically towards the
// picture sides, so that the sides take the change of aspect while one strip, the protected
// strip, keeps its width and its place. The whole drawing is then shifted by the trim and
// squeezed about the frame centre.
//
// A plug-in describes what differs in a StripStretchVariant (its growth, its keys, its
// protect buttons); readStripLayout turns a frame's parameters into the layout and
// stripEdges into the 21 strip edges. Everything is recomputed from the parameters of each
// frame; nothing is kept.
#include <array>
#include <vector>

#include "tplugin/iParameterSet.h"

namespace allplugins {

inline constexpr int kStripCount = 20;
// Indices of the growth table; every protected strip from 4 to 14 keeps within it.
inline constexpr int kGrowthSteps = 16;
// The strip protected when no button is set.
inline constexpr int kDefaultProtectedStrip = 9;

// A protect button and the strip it protects, 4 to 14 (the growth table covers no other).
struct ProtectButton {
    const wchar_t* key = nullptr;
    int strip = kDefaultProtectedStrip;
};

struct StripStretchVariant {
    // Growth table T[j] = (growthBase^j - 1) x scale, the scale being a fixed number or, with a
    // scale key, the key's percentage.
    double growthBase = 1.5;
    double fixedGrowthScale = 0.5;
    const wchar_t* growthScaleKey = nullptr;
    // Amounts: left = leftSign x left key / 5, right = right key / 5.
    const wchar_t* leftAmountKey = nullptr;
    float leftSign = 1.0f;
    const wchar_t* rightAmountKey = nullptr;
    const wchar_t* trimKey = nullptr;
    // In the order they are examined: a set button replaces the strip chosen so far, so the
    // last set one wins.
    std::vector<ProtectButton> protectButtons;
};

struct StripLayout {
    std::array<float, kGrowthSteps> growth{};
    int protectedStrip = kDefaultProtectedStrip;
    float leftAmount = 0.0f;
    float rightAmount = 0.0f;
    float trim = 0.0f;     // pixels, applied before the squeeze
    float squeeze = 0.75f; // horizontal scale about the frame centre
};

// The growth table of a base and a scale, each entry worked in double and kept as float.
std::array<float, kGrowthSteps> growthTable(double base, double scale);

// A frame's layout from its parameters; a key without a value takes the draw's fallback
// (0 for amounts, trim and the scale percentage, 0.75 for the squeeze, false for buttons).
StripLayout readStripLayout(tplugin::iParameterSet& parameters, const StripStretchVariant& variant);

// The 21 strip edges in pixels from the left picture edge, before trim and squeeze: edge k
// starts at width x k/20; edges up to the protected strip's left move left by the left
// amount times T[p - k], the others right by the right amount times T[k - p - 1].
std::array<float, kStripCount + 1> stripEdges(const StripLayout& layout, float width);

} // namespace allplugins

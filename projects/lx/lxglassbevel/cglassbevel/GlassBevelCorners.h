#pragma once
// How the glass bevel's handles follow one another. The pane is kept by two corner pads
// and the inner-edge pad; when one corner moves, the other corner and the inner handle
// are written so that the pane moves as a whole (move mode, F9 or X held) or is resized
// until it would become narrower than three bevel widths, from where the corner pushes
// the other one along (resize mode).
#include <string>

#include "torvane/cPtr.h"
#include "tplugin/iParameterSet.h"

namespace allplugins::glassbevel {

// The pane's size as last measured: width and height from the bottom-left to the top-right
// corner (the height is negative while the top-right corner lies above the other), and the
// bevel width, from the inner handle to the right edge.
struct PaneSize {
    float width = 0.0f;
    float height = 0.0f;
    float bevel = 0.0f;
};

PaneSize measurePane(tplugin::iParameterSet& parameters);

// The writes that follow a change of `key` (any key; only the corners' X and Y move
// anything) with the pane's size as measured before the change.
void followCorner(tplugin::iParameterSet& parameters, const std::wstring& key, const PaneSize& pane, bool moveWhole);

} // namespace allplugins::glassbevel

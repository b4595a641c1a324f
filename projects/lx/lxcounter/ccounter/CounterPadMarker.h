#pragma once
// The counter's pad marker: the styled-text pads' marker whose label gives the pad's position, the box shadow's
// less 50 on both axes.
#include <string>

#include "PadLabelMarker.h"

namespace allplugins {

class cCounterPadMarker : public PadLabelMarker {
public:
    // Labels start at (20, 10) on the overlay.
    explicit cCounterPadMarker(std::wstring label) : PadLabelMarker(std::move(label), 20.0f, 10.0f) {}

    // "<label>:  x: <x>\ty: <y>".
    std::wstring labelText(int x, int y) const override;
};

} // namespace allplugins

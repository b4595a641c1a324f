#pragma once
// The timer's pad marker: a target on the monitor, and while the pad is selected its label; the text pad's label
// also gives its position.
#include <string>

#include "PadLabelMarker.h"
#include "ui/XYMarkers.h"

namespace allplugins {

class cTimerPadMarker : public PadLabelMarker {
public:
    // Labels start at (20, 10) on the overlay.
    explicit cTimerPadMarker(std::wstring label) : PadLabelMarker(std::move(label), 20.0f, 10.0f) {}

    void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected) override
    {
        targetMarker(overlay, x, y, selected);
    }
    // The shadows' labels alone; "<label>:  x: <x>\ty: <y>" for the text.
    std::wstring labelText(int x, int y) const override
    {
        return label() == L"Text Shadow" || label() == L"Box Shadow" ? label() : positionText(x, y);
    }
};

} // namespace allplugins

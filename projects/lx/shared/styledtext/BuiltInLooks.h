#pragma once
// The ten ready-made looks of the counter and the timer, "demoA" to "demoH", "demoJ" and "demoK" (no "I"): each
// sets the whole styling of the text in one step (font, spacing, face, outline and glow, shadow, box, drawing
// mode) and leaves every key it does not hold as it was. The settings page owns one bank for its lifetime,
// applies a look when its button is pressed and stores the current values into it with Shift held.
#include "presets/BasePresets.h"

namespace allplugins {

class BuiltInLooks : public BasePresets {
public:
    // Registers the ten looks in order and fills them.
    BuiltInLooks();

    void fill() override;
};

} // namespace allplugins

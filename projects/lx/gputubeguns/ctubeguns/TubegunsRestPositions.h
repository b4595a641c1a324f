#pragma once
// Where each channel's pad lies when its channel is not displaced (picture pixels from the
// centre): red 25 pixels left of the centre, green 30 above it, blue 25 right of it. The
// renderer measures offsets from here; the reset buttons return the pads here.

namespace allplugins {

constexpr float kRedRestX = -25.0f;
constexpr float kRedRestY = 0.0f;
constexpr float kGreenRestX = 0.0f;
constexpr float kGreenRestY = -30.0f;
constexpr float kBlueRestX = 25.0f;
constexpr float kBlueRestY = 0.0f;

} // namespace allplugins

#include "ViewfinderLayout.h"

#include <algorithm>

#include "helpers/NumberConversions.h"

namespace allplugins {

ViewfinderLayout ViewfinderLayout::of(float width, float height, int frame, float opacity, float thickness,
                                      float spread, float length)
{
    ViewfinderLayout layout;
    layout.width = width;
    layout.height = height;
    layout.frame = frame;
    // Multiplied in float: 100 percent then gives 255, where double arithmetic stops at 254. A stored value
    // beyond the slider is held to a byte rather than wrapped round to a faint one.
    layout.alpha = alphaByte(opacity * 2.55f);
    layout.spread = spread;
    layout.centreX = width * 0.5f;
    layout.centreY = height * 0.5f;
    layout.offsetX = static_cast<float>(static_cast<double>(layout.centreX * spread) * 0.1);
    layout.offsetY = static_cast<float>(static_cast<double>(layout.centreY * spread) * 0.1);
    // The length counts lines of a 576-line picture, scaled with the width.
    layout.armLength = ((((width * (length * (576.0f / height))) / 500.0f) / 250.0f) * width) * 0.25f;
    layout.halfThickness = ((width / 30.0f) * thickness) / 30.0f;
    layout.unit = width / 25.0f;
    layout.fontSize = width / 30.0f;
    return layout;
}

int ViewfinderLayout::pixel(double value)
{
    constexpr double kFar = 1 << 24;
    return truncToInt(std::clamp(value, -kFar, kFar)); // not a number stays one, and truncToInt makes it 0
}

} // namespace allplugins

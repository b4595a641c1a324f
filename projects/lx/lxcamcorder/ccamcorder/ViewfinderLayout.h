#pragma once
// Where the viewfinder's marks lie on a frame, worked out once a frame from its size and the bracket settings.
// The arithmetic follows the viewfinder's own order of float and double steps, so that the marks land on the
// same pixels at every size.
#include <cstdint>

namespace allplugins {

struct ViewfinderLayout {
    float width = 0.0f, height = 0.0f; // of the output frame, in pixels
    int frame = 0;                     // the frame being drawn: the blinking marks follow it
    std::uint8_t alpha = 0;            // of everything drawn
    float spread = 0.0f;
    float centreX = 0.0f, centreY = 0.0f;
    float offsetX = 0.0f, offsetY = 0.0f; // of the brackets from the centre
    float armLength = 0.0f;
    float halfThickness = 0.0f;
    float unit = 0.0f;     // the size of the REC marks: a 25th of the width
    float fontSize = 0.0f; // pixels

    // opacity is in percent; thickness, spread and length are the page's "width", "spread" and "lg".
    static ViewfinderLayout of(float width, float height, int frame, float opacity, float thickness, float spread,
                               float length);

    // A position or length in whole pixels, truncated, and held within 2^24 of the origin: stored settings far
    // beyond the page's sliders put a mark there, where no frame shows it, and sums of such values stay within
    // an int.
    static int pixel(double value);

    // The flat-battery and tape marks blink in steps of ten frames.
    int tenFrameStep() const { return frame / 10; }
};

} // namespace allplugins

#pragma once
// What the face blur reads from its parameters, and the region, scale, passes and ghost
// distance that follow from it. The page and the render share these values so that a
// frame rendered before the page has stored anything is hidden exactly as a freshly
// added effect would hide it: a privacy effect must never fall back to a sharp picture.
#include "torvane/cPtr.h"
#include "tplugin/iParameterSet.h"

namespace allplugins {

// Page defaults and slider ranges, also the render's fallbacks.
struct BlurFaceDefaults {
    static constexpr float kSize = 20.0f;
    static constexpr float kSizeMin = 0.0f;
    static constexpr float kSizeMax = 30.0f;
    static constexpr float kAspect = 2.0f;
    static constexpr float kAspectMin = -5.0f;
    static constexpr float kAspectMax = 5.0f;
    static constexpr float kSoftEdge = 25.0f;
    static constexpr float kSoftEdgeMin = 5.0f;
    static constexpr float kSoftEdgeMax = 50.0f;
    static constexpr float kFade = 100.0f;
    static constexpr float kFadeMin = 0.0f;
    static constexpr float kFadeMax = 100.0f;
    // The centre pad's slider range, in frame pixels.
    static constexpr float kCentreMin = -8000.0f;
    static constexpr float kCentreMax = 8000.0f;
};

struct BlurFaceSettings {
    float masterFade = BlurFaceDefaults::kFade; // percent
    float size = BlurFaceDefaults::kSize;
    float aspect = BlurFaceDefaults::kAspect;
    float softEdge = BlurFaceDefaults::kSoftEdge;
    int shape = 0;                              // 0 ellipse, 1 rectangle, anything else no shape
    bool blur[4] = {false, false, true, false}; // none, low, medium, high
    bool highSecurity = false;
    bool maxSecurity = false;
    bool highQuality = false;
    float centreX = 0.0f;
    float centreY = 0.0f;

    // Reads every key; a key the set does not hold, or holds as a value that is not a
    // number, reads as the page's default. The centre defaults to the given point (the
    // middle of the picture). Size and aspect are kept inside their sliders' ranges and
    // the centre inside its pad's, so a stray value cannot ask for a region of unbounded
    // size.
    static BlurFaceSettings read(tplugin::iParameterSet& parameters, float defaultCentreX, float defaultCentreY);

    // The opacity, masterFade / 100 (worked out in double precision).
    float fade() const { return static_cast<float>(masterFade / 100.0); }
    // Nothing is drawn below opacity 0.001 or below size 1.
    bool drawsNothing() const { return masterFade / 100.0 < 0.001 || size < 1.0f; }
};

// The region and its mask shape, in frame pixels.
struct BlurFaceGeometry {
    int halfWidth = 0;  // M = trunc((8 - aspect) x size)
    int halfHeight = 0; // N = trunc((aspect + 8) x size)
    int left = 0;       // trunc(centre.x) - M
    int top = 0;        // trunc(centre.y) - N
    float inner = 0.0f; // 1 - softEdge / 100, within 0..1: the part of the shape at full strength

    int width() const { return 2 * halfWidth; }
    int height() const { return 2 * halfHeight; }
    // The mask shape lies 3 pixels in from the left and right, 6 from the top and bottom.
    int shapeWidth() const { return 2 * halfWidth - 6; }
    int shapeHeight() const { return 2 * halfHeight - 12; }
    bool empty() const { return halfWidth <= 0 || halfHeight <= 0; }

    static BlurFaceGeometry of(const BlurFaceSettings& settings);
};

// Working scale of the blur: 0.5, 0.4 with high and 0.3 with maximum security, doubled in
// high quality.
float blurFaceWorkingScale(const BlurFaceSettings& settings);
// Blur passes (each one pass of two kernels): none gives 0; low, medium and high give 1,
// 2 and 4, plus one in high quality. With no strength chosen the medium count is
// used, the page's own default.
int blurFacePasses(const BlurFaceSettings& settings);
// High and maximum security add eight faint offset copies of the blurred region.
inline bool blurFaceDrawsGhosts(const BlurFaceSettings& settings)
{
    return settings.highSecurity || settings.maxSecurity;
}
// Distance r of the ghost copies: trunc(height / 576 x 4), then trunc(r x 1.5) at maximum
// security.
int blurFaceGhostDistance(const BlurFaceSettings& settings, float frameHeight);

} // namespace allplugins

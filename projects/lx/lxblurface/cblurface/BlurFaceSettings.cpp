/*
 * Turns stored parameters into the numbers the blur works with. read() gathers the settings and
 * bounds most of them, BlurFaceGeometry::of() derives whole-pixel sizes and positions, and the
 * remaining functions pick the working scale, pass count and ghost distance. They keep no state,
 * so equal settings give equal results wherever they are called.
 */
#include "BlurFaceSettings.h"

#include <algorithm>
#include <cmath>

#include "BlurFaceKeys.h"
#include "ui/XYControl.h"

namespace allplugins {

namespace {
// Must run before std::clamp, which lets a NaN through because its comparisons are all false.
// Infinity takes the fallback too, not the nearest limit.
float numberOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

float readFloat(tplugin::iParameterSet& parameters, const std::wstring& key, float fallback)
{
    return numberOr(parameters.getFloat(key, fallback), fallback);
}
} // namespace

BlurFaceSettings BlurFaceSettings::read(tplugin::iParameterSet& parameters, float defaultCentreX, float defaultCentreY)
{
    using D = BlurFaceDefaults;
    using namespace blurface;
    BlurFaceSettings s;
    s.masterFade = readFloat(parameters, kOpacity, D::kFade);
    s.size = std::clamp(readFloat(parameters, kSize, D::kSize), D::kSizeMin, D::kSizeMax);
    s.aspect = std::clamp(readFloat(parameters, kAspect, D::kAspect), D::kAspectMin, D::kAspectMax);
    // Not limited here; of() holds the share derived from it to 0..1.
    s.softEdge = readFloat(parameters, kSoftEdge, D::kSoftEdge);
    s.shape = parameters.getInt(kShape);
    s.blur[0] = parameters.getBool(kBlurKeys[0], false);
    s.blur[1] = parameters.getBool(kBlurKeys[1], false);
    s.blur[2] = parameters.getBool(kBlurKeys[2], true);
    s.blur[3] = parameters.getBool(kBlurKeys[3], false);
    s.highSecurity = parameters.getBool(kHighSecurity, false);
    s.maxSecurity = parameters.getBool(kMaxSecurity, false);
    s.highQuality = parameters.getBool(kHighQuality, false);
    s.centreX = std::clamp(readFloat(parameters, xyPadXKey(kCentrePad), defaultCentreX), D::kCentreMin, D::kCentreMax);
    s.centreY = std::clamp(readFloat(parameters, xyPadYKey(kCentrePad), defaultCentreY), D::kCentreMin, D::kCentreMax);
    return s;
}

BlurFaceGeometry BlurFaceGeometry::of(const BlurFaceSettings& settings)
{
    BlurFaceGeometry g;
    // The defaults, aspect 2 and size 20, give half sizes 120 and 200. Aspect within -5..5 keeps
    // both factors between 3 and 13, so neither side turns negative.
    g.halfWidth = static_cast<int>((8.0f - settings.aspect) * settings.size);
    g.halfHeight = static_cast<int>((settings.aspect + 8.0f) * settings.size);
    g.left = static_cast<int>(settings.centreX) - g.halfWidth;
    g.top = static_cast<int>(settings.centreY) - g.halfHeight;
    g.inner = std::clamp(1.0f - settings.softEdge / 100.0f, 0.0f, 1.0f);
    return g;
}

float blurFaceWorkingScale(const BlurFaceSettings& settings)
{
    // Maximum outranks high when both flags are set.
    const float scale = settings.maxSecurity ? 0.3f : (settings.highSecurity ? 0.4f : 0.5f);
    return settings.highQuality ? 2.0f * scale : scale;
}

int blurFacePasses(const BlurFaceSettings& settings)
{
    const int hq = settings.highQuality ? 1 : 0;
    // Tested from none, then strongest to weakest, so if several flags are set, none wins, then
    // the highest strength.
    if (settings.blur[0])
        return 0;
    if (settings.blur[3])
        return hq + 4;
    if (settings.blur[2])
        return hq + 2;
    if (settings.blur[1])
        return hq + 1;
    return hq + 2;
}

int blurFaceGhostDistance(const BlurFaceSettings& settings, float frameHeight)
{
    int r = static_cast<int>(frameHeight / 576.0f * 4.0f);
    // Truncated a second time: height 1080 gives 7.5, cut to 7, then 10.5, cut to 10.
    if (settings.maxSecurity)
        r = static_cast<int>(r * 1.5);
    return r;
}

} // namespace allplugins

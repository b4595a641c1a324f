#pragma once
// An off-screen 32-bit ARGB surface for CPU drawing at reduced (or raised) resolution:
// callers draw into getGraphics() in nominal coordinates, the bitmap holds the picture at
// nominal size x scale. An ImageEffect can run over its pixels, and the surface draws
// itself onto a target through a colour matrix that scales alpha by the opacity and,
// while greyscale is on (as it is for a new surface), turns the colours to grey.
#include <functional>
#include <memory>
#include <vector>

namespace tplugin {
class iResultRowFill;
} // namespace tplugin

namespace lx2d {
class Bitmap;
class Graphics;
} // namespace lx2d

namespace allplugins {

class ImageBandDrawing;
class ImageEffect;
struct TiledFrame;
struct SurfacePlacement;

// The most pixels one off-screen surface may hold: 64 MB at four bytes a pixel, twice the area of a 4K frame.
// Text layers scaled for a large font on a large frame would otherwise ask for gigabytes.
inline constexpr long long kMaxLayerPixels = 1LL << 24;

// The scale at which a surface of the nominal size keeps within kMaxLayerPixels and the drawing layer's largest
// bitmap side: `scale` itself when it fits, else the largest lower scale that does. A scale that is not a
// positive finite number gives 0 (an empty surface, which draws nothing).
float layerScaleWithinLimit(int width, int height, float scale);

class LXGraphics {
public:
    // The bitmap is trunc(width x scaleX) by trunc(height x scaleY) pixels, transparent black.
    // A surface with no pixels in either direction draws nothing and runs no effect.
    // With `pixels`, the bitmap lives in that memory, which the caller keeps from frame to frame (grown when too
    // small, given back when more than four times too large), so that a layer drawn every frame neither
    // allocates nor faults in fresh memory each time. The memory must outlive the surface.
    LXGraphics(int width, int height, float scaleX, float scaleY, std::vector<unsigned char>* pixels = nullptr);
    virtual ~LXGraphics();
    LXGraphics(const LXGraphics&) = delete;
    LXGraphics& operator=(const LXGraphics&) = delete;

    // A 2-D layer interpolation mode number; 6 (high-quality bilinear) for a new surface.
    void setInterpolationMode(int mode) { m_InterpolationMode = mode; }
    void setGreyscaleOpacity(bool greyscale, float opacity)
    {
        m_Greyscale = greyscale;
        m_Opacity = opacity;
    }

    lx2d::Graphics* getGraphics() { return m_Graphics.get(); }
    lx2d::Bitmap* getBitmap() { return m_Bitmap.get(); }

    // Runs the effect once over the whole bitmap, in place, on the calling thread.
    void applyEffect(ImageEffect& effect);
    // Runs the effects one after another over the whole bitmap, in place, as applyEffect would, pipelined on
    // the host's workers (runPassesPipelined: each reads at most `reach` rows above and below its own).
    void applyEffectsPipelined(const std::vector<ImageEffect*>& effects, int reach);
    // The same, then drawBackInBands(target, placements, rowFill), as one pipeline (runPassesPipelined with a
    // leader and a follower): `drawnFirst`, when given, is a drawing onto this surface (made over getGraphics())
    // whose bands go first, each effect starting on rows as soon as the drawing has put them down; the drawing
    // back's bands start as soon as the rows of this surface they read have been through every effect. It all
    // runs on the workers the pipelined effects leave free, and gives the same pixels as the three one after the
    // other. A target whose transform turns gets the three one after the other. With `rowFill` and
    // `leavesTheRest` (for an effect whose drawing back is its last use of the output), the target's rows the
    // drawing back does not reach and nothing has filled are handed over (iResultRowFill::leaveOutputRows) by the
    // workers meanwhile.
    void drawApplyPipelinedAndDrawBack(ImageBandDrawing* drawnFirst, const std::vector<ImageEffect*>& effects,
                                       int reach, lx2d::Graphics& target,
                                       const std::vector<SurfacePlacement>& placements,
                                       tplugin::iResultRowFill* rowFill = nullptr, bool leavesTheRest = false);

    // Softens the surface once with a 3 x 3 box blur (all ones, divisor 9), in place, on the colour channels
    // when `colours` is set and always on alpha: the same pixels as applyEffect with that kernel, worked out only
    // about the pixels that hold any alpha.
    void boxBlur(bool colours);

    // Draws the whole bitmap with its top-left corner at (x, y): at the nominal size when
    // nominalSize is set, else at the bitmap's own size. Leaves the surface's
    // interpolation mode set on the target.
    void drawTo(lx2d::Graphics& target, int x, int y, bool nominalSize)
    {
        drawTo(target, x, y, nominalSize, m_Opacity);
    }
    // The same at the opacity given in place of the surface's own. It only reads the surface, so several
    // threads may draw it at once (as drawImagesInBands does).
    void drawTo(lx2d::Graphics& target, int x, int y, bool nominalSize, float opacity) const;

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    int scaledWidth() const { return m_ScaledWidth; }
    int scaledHeight() const { return m_ScaledHeight; }
    int interpolationMode() const { return m_InterpolationMode; }
    float opacity() const { return m_Opacity; }
    bool greyscale() const { return m_Greyscale; }

private:
    bool usable() const;
    // Locks the whole bitmap and hands its pixels to `work`.
    void withPixels(const std::function<void(const TiledFrame&)>& work);

    std::unique_ptr<lx2d::Bitmap> m_Bitmap;
    std::unique_ptr<lx2d::Graphics> m_Graphics;
    int m_Width;
    int m_Height;
    int m_ScaledWidth;
    int m_ScaledHeight;
    int m_InterpolationMode = 6;
    float m_Opacity = 1.0f;
    bool m_Greyscale = true;
};

// Where drawBackInBands draws one surface: its top-left corner and its opacity.
struct SurfacePlacement {
    const LXGraphics* surface;
    int x, y;
    float opacity;
};

// Draws the surfaces at their nominal sizes onto the target in the order given, in bands of the target's rows on
// the host's workers (drawImagesInBands): each band draws them all in turn, so every pixel is blended as when they
// are drawn whole one after another. Leaves the last surface's interpolation mode set on the target, as drawTo does.
// With `rowFill`, the target's rows are filled band by band before they are drawn on (see drawImagesInBands).
void drawBackInBands(lx2d::Graphics& target, const std::vector<SurfacePlacement>& placements,
                     tplugin::iResultRowFill* rowFill = nullptr);

} // namespace allplugins

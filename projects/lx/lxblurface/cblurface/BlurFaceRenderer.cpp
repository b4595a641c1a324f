#include "BlurFaceRenderer.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "BlurFaceMask.h"
#include "BlurFaceSettings.h"
#include "helpers/FontHelpers.h"
#include "image/ConvEffect.h"
#include "image/ConvKernel.h"
#include "helpers/ImageView.h"
#include "image/FrameImage.h"
#include "image/ImageBands.h"
#include "image/LXGraphics.h"
#include "image/MaskEffect.h"
#include "image/RunAlongside.h"
#include "lx2d/Bitmap.h"
#include "lx2d/Graphics.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

namespace {
// One blur pass is these two kernels in turn. Both leave out the centre pixel and sum to
// their divisors, so a flat area stays flat.
constexpr int kKernelA[9] = {4, 1, 4, 1, 0, 1, 4, 1, 4};
constexpr int kKernelADivisor = 20;
constexpr int kKernelB[9] = {0, 4, 1, 4, 0, 4, 1, 4, 0};
constexpr int kKernelBDivisor = 18;

// The ghost copies' offsets in units of the ghost distance, in drawing order.
constexpr int kGhostOffsets[8][2] = {{0, -2}, {0, 2}, {-2, 0}, {2, 0}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}};

// The mask laid into the copy's alpha as the last of the passes, once the mask is painted (it may
// still be painting on another worker when the passes start).
class MaskOncePainted final : public ImageEffect {
public:
    MaskOncePainted(ImageEffect& mask, const std::atomic<bool>& painted) : m_Mask(mask), m_Painted(painted) {}
    void apply(EffectRegion& region) override
    {
        while (!m_Painted.load(std::memory_order_acquire))
            m_Painted.wait(false, std::memory_order_acquire);
        m_Mask.apply(region);
    }

private:
    ImageEffect& m_Mask;
    const std::atomic<bool>& m_Painted;
};
} // namespace

cBlurFaceRenderer::cBlurFaceRenderer(KeptBlurFaceMask& keptMask) : m_KeptMask(keptMask)
{
    setUseGL(false);
    setUse2D(true);
    setWireframe(false);
    listFontFamilies(m_FontFamilies, std::wstring());
    defaultFontName();
}

cBlurFaceRenderer::~cBlurFaceRenderer() = default;

void cBlurFaceRenderer::render2D(lx2d::Graphics* graphics)
{
    if (!graphics || !m_Parameters || !m_Owner)
        return;
    const int frameWidth = static_cast<int>(m_Width);
    const int frameHeight = static_cast<int>(m_Height);
    const BlurFaceSettings settings = BlurFaceSettings::read(*m_Parameters, static_cast<float>(frameWidth / 2),
                                                             static_cast<float>(frameHeight / 2));
    if (settings.drawsNothing())
        return;
    const BlurFaceGeometry region = BlurFaceGeometry::of(settings);
    if (region.empty())
        return;

    // Only the part of the region inside the frame is read; it lands where the whole
    // region would put it. The rest of the region repeats the frame's edge pixels, as a
    // picture edge does under any filter: left transparent black, the in-place blur passes
    // would carry black far into the picture.
    const ImageView& output = m_Owner->getOutputPicture();
    const int left = std::max(region.left, 0);
    const int top = std::max(region.top, 0);
    const int right = std::min(region.left + region.width(), std::min(output.width, frameWidth));
    const int bottom = std::min(region.top + region.height(), std::min(output.height, frameHeight));
    if (right <= left || bottom <= top)
        return;
    // The region is copied afresh from the frame under the drawing, before anything is drawn
    // on it (the clip under the effect may have changed since a frame of the same number was
    // last rendered), and only the region: the rest of the frame is never read, and its rows
    // are filled as they are copied. (The whole frame copied through a second view of its
    // own was about half of a 1080p frame's host passes: the view's export, its snapshot and
    // fold-back, and the copy itself.)
    FrameImage& source = m_Owner->getFrameImage(0);
    if (!source.loadRegion(output, getFrame(), left, top, right - left, bottom - top, false))
        return;

    const float scale = blurFaceWorkingScale(settings);
    LXGraphics blur(region.width(), region.height(), scale, scale);
    blur.setGreyscaleOpacity(false, 1.0f);
    blur.setInterpolationMode(lx2d::InterpolationModeHighQualityBicubic);
    // The stretch gives each pixel of the surface from its own position alone: drawn in bands of rows on the
    // host's workers, the first blur pass following it down the surface (see below): on one thread, the 2-D drawing
    // would be more than half of a frame on the costliest page.
    // Destination columns and rows of the region: before the frame, on it, after it.
    const int dx[3] = {0, left - region.left, right - region.left};
    const int dw[3] = {left - region.left, right - left, region.width() - (right - region.left)};
    const int dy[3] = {0, top - region.top, bottom - region.top};
    const int dh[3] = {top - region.top, bottom - top, region.height() - (bottom - region.top)};
    // The frame columns and rows each part reads: an edge pixel, or the part on the frame.
    const int sx[3] = {left, left, right - 1}, sw[3] = {1, right - left, 1};
    const int sy[3] = {top, top, bottom - 1}, sh[3] = {1, bottom - top, 1};
    const std::function<void(lx2d::Graphics&)> stretch = [&](lx2d::Graphics& band) {
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                if (dw[column] > 0 && dh[row] > 0)
                    source.drawTo(band, dx[column], dy[row], dw[column], dh[row], 1.0f, sx[column], sy[row], sw[column],
                                  sh[row]);
    };
    std::optional<ImageBandDrawing> stretched;
    if (lx2d::Graphics* surface = blur.getGraphics())
        stretched.emplace(
            *surface, lx2d::RectF(0.0f, 0.0f, static_cast<float>(region.width()), static_cast<float>(region.height())),
            stretch);

    // The passes run in place, each pixel reading the ones already rewritten above and left of it, so one pass
    // cannot be cut into bands; the passes are pipelined instead, each a few rows behind the one before, the first
    // behind the stretch (on one thread, the costliest page's ten passes would be a fifth of its frame). The mask is
    // laid into the copy's alpha as one more such pass. It does not depend on the passes: when the last frame's does
    // not serve, it is painted on another worker meanwhile, and its pass waits for it.
    const int passes = blurFacePasses(settings);
    ConvEffect convolutionA, convolutionB;
    convolutionA.setChannels(true, true, true, false);
    convolutionB.setChannels(true, true, true, false);
    convolutionA.setKernel(ConvKernel(kKernelA, 3, kKernelADivisor, 0));
    convolutionB.setKernel(ConvKernel(kKernelB, 3, kKernelBDivisor, 0));
    std::vector<ImageEffect*> inTurn;
    for (int pass = 0; pass < passes; ++pass) {
        inTurn.push_back(&convolutionA);
        inTurn.push_back(&convolutionB);
    }
    KeptBlurFaceMask& kept = m_KeptMask;
    const KeptBlurFaceMask::Shape maskShape{settings.shape, region.halfWidth, region.halfHeight, region.inner, scale};
    const bool maskKept = kept.surface && kept.paintedFor == maskShape;
    std::unique_ptr<LXGraphics> fresh;
    if (!maskKept) {
        kept.surface.reset(); // a mask half painted is never kept
        fresh = std::make_unique<LXGraphics>(region.width(), region.height(), scale, scale);
    }
    LXGraphics& mask = maskKept ? *kept.surface : *fresh;
    std::atomic<bool> painted{maskKept};
    MaskEffect alphaFromMask;
    MaskOncePainted maskPass(alphaFromMask, painted);
    if (lx2d::Bitmap* maskBitmap = mask.getBitmap(); maskBitmap && maskBitmap->valid()) {
        alphaFromMask.setMask(*maskBitmap, 3, 0);
        inTurn.push_back(&maskPass);
    }

    // The copy and its ghosts go onto the frame in bands of rows, each band drawing them all in their order, so
    // every pixel is blended in the same sequence as when they are drawn whole one after another. A band starts as
    // soon as the rows of the copy it reads have been through every pass, on the workers the pipelined passes
    // leave free (the drawing back was a quarter of a default frame on 8 workers, the passes another, each with
    // half the workers idle). Each band's rows of the frame are filled just before; the rest of the frame is never
    // converted for the drawing, and is handed back to the host meanwhile (a tenth of a default frame on 8 workers
    // when the host copied it at the end).
    const float fade = settings.fade();
    const float ghostFade = static_cast<float>(static_cast<double>(fade) * 0.2);
    const int x = static_cast<int>(toDrawX(static_cast<float>(region.left)));
    const int y = static_cast<int>(toDrawY(static_cast<float>(region.top)));
    std::vector<SurfacePlacement> copies{{&blur, x, y, fade}};
    if (blurFaceDrawsGhosts(settings)) {
        const int r = blurFaceGhostDistance(settings, m_Height);
        for (const auto& offset : kGhostOffsets)
            copies.push_back({&blur, x + offset[0] * r, y + offset[1] * r, ghostFade});
    }
    const auto blurAndDrawBack = [&] {
        blur.drawApplyPipelinedAndDrawBack(stretched ? &*stretched : nullptr, inTurn, 1, *graphics, copies,
                                           output.rowFill.get(), true);
    };
    if (maskKept) {
        blurAndDrawBack();
        return;
    }
    runAlongside(
        [&] {
            struct Done {
                std::atomic<bool>& painted;
                ~Done()
                {
                    painted.store(true, std::memory_order_release);
                    painted.notify_all();
                }
            } done{painted}; // even when painting fails: the last pass waits for it
            paintBlurFaceMask(*fresh, settings.shape, region);
        },
        blurAndDrawBack);
    kept.surface = std::move(fresh);
    kept.paintedFor = maskShape;
}

} // namespace allplugins

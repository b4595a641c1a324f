#include "cSharpenRender.h"

#include <cstring>
#include <memory>

#include "SharpenKernels.h"
#include "SharpenKeys.h"
#include "image/ConvEffect.h"
#include "image/TileGrid.h"
#include "helpers/ImageView.h"
#include "helpers/NumberConversions.h"
#include "module/LXModule.h"
#include "tplugin/BufferFormat.h"

namespace allplugins {

void cSharpenRender::onRender(int frame, int, int)
{
    if (!m_Input || !m_RenderResult || !m_Parameters)
        return;

    m_RenderResult->copyInputCurrFrameToOutputTile(m_Input, frame);
    // The convolution works on 8-bit samples, so the frame is always taken as 8-bit BGRA.
    const ImageView output = viewImage(m_RenderResult->getImage(tplugin::kBufferRGBA8));
    if (!output)
        return;
    unsigned char* const pixels = output.pixels;
    const int pitch = output.pitch, width = output.width, height = output.height;

    const bool highQuality = m_Parameters->getBool(sharpen::kHighQuality, true);
    // Truncated toward zero: a trim of -0.5 does nothing; one beyond an int's range is held
    // at its end (every pixel black or white, as a large trim gives).
    const int trim = truncToInt(m_Parameters->getFloat(sharpen::kTrimBrightness, 0.0f));

    // The convolution reads this copy of the input frame and writes the output.
    const size_t frameBytes = static_cast<size_t>(pitch) * static_cast<size_t>(height);
    std::unique_ptr<unsigned char[]> copy = std::make_unique_for_overwrite<unsigned char[]>(frameBytes);
    std::memcpy(copy.get(), pixels, frameBytes);

    // The last strength radio that is on wins; none on gives the mildest.
    int strength = 0;
    for (int s = 0; s < kSharpenStrengths; ++s)
        if (m_Parameters->getBool(sharpen::kStrengthKeys[s], false))
            strength = s;

    const bool progressive = m_Parameters->getBool(sharpen::kProgressive, false);
    const std::vector<ConvKernel> kernels = makeSharpenKernels(progressive, trim);
    ConvEffect effect; // all four channels
    effect.setKernel(kernels[static_cast<size_t>(strength + (highQuality ? kSharpenStrengths : 0))]);

    // Every pixel is computed from the copy alone, so the frame can be cut into bands for
    // the host's workers in any way and still give the same picture.
    cPtr<tplugin::iTplugin> service = hostPluginService();
    const int workers = service ? service->getWorkerCount() : 1;
    // Interlaced material is sharpened field by field, so that the kernel never mixes the
    // two fields: first the odd rows, then, once every band of that pass is done, the even.
    const auto runPass = [&](int fieldMode) {
        TileGrid grid = makeBandGrid(&effect, workers, height);
        grid.fieldMode = fieldMode;
        runTiled(grid, TiledFrame{.source = copy.get(),
                                  .destination = pixels,
                                  .width = width,
                                  .height = height,
                                  .pitch = pitch,
                                  .format = tplugin::kBufferRGBA8});
    };
    if (progressive) {
        runPass(kFieldWhole);
    } else {
        runPass(kFieldOdd);
        runPass(kFieldEven);
    }
}

} // namespace allplugins

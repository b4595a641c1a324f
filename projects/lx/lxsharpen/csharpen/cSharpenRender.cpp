#include "cSharpenRender.h"

#include "SharpenKernels.h"
#include "SharpenKeys.h"
#include "image/ConvEffect.h"
#include "image/TileGrid.h"
#include "helpers/ImageView.h"
#include "helpers/NumberConversions.h"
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
    const bool highQuality = m_Parameters->getBool(sharpen::kHighQuality, true);
    // Truncated toward zero: a trim of -0.5 does nothing; one beyond an int's range is held
    // at its end (every pixel black or white, as a large trim gives).
    const int trim = truncToInt(m_Parameters->getFloat(sharpen::kTrimBrightness, 0.0f));

    // The last strength radio that is on wins; none on gives the mildest.
    int strength = 0;
    for (int s = 0; s < kSharpenStrengths; ++s)
        if (m_Parameters->getBool(sharpen::kStrengthKeys[s], false))
            strength = s;

    const bool progressive = m_Parameters->getBool(sharpen::kProgressive, false);
    const std::vector<ConvKernel> kernels = makeSharpenKernels(progressive, trim);
    ConvEffect effect; // all four channels
    effect.setKernel(kernels[static_cast<size_t>(strength + (highQuality ? kSharpenStrengths : 0))]);

    // Every pixel is computed from the frame as the host handed it over (each band keeps the
    // few rows its kernel still reads), so the bands can be cut in any way and still give the
    // same picture. A copy of the frame for the convolution to read was one more pass over
    // memory, which the workers share: without it 100 1080p frames on 8 workers take 0.87 of
    // the time (whole process).
    // Interlaced material is sharpened field by field, so that the kernel never mixes the
    // two fields: first the odd rows, then, once every band of that pass is done, the even.
    const TiledFrame frameInPlace = inPlaceFrame(output, tplugin::kBufferRGBA8);
    if (progressive) {
        effect.applyInBands(frameInPlace, kFieldWhole);
    } else {
        effect.applyInBands(frameInPlace, kFieldOdd);
        effect.applyInBands(frameInPlace, kFieldEven);
    }
}

} // namespace allplugins

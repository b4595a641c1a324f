#include "cSharpenRender.h"

#include <utility>

#include "SharpenKernels.h"
#include "SharpenKeys.h"
#include "image/ConvEffect.h"
#include "image/CopyRowsEffect.h"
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
    unsigned char* const pixels = output.pixels;
    const int pitch = output.pitch, width = output.width, height = output.height;

    const bool highQuality = m_Parameters->getBool(sharpen::kHighQuality, true);
    // Truncated toward zero: a trim of -0.5 does nothing; one beyond an int's range is held
    // at its end (every pixel black or white, as a large trim gives).
    const int trim = truncToInt(m_Parameters->getFloat(sharpen::kTrimBrightness, 0.0f));

    // The convolution reads this copy of the input frame and writes the output. Copying a
    // 1080p frame on the render thread alone took a third of that thread's time with 8
    // workers (perf): the copy is shared among the workers like the convolution.
    const size_t frameBytes = static_cast<size_t>(pitch) * static_cast<size_t>(height);
    if (m_SourceBytes != frameBytes) {
        m_Source.reset(); // the old frame's memory goes before the new is asked for
        m_SourceBytes = 0;
        m_Source = std::make_unique_for_overwrite<unsigned char[]>(frameBytes);
        m_SourceBytes = frameBytes;
    }
    const TiledFrame frameOfCopy{.source = pixels,
                                 .destination = m_Source.get(),
                                 .width = width,
                                 .height = height,
                                 .pitch = pitch,
                                 .format = tplugin::kBufferRGBA8};
    copyInBands(frameOfCopy);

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
    // Interlaced material is sharpened field by field, so that the kernel never mixes the
    // two fields: first the odd rows, then, once every band of that pass is done, the even.
    const auto runPass = [&](int fieldMode) {
        TiledFrame fromCopy = frameOfCopy;
        std::swap(fromCopy.source, fromCopy.destination);
        runInBands(effect, fromCopy, fieldMode);
    };
    if (progressive) {
        runPass(kFieldWhole);
    } else {
        runPass(kFieldOdd);
        runPass(kFieldEven);
    }
}

} // namespace allplugins

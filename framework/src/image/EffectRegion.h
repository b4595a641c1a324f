#pragma once
// The frame a tiled job works on, and the part of it that one run of an ImageEffect works
// on.
#include "tplugin/BufferFormat.h"

namespace tplugin {
class iResultRowFill;
}

namespace allplugins {

enum eFieldMode : int {
    kFieldWhole = 0, // every row
    kFieldOdd = 1,   // odd rows only (1, 3, 5, ...)
    kFieldEven = 2,  // even rows only (0, 2, 4, ...)
};

// A frame's pixels as tiled work sees them: where it reads and where it writes (possibly
// one buffer), the size, the pitch of both, and the pixel layout by its buffer format code,
// from which the sample size and the number of channels follow.
struct TiledFrame {
    unsigned char* source = nullptr;
    unsigned char* destination = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    int format = tplugin::kBufferRGBA8;
    // Not null when the destination's rows wait to be filled (viewOutputFilledInBands): the
    // band helpers fill each region's rows before the effect works on them. Not owned.
    tplugin::iResultRowFill* rowFill = nullptr;
};

struct EffectRegion {
    // A region covering the whole frame, tile 0, whole-frame field mode: 16-bit samples
    // and alpha as the format says, four channels with alpha and three without.
    explicit EffectRegion(const TiledFrame& frame)
        : source(frame.source), destination(frame.destination), width(frame.width), height(frame.height),
          pitch(frame.pitch), x(0), y(0), regionWidth(frame.width), regionHeight(frame.height),
          is16Bit(tplugin::isSixteenBit(frame.format)), hasAlpha(tplugin::hasAlpha(frame.format)),
          channels(hasAlpha ? 4 : 3), bytesPerChannel(is16Bit ? 2 : 1), index(0), fieldMode(kFieldWhole)
    {}

    unsigned char* source;      // pixels read
    unsigned char* destination; // pixels written; may be source
    int width;                  // frame size in pixels
    int height;
    int pitch; // bytes from one row to the next, source and destination alike
    int x;     // the region within the frame
    int y;
    int regionWidth;
    int regionHeight;
    bool is16Bit;
    bool hasAlpha;
    int channels;        // samples a pixel, 3 or 4
    int bytesPerChannel; // 1 or 2
    int index;           // tile number within a tiled run
    int fieldMode;       // eFieldMode
};

} // namespace allplugins

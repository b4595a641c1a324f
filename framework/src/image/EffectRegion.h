#pragma once
// The part of a frame buffer that one run of an ImageEffect works on.

namespace allplugins {

enum eFieldMode : int {
    kFieldWhole = 0, // every row
    kFieldOdd = 1,   // odd rows only (1, 3, 5, ...)
    kFieldEven = 2,  // even rows only (0, 2, 4, ...)
};

struct EffectRegion {
    // A region covering the whole frame, tile 0, whole-frame field mode.
    EffectRegion(unsigned char* source_, unsigned char* destination_, int width_, int height_, int pitch_,
                 bool is16Bit_, bool hasAlpha_, int channels_, int bytesPerChannel_)
        : source(source_), destination(destination_), width(width_), height(height_), pitch(pitch_), x(0), y(0),
          regionWidth(width_), regionHeight(height_), is16Bit(is16Bit_), hasAlpha(hasAlpha_), channels(channels_),
          bytesPerChannel(bytesPerChannel_), index(0), fieldMode(kFieldWhole)
    {
    }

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

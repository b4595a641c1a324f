#pragma once
// Turns a Picture into the pixel layout of a buffer format code and folds what a plug-in
// wrote in that layout back into the Picture.
//
// Rows of every layout are padded to a multiple of four bytes. Code 1 is 8-bit Y', Cb, Cr
// after BT.709 with full-range quantisation (Cb and Cr 128 for no colour). Writing back
// compares the written buffer with what was handed out: only samples that changed are
// written (for code 1, only pixels whose Y', Cb or Cr changed), so a picture passed
// through a view unchanged keeps its exact values, and a layout without alpha never
// touches alpha.
#include <cstdint>

#include "lxhost/Picture.h"

namespace lxhost {

class BufferFormatConverter {
public:
    static bool isKnownCode(int code);
    static int pitchFor(int code, int width);

    // Fills view (height rows of pitch bytes) from the picture: all rows, or the rows
    // firstRow .. firstRow + rows - 1 (rows may be done in parallel bands).
    static void exportView(const Picture& picture, int code, uint8_t* view, int pitch, int firstRow = 0, int rows = -1);
    // Writes the samples that differ between view and snapshot into the picture. Code 16
    // and 272 need a 16-bit picture (the caller widens it first).
    static void importChanges(Picture& picture, int code, const uint8_t* view, const uint8_t* snapshot, int pitch,
                              int firstRow = 0, int rows = -1);
    // Writes the samples of a 24-bit view (code 0) that differ from the 8-bit picture's:
    // importChanges with the picture's own export as the snapshot, for a picture that
    // nothing has written since the view was handed out.
    static void importRgb8ChangesFromPicture(Picture& picture, const uint8_t* view, int pitch, int firstRow = 0,
                                             int rows = -1);

    // BT.709 full-range conversions on 0..255 values (floats in, rounded bytes out).
    static void rgbToYCbCr(float r, float g, float b, uint8_t out[3]);
    static void yCbCrToRgb(uint8_t y, uint8_t cb, uint8_t cr, float out[3]);
};

} // namespace lxhost

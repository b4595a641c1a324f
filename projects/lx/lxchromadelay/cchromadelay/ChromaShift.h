#pragma once
// Moves the colour of an 8-bit Y'CbCr frame (3 bytes a pixel: Y', Cb, Cr) sideways
// against its brightness, in place, on every row but the first and the last (which keep
// what they had). Y' never changes.
namespace allplugins {

// Pixel x takes the Cb and Cr of pixel x + shift of its row; where that lies beyond the
// row, those of the row's nearest end pixel (the edge colour is smeared), so no shift,
// however wide, reads outside the row. Frames of fewer than three rows are left alone.
void shiftChroma(unsigned char* pixels, int width, int height, int pitch, long long shift);

// Cb and Cr of the same rows become 128, no colour.
void removeChroma(unsigned char* pixels, int width, int height, int pitch);

} // namespace allplugins

#pragma once
// Copies one sample of every pixel of an 8-bit RGB picture (3 bytes a pixel, blue first)
// into all three samples, in place. Bytes past the pixels of a row (up to the pitch) are
// neither read nor written.
namespace allplugins {

// channel: 0 blue, 1 green, 2 red.
void soloChannel(unsigned char* pixels, int width, int height, int pitch, int channel);

} // namespace allplugins

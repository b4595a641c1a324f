#pragma once
// Lays a checkerboard over an 8-bit BGRA picture through its alpha: the picture is cut
// into tiles of (width / tiles) x (height / tiles) pixels; tiles whose column plus row is
// even become opaque, with red darkened toward the bottom (to 3/4) and green toward the
// right (to 5/6); the others become fully transparent with their colour kept. Columns and
// rows past tiles x tile size continue the alternation in further, narrower tiles.
namespace allplugins {

// False, with the picture untouched, when a tile would be less than one pixel wide or
// high (a picture narrower or lower than the tile count).
bool paintCheckerAlpha(unsigned char* pixels, int width, int height, int pitch, int tilesPerSide);

} // namespace allplugins

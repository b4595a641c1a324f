#pragma once
// Lays a checkerboard over an 8-bit BGRA picture through its alpha: the picture is cut
// into tiles of (width / tiles) x (height / tiles) pixels; tiles whose column plus row is
// even become opaque, with red darkened toward the bottom (to 3/4) and green toward the
// right (to 5/6); the others become fully transparent with their colour kept. Columns and
// rows past tiles x tile size continue the alternation in further, narrower tiles.
#include <vector>

#include "image/ImageEffect.h"

namespace allplugins {

struct CheckerTint;

// The pattern as tiled work on a frame of one size: each region paints its own pixels, so
// the frame can be cut in any way and the regions run on several threads at once.
//
// The tints of every tile row and column are made once, when the effect is made, and only
// read by the regions: made by each region for the tiles it crosses, 32 bands of a 1080p
// frame on 8 workers made every column's 32 times, a sixth of the render's time. Keep the
// effect from frame to frame while it fits (fits) and they are made once for all of them.
class CheckerAlphaEffect : public ImageEffect {
public:
    CheckerAlphaEffect(int width, int height, int tilesPerSide);
    ~CheckerAlphaEffect() override;

    // False when a tile would be less than one pixel wide or high (a picture narrower or
    // lower than the tile count): apply then leaves the picture untouched.
    bool paints() const;
    // Whether this is the pattern for a frame of that size and tile count.
    bool fits(int width, int height, int tilesPerSide) const;
    // Paints the region's pixels of a frame of the size given (another size is left as it is).
    void apply(EffectRegion& region) override;

private:
    int m_Width;
    int m_Height;
    int m_Tiles;
    int m_TileWidth;
    int m_TileHeight;
    std::vector<CheckerTint> m_Greens; // by tile column
    std::vector<CheckerTint> m_Reds;   // by tile row
};

} // namespace allplugins

#pragma once
// Where the multiply's tiles lie, in the drawing plane (origin at the frame centre, y
// growing towards the picture's last row).
namespace allplugins {

struct MultiplyGrid {
    int repeats = 1;            // n
    int stepX = 0, stepY = 0;   // between tile centres: (int)(W / n), (int)(H / n)
    int firstX = 0, firstY = 0; // centre of the first (left top) tile
    float tileWidth = 0.0f;     // W / m, m = n + 1 when spread (n > 1), else n
    float tileHeight = 0.0f;
    int tilesPerSide = 1; // m, plus one when the whole-pixel steps leave a strip
};

// repeats is the stored count, held within the slider's 1 to 24 (not a number counts as 1).
MultiplyGrid multiplyGrid(float width, float height, float repeats, bool spread);

} // namespace allplugins

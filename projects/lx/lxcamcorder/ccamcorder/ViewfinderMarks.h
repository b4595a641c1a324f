#pragma once
// The viewfinder's drawn marks: the four corner brackets, the battery gauge and the end-of-tape symbol.
#include "ViewfinderLayout.h"

namespace lx2d {
class Graphics;
}

namespace allplugins {

// The corners a bracket can frame; its arms point into the picture.
enum class BracketCorner { TopLeft = 1, TopRight = 2, BottomRight = 3, BottomLeft = 4 };

// An L of two bars of half thickness `halfThickness` meeting at (x, y), its arms `armLength` long, over a
// black outline two pixels wider on every side at half the alpha. Drawn without smoothing: whole pixels.
void drawCornerBracket(lx2d::Graphics& graphics, int x, int y, BracketCorner corner, float armLength,
                       float halfThickness, std::uint8_t alpha);
// The four brackets, at the spread of the layout.
void drawCornerBrackets(lx2d::Graphics& graphics, const ViewfinderLayout& layout);
// The battery gauge, centred below the lower bracket line, filled to `level` percent (10 or more); a flat
// battery's bar jumps 5 pixels longer for 10 frames in every 30.
void drawBatteryIndicator(lx2d::Graphics& graphics, const ViewfinderLayout& layout, float level);
// A crossed-out cassette at the centre, hidden for 10 frames in every 40.
void drawTapeEndIndicator(lx2d::Graphics& graphics, const ViewfinderLayout& layout);

} // namespace allplugins

#pragma once
// The conversion the monochrome shader applies, from the radio keys as the host holds them.
namespace allplugins {

// 1 Rec. 709 luma ("ITU"), 2 Rec. 601 luma ("CCIR"), 3 blue, 4 green, 5 red, 6 the mean
// ("LINEAR"), 0 none. The last of "ITU", "CCIR", "BLUE_ONLY", "GREEN_ONLY", "RED_ONLY",
// "LINEAR" that is true wins; "bypass" is not read (it leaves the six false).
int monochromeMode(bool itu, bool ccir, bool blueOnly, bool greenOnly, bool redOnly, bool linear);

} // namespace allplugins

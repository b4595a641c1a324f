#pragma once
// The pictures of the world clock's page switches, which the host reads as files relative to the module folder
// ("UI\TickSweep_On.bmp", ...): painted by the build beside the clock pictures.
#include <string>
#include <vector>

#include "ui/PicturePainter.h"

namespace allplugins::worldclock {

struct SwitchPicture {
    std::string file; // in the UI folder
    PicturePainter picture;
};

// Sweep or tick (60 x 18), dark or light clock (60 x 60), city lamp (20 x 20), each on and off.
std::vector<SwitchPicture> paintSwitchPictures();

} // namespace allplugins::worldclock

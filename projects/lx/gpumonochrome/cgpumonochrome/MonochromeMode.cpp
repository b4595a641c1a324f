/*
 * Maps six radio flags to one mode number by overwriting: itu and redOnly together give 1, then 5.
 */
#include "MonochromeMode.h"

namespace allplugins {

int monochromeMode(bool itu, bool ccir, bool blueOnly, bool greenOnly, bool redOnly, bool linear)
{
    int mode = 0;
    if (itu)
        mode = 1;
    if (ccir)
        mode = 2;
    if (blueOnly)
        mode = 3;
    if (greenOnly)
        mode = 4;
    if (redOnly)
        mode = 5;
    if (linear)
        mode = 6;
    return mode;
}

} // namespace allplugins

/*
 * Holds the grid unit sizes that all controls share.
 */
#include "ui/LXUiControl.h"

namespace allplugins {

int gridUnitWidth = 20;
int gridUnitHeight = 20;

} // namespace allplugins

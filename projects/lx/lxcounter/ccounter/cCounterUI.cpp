#include "cCounterUI.h"

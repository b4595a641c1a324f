#pragma once
// What the deinterlacer's page choices mean, for its render and its page alike: the
// buffer format of a "FormatSelector" item, and the method of the five radio keys.
#include <string>

#include "tplugin/iParameterSet.h"

namespace allplugins {

// The buffer format code of a menu item text: 0, 16, 256 or 272; 0 for any other text.
int deinterlaceBufferFormat(const std::wstring& itemText);

struct DeinterlaceMethod {
    int mode;       // DeinterlaceMode
    bool fieldFlag; // in the sense of DeinterlaceEffect::setFieldFlag
};

// The method of the radio keys, later rules overriding earlier ones: a line-double key,
// then blend, then an interpolate key. With none of them on (a host that holds none of
// the keys) the page's default: interpolate keeping field 1.
DeinterlaceMethod deinterlaceMethod(tplugin::iParameterSet& parameters);

} // namespace allplugins

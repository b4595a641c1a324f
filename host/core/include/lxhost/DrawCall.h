#pragma once
// One drawing call a plug-in made on a host widget, kept for inspection: the operation's
// name, its numbers in argument order (points as x, y), its colours and its text.
#include <string>
#include <vector>

#include "torvane/cColour.h"

namespace lxhost {

struct DrawCall {
    std::string op;
    std::vector<float> numbers;
    std::vector<torvane::cColour> colours;
    std::wstring text;

    // "drawLine 1,2 3,4 (1,0,0,1)" style, for logs and test messages.
    std::string describe() const;
};

} // namespace lxhost

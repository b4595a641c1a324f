#pragma once
// One control of a settings page as the plug-in built it, with every argument it gave.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lxhost/ParameterValue.h"
#include "torvane/cColour.h"
#include "tplugin/Geometry.h"

namespace lxhost {

enum class ControlKind { Box, Label, Toggle, Slider, Menu, Colour, ClipSelector, TextInput, Button };

struct PageControl {
    ControlKind kind = ControlKind::Box;
    std::wstring control; // widget name
    std::wstring key;     // parameter key (empty for a box)
    tplugin::cRect rect;

    std::wstring caption; // toggle, slider, clip selector, button
    std::wstring text;    // label text
    std::optional<ParameterValue> defaultValue;

    // Slider.
    std::wstring animationTag;
    std::wstring unit;
    float minimum = 0.0f;
    float maximum = 0.0f;
    int digits = 0;
    int decimals = 0;
    float smallStep = 0.0f;
    float largeStep = 0.0f;

    // Toggle: the group text given, the radio group it ended in, the page it shows.
    std::wstring groupText;
    std::wstring group;
    std::wstring page;
    int flag = 0;

    std::vector<std::wstring> items; // menu
    torvane::cColour colour;         // box

    // Later calls on the control.
    bool visible = true;
    bool boxEvents = false;
    std::map<std::wstring, std::wstring> properties;

    static const char* kindName(ControlKind kind);
};

// One call on the page builder, its arguments as text in the order given.
struct PageCall {
    std::string method;
    std::vector<std::wstring> arguments;
};

} // namespace lxhost

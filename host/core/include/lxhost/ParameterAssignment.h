#pragma once
// A --set of the command line: "KEY=VALUE", or "KEY@FRAME=VALUE" for a key frame.
//
// The value is typed by the control that edits the key: a slider takes a number, a toggle
// true/false (also 1/0, on/off, yes/no), a menu an item index or an item's text, a colour
// picker "R,G,B" (or "R,G,B,A") in 0..1, a text input or label any text, a clip selector a
// clip name, a button "true" (a press). A key no control edits takes true/false (bool), a
// number (float), "R,G,B[,A]" (colour) or else a string (which getTimeCode reads as a
// time code when it has the form "HH:MM:SS:FF"); a key
// that names a host property (such as "processEyeState") sets the property. Key frames are
// for float keys only.
#include <optional>
#include <string>
#include <vector>

#include "lxhost/ParameterValue.h"

namespace lxhost {

class PageBuilder;
class ParameterStore;

struct ParameterAssignment {
    // As given, for messages: the whole text, its key and its value. Bytes that are not
    // UTF-8 are lost in `key` and `value`; messages echo them as typed (escaped).
    std::string text;
    std::string keyText;
    std::string valueText;
    std::wstring key;
    std::optional<int> frame;
    std::wstring value;

    // Throws HostError for a text without "=", an empty key or a bad frame number.
    static ParameterAssignment parse(const std::string& text);
};

struct ResolvedAssignment {
    enum class Action { SetValue, SetKeyFrame, PressButton, SetProperty };
    Action action = Action::SetValue;
    std::wstring key;
    bool edited = false; // a control of the page edits the key
    ParameterValue value;
    int frame = 0;
    std::vector<std::string> warnings;
};

class AssignmentResolver {
public:
    // Types the value by the page; throws HostError when it does not fit the control.
    static ResolvedAssignment resolve(const ParameterAssignment& assignment, const PageBuilder& page,
                                      const ParameterStore& parameters);
};

} // namespace lxhost

#pragma once
// A key as --set and --press name it: "KEY", or "KEY@FRAME" for a frame from 1 on.
#include <optional>
#include <string>

namespace lxhost {

struct KeyAtFrame {
    std::wstring key;
    // The key as it was typed, for messages: bytes that are not UTF-8 are lost in `key`,
    // and a message echoes them as typed (escaped), as it does the option's whole text.
    std::string keyText;
    std::optional<int> frame;

    // Throws HostError for an empty key or a bad frame number; the message starts with
    // `what` (the option and its text, such as "--press setIn@x").
    static KeyAtFrame parse(const std::string& text, const std::string& what);
};

} // namespace lxhost

#include "lxhost/KeyAtFrame.h"

#include <cctype>

#include "lxhost/HostError.h"
#include "lxhost/WideText.h"

namespace lxhost {

KeyAtFrame KeyAtFrame::parse(const std::string& text, const std::string& what)
{
    KeyAtFrame k;
    std::string key = text;
    const size_t at = key.rfind('@');
    if (at != std::string::npos) {
        const std::string frame = key.substr(at + 1);
        bool digits = !frame.empty() && frame.size() <= 9;
        for (char c : frame)
            digits = digits && std::isdigit(static_cast<unsigned char>(c));
        if (!digits || std::stoi(frame) < 1)
            throw HostError(what + ": '" + frame + "' is not a frame number (1 or more)");
        k.frame = std::stoi(frame);
        key.resize(at);
    }
    if (key.empty())
        throw HostError(what + ": the key is empty");
    k.key = fromUtf8(key);
    return k;
}

} // namespace lxhost

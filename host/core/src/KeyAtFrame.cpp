/*
 * Splits a text into a key and an optional frame number after '@', and throws a HostError for a
 * bad frame or an empty key.
 */
#include "lxhost/KeyAtFrame.h"

#include "lxhost/FrameNumber.h"
#include "lxhost/HostError.h"
#include "lxhost/WideText.h"

namespace lxhost {

KeyAtFrame KeyAtFrame::parse(const std::string& text, const std::string& what)
{
    KeyAtFrame k;
    std::string key = text;
    // The last '@' divides, so the key may contain one: "a@b@12" gives "a@b" and 12.
    const size_t at = key.rfind('@');
    if (at != std::string::npos) {
        const std::string frame = key.substr(at + 1);
        k.frame = frameNumber(frame);
        if (!k.frame)
            throw HostError(what + ": '" + frame + "' is not a frame number (" + frameNumberRange() + ")");
        key.resize(at);
    }
    if (key.empty())
        throw HostError(what + ": the key is empty");
    k.key = fromUtf8(key);
    k.keyText = key;
    return k;
}

} // namespace lxhost

/*
 * Turns a source string, with an optional size and length, into the frame provider that delivers
 * it, or throws a HostError quoting the source. The forms are tried in order: the generated clips
 * by exact name or "solid:" prefix, then "-" for a raw stream, then PNG files, so a file called
 * "bars" is not reached by that bare name. The parsing helpers return nullopt rather than throw,
 * which leaves the wording of the error to their callers.
 */
#include "lxhost/ClipOpener.h"

#include <sys/stat.h>

#include <cctype>
#include <vector>

#include "lxhost/GeneratedClip.h"
#include "lxhost/HostError.h"
#include "lxhost/PngSequence.h"
#include "lxhost/RawStreamClip.h"

namespace lxhost {

namespace {
// Takes digits only, so a sign, a space or an empty text gives nullopt. The limit of nine digits
// keeps std::stoi inside the range of int.
std::optional<int> parseInt(const std::string& text, int low, int high)
{
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    const int v = std::stoi(text);
    if (v < low || v > high)
        return std::nullopt;
    return v;
}

// Empty parts are kept: "1,,3" gives three parts, and the empty one is then refused by parseInt.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

bool fileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Only text is lowered, so tail must be given in lower case; "A.PNG" then matches ".png".
bool endsWith(const std::string& text, const std::string& tail)
{
    if (text.size() < tail.size())
        return false;
    for (size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - tail.size() + i])) != tail[i])
            return false;
    return true;
}
} // namespace

std::optional<std::pair<int, int>> ClipOpener::parseSize(const std::string& text)
{
    // The first 'x' divides the text: "10x20x30" leaves "20x30" as the height, which parseInt
    // refuses.
    const size_t x = text.find('x');
    if (x == std::string::npos)
        return std::nullopt;
    auto w = parseInt(text.substr(0, x), 1, kMaxFrameSide);
    auto h = parseInt(text.substr(x + 1), 1, kMaxFrameSide);
    if (!w || !h)
        return std::nullopt;
    return std::make_pair(*w, *h);
}

std::unique_ptr<FrameProvider> ClipOpener::open(const ClipRequest& request)
{
    const std::string& src = request.source;
    const int width = request.size ? request.size->first : kDefaultWidth;
    const int height = request.size ? request.size->second : kDefaultHeight;
    if (request.length && *request.length < 1)
        throw HostError("clip length must be at least 1 frame");
    // Only generated clips use this default; the branches for streams and PNG files look at
    // request.length themselves.
    const int length = request.length.value_or(kDefaultLength);

    if (src == "bars")
        return std::make_unique<GeneratedClip>(GeneratedClip::Kind::Bars, width, height, length);
    if (src == "ramp")
        return std::make_unique<GeneratedClip>(GeneratedClip::Kind::Ramp, width, height, length);
    if (src.rfind("solid:", 0) == 0) {
        const std::vector<std::string> parts = split(src.substr(6), ',');
        if (parts.size() != 3 && parts.size() != 4)
            throw HostError("solid colour '" + src + "' must be solid:R,G,B or solid:R,G,B,A");
        uint8_t rgba[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < parts.size(); ++i) {
            auto v = parseInt(parts[i], 0, 255);
            if (!v)
                throw HostError("solid colour '" + src + "': '" + parts[i] + "' is not a value from 0 to 255");
            rgba[i] = static_cast<uint8_t>(*v);
        }
        // The user types R,G,B,A and the clip takes B,G,R,A: solid:255,0,0 is passed as
        // 0,0,255,255.
        const uint8_t bgra[4] = {rgba[2], rgba[1], rgba[0], rgba[3]};
        return std::make_unique<GeneratedClip>(GeneratedClip::Kind::Solid, width, height, length, bgra);
    }
    if (src == "-")
        return std::make_unique<RawStreamClip>(request.stdinDescriptor, width, height, request.length);

    if (src.find('%') != std::string::npos || endsWith(src, ".png") || fileExists(src)) {
        auto sequence = std::make_unique<PngSequence>(src, request.length.value_or(1));
        // Files bring their own size, so it is compared only when the request names one; the
        // default size refuses nothing.
        if (request.size && (sequence->width() != width || sequence->height() != height))
            throw HostError("input '" + src + "' is " + std::to_string(sequence->width()) + "x" +
                            std::to_string(sequence->height()) + ", not the requested " + std::to_string(width) + "x" +
                            std::to_string(height));
        return sequence;
    }
    throw HostError("unknown input '" + src + "': not a PNG file or pattern, '-', bars, ramp or solid:R,G,B[,A]");
}

} // namespace lxhost

#pragma once
// Turns a source text of the command line into a clip:
//   "bars" (the default), "ramp", "solid:R,G,B[,A]" (0..255 each, alpha 255 when left out),
//   "-" for raw BGRA frames on standard input, or a PNG file / pattern ("in_%04d.png").
// Generated clips and raw input take the requested size (default 1920x1080); generated
// clips take the requested length (default 100), a single PNG file is held still for it
// (default 1: a numbered sequence is as long as its files), raw input takes it as the
// length the stream states (see RawStreamClip).
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "lxhost/FrameLimits.h"
#include "lxhost/FrameProvider.h"

namespace lxhost {

struct ClipRequest {
    std::string source = "bars";
    std::optional<std::pair<int, int>> size; // width, height
    std::optional<int> length;
    int stdinDescriptor = 0;
};

class ClipOpener {
public:
    // Throws HostError for an unknown source, a bad colour, or a source that cannot be read.
    static std::unique_ptr<FrameProvider> open(const ClipRequest& request);

    // "1920x1080" -> (1920, 1080); nothing for a malformed or out-of-range size.
    static std::optional<std::pair<int, int>> parseSize(const std::string& text);
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;
    static constexpr int kDefaultLength = 100;
};

} // namespace lxhost

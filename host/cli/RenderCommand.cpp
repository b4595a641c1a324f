#include "RenderCommand.h"

#include <unistd.h>

#include <cctype>
#include <memory>
#include <optional>

#include "SessionSetup.h"
#include "lxhost/HostError.h"
#include "lxhost/PngFrameSink.h"
#include "lxhost/ProgressMeter.h"
#include "lxhost/RawFrameSink.h"

namespace lxhost::cli {

namespace {
struct FrameRange {
    int first;
    int last;
};

std::optional<int> number(const std::string& text)
{
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    return std::stoi(text);
}

// "A-B" or "A"; checked against 1..N once the clip is open.
FrameRange parseRange(const std::string& text)
{
    const size_t dash = text.find('-');
    auto first = number(text.substr(0, dash));
    auto last = dash == std::string::npos ? first : number(text.substr(dash + 1));
    if (!first || !last)
        throw HostError("--frames " + text + ": expected A-B (or A), frame numbers from 1");
    if (*first < 1 || *first > *last)
        throw HostError("--frames " + text + ": the range must run from frame 1 or later forwards");
    return {*first, *last};
}
} // namespace

int runRender(const CommandOptions& options)
{
    std::optional<FrameRange> range;
    if (!options.frames.empty())
        range = parseRange(options.frames);

    SessionSetup setup(options);
    EffectSession& session = setup.start();
    const int clipLength = session.lastFrame();
    if (!range)
        range = FrameRange{1, clipLength};
    if (range->last > clipLength)
        throw HostError("--frames " + options.frames + ": the clip has frames 1-" + std::to_string(clipLength));
    const int count = range->last - range->first + 1;

    std::unique_ptr<FrameSink> sink;
    if (options.output == "-")
        sink = std::make_unique<RawFrameSink>(STDOUT_FILENO);
    else if (!options.output.empty())
        sink = std::make_unique<PngFrameSink>(options.output, count);

    ProgressMeter progress(setup.environment().log(), count, ::isatty(STDERR_FILENO) != 0);
    for (int frame = range->first; frame <= range->last; ++frame) {
        const Picture& picture = session.render(frame);
        if (sink)
            sink->write(frame, picture, session.renderedSixteenBit());
        progress.frameDone();
    }
    progress.finish();
    session.reportUnusedSettings();
    return 0;
}

} // namespace lxhost::cli

#include "RenderCommand.h"

#include <unistd.h>

#include <memory>
#include <optional>

#include "InputOutputChecks.h"
#include "SessionSetup.h"
#include "lxhost/FramePattern.h"
#include "lxhost/FrameNumber.h"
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

// "A-B" or "A"; checked against 1..N once the clip is open.
FrameRange parseRange(const std::string& text)
{
    const size_t dash = text.find('-');
    auto first = frameNumber(text.substr(0, dash));
    auto last = dash == std::string::npos ? first : frameNumber(text.substr(dash + 1));
    if (!first || !last)
        throw HostError("--frames " + text + ": expected A-B (or A), frame numbers from " + frameNumberRange());
    if (*first > *last)
        throw HostError("--frames " + text + ": the range runs backwards: A must be no later than B");
    return {*first, *last};
}
} // namespace

int runRender(const CommandOptions& options)
{
    std::optional<FrameRange> range;
    if (!options.frames.empty())
        range = parseRange(options.frames);
    checkOutputPath(options.output);

    SessionSetup setup(options);
    EffectSession& session = setup.start();
    HostSource& input = session.mainInput();
    // A clip read from a stream without a stated length ends where the stream does: its
    // frames are counted as they come, and a range is checked against it then.
    const bool lengthKnown = input.lengthKnown();
    const auto pastTheEnd = [&] {
        return HostError("--frames " + options.frames + ": the clip has frames 1-" + std::to_string(input.length()));
    };
    if (range && lengthKnown && range->last > input.length())
        throw pastTheEnd();
    const int first = range ? range->first : 1;
    const int count = range ? range->last - range->first + 1 : lengthKnown ? input.length() : 0; // 0: unknown
    // With the end known, a stream keeps what the frames of the range will ask for, and one
    // that could not is refused before anything is written.
    if (lengthKnown)
        session.planRender(first, range ? range->last : input.length());

    std::unique_ptr<FrameSink> sink;
    if (options.output == "-")
        sink = std::make_unique<RawFrameSink>(STDOUT_FILENO);
    else if (!options.output.empty()) {
        sink = std::make_unique<PngFrameSink>(options.output, count != 1);
        setup.inputFiles().refuseAsOutput(FramePattern(options.output), first,
                                          count > 0 ? std::optional<int>(first + count - 1) : std::nullopt);
    }

    if (!sink)
        setup.environment().log().note("no --output: frames are rendered and dropped, nothing is written");

    ProgressMeter progress(setup.environment().log(), count, ::isatty(STDERR_FILENO) != 0);
    bool settingsChecked = false;
    for (int frame = first;; ++frame) {
        if (!input.hasFrame(frame)) {
            if (range)
                throw pastTheEnd();
            break;
        }
        const Picture& picture = session.render(frame);
        // The plug-in has read its settings by now; one that reached nothing stops the
        // render before a frame is written.
        if (!settingsChecked) {
            session.refuseUnknownSettings();
            settingsChecked = true;
        }
        if (sink)
            sink->write(frame, picture, session.renderedSixteenBit());
        progress.frameDone();
        if (range && frame == range->last)
            break;
    }
    progress.finish();
    if (!settingsChecked)
        session.refuseUnknownSettings();
    session.reportUnusedSettings();
    return 0;
}

} // namespace lxhost::cli

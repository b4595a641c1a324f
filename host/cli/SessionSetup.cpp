/*
 * Turns the parsed command-line options into a running effect session in two stages. The
 * constructor parses and checks option text into members and throws HostError at the first bad
 * value, before a plug-in or clip is opened. start() then uses those members to create the host
 * environment, the library and the session in that order, each needing the one before, and returns
 * a reference to a session this object owns. The options are held by reference and read again in
 * start(), so they must outlive this object.
 */
#include "SessionSetup.h"

#include "InputOutputChecks.h"
#include "lxhost/ClipOpener.h"
#include "lxhost/FrameNumber.h"
#include "lxhost/HostError.h"
#include "lxhost/KeyboardHooks.h"
#include "lxhost/PluginCatalog.h"
#include "lxhost/WideText.h"

namespace lxhost::cli {

SessionSetup::SessionSetup(const CommandOptions& options) : m_Options(options)
{
    if (!options.size.empty()) {
        m_Size = ClipOpener::parseSize(options.size);
        if (!m_Size)
            throw HostError("--size " + options.size + ": expected WIDTHxHEIGHT, each from 1 to " +
                            std::to_string(kMaxFrameSide));
    }
    // There is no test for an empty value here, unlike the options around it: whatever options.fps
    // holds must parse as a known rate.
    auto timing = ClipTiming::parseRate(options.fps);
    if (!timing)
        throw HostError("--fps " + options.fps + ": not a frame rate the host knows (" + ClipTiming::knownRates() +
                        ")");
    m_Timing = *timing;
    if (!options.timecode.empty()) {
        try {
            // The start goes onto the timing that already carries the rate; set any earlier, it
            // would be overwritten by the assignment above.
            m_Timing.setStart(options.timecode);
        } catch (const HostError& e) {
            throw HostError("--timecode " + options.timecode + ": " + e.what());
        }
    }
    if (!options.length.empty()) {
        m_Length = frameNumber(options.length);
        if (!m_Length)
            throw HostError("--length " + options.length + ": expected a number of frames from " + frameNumberRange());
    }
    if (!options.threads.empty()) {
        m_Threads = decimalNumberIn(options.threads, 1, HostEnvironment::kMaxWorkers);
        if (!m_Threads)
            throw HostError("--threads " + options.threads + ": from 1 to " +
                            std::to_string(HostEnvironment::kMaxWorkers) + " workers");
    }
    // The parsed key is dropped here; start() parses the name again and dereferences the result
    // without a test, relying on this check.
    for (const std::string& key : options.keys)
        if (!KeyboardHooks::parseKeyName(key))
            throw HostError("--key " + key + ": not a key the host can hold (" + KeyboardHooks::keyNames() + ")");
    for (const std::string& set : options.sets)
        m_Assignments.push_back(ParameterAssignment::parse(set));
    for (const std::string& press : options.presses)
        m_Presses.emplace_back(KeyAtFrame::parse(press, "--press " + press), press);

    // Counts the clips that read standard input: "--input -" together with "--clip Mask=-" gives 2
    // and is refused below.
    int fromStdin = options.input == "-" ? 1 : 0;
    checkStandardInputSize("--input -", options.input, options.size);
    for (const std::string& clip : options.clips) {
        const size_t equals = clip.find('=');
        // The first equals sign splits the text, so "Mask=a=b.png" names Mask with source
        // "a=b.png", while "=a.png" and "Mask=" are refused.
        if (equals == std::string::npos || equals == 0 || equals + 1 == clip.size())
            throw HostError("--clip " + clip + ": expected NAME=SRC");
        m_Clips.emplace_back(fromUtf8(clip.substr(0, equals)), clip.substr(equals + 1));
        if (m_Clips.back().second == "-")
            ++fromStdin;
        checkStandardInputSize("--clip " + clip, m_Clips.back().second, options.size);
    }
    if (fromStdin > 1)
        throw HostError("standard input can feed only one clip");
}

SessionSetup::~SessionSetup()
{
    // The plug-in's objects go before its library, and the library before the host.
    m_Session.reset();
    m_Library.reset();
    m_Environment.reset();
}

// Main input and extra clips all pass through here and share one size, length, timing and clock.
// The environment and clock must exist already; what names the option in errors.
cPtr<HostSource> SessionSetup::openClip(const std::string& source, const std::string& what)
{
    ClipRequest request;
    request.source = source;
    request.size = m_Size;
    request.length = m_Length;
    try {
        std::unique_ptr<FrameProvider> clip = ClipOpener::open(request);
        // The file list is taken before the provider is moved into the HostSource, as clip is null
        // afterwards.
        m_InputFiles.add(clip->files(), what);
        return cPtr<HostSource>(new HostSource(std::move(clip), m_Timing, m_Clock, m_Environment->sharedLog()));
    } catch (const HostError& e) {
        throw HostError(what + ": " + e.what() +
                        (looksLikeVideo(source) ? videoPipeRecipe(source, m_Options.plugin) : std::string()));
    }
}

EffectSession& SessionSetup::start()
{
    const int workers = m_Threads.value_or(HostEnvironment::defaultWorkerCount());
    m_Environment = std::make_unique<HostEnvironment>(workers);
    m_Environment->log().setInfoShown(m_Options.verbose);
    for (const std::string& key : m_Options.keys)
        m_Environment->keyboard().hold(*KeyboardHooks::parseKeyName(key));
    m_Clock = std::make_shared<RenderClock>();

    const std::string path = PluginCatalog::fromEnvironment().resolve(m_Options.plugin, m_Environment->log());
    m_Library = PluginLibrary::load(path);

    cPtr<HostSource> main = openClip(m_Options.input, "--input " + m_Options.input);
    if (!m_Options.metadata.empty())
        main->metadata() = ClipMetadata::load(m_Options.metadata);

    m_Session = std::make_unique<EffectSession>(*m_Environment, m_Library->identity(), main, m_Clock);
    // Extra clips join the session before the page is built.
    for (const auto& [name, source] : m_Clips)
        m_Session->addClip(name, openClip(source, "--clip " + toUtf8(name) + "=" + source));

    m_Session->buildPage();
    for (const ParameterAssignment& a : m_Assignments)
        m_Session->apply(a);
    for (const auto& [press, text] : m_Presses)
        m_Session->press(press, text);
    // The second build comes after the assignments and presses, so it runs with their effects in
    // place.
    if (m_Options.rebuildPage)
        m_Session->buildPage();
    m_Session->publishTimelineEvents();
    return *m_Session;
}

} // namespace lxhost::cli

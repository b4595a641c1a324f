// lxhost: loads a Lumivex plug-in, builds its settings page and renders clips through it.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

#include <CLI/CLI.hpp>

#include "CommandOptions.h"
#include "ListCommand.h"
#include "PageCommand.h"
#include "RenderCommand.h"
#include "StandardOutput.h"
#include "UsageAdvice.h"
#include "lxhost/HeapPolicy.h"
#include "lxhost/HostError.h"
#include "lxhost/HostFolders.h"
#include "lxhost/LineText.h"
#include "lxhost/TemporaryFiles.h"

// The kit's assertion hands its failure here. One line names it; declining it lets the
// kit end the process with exit code 1.
extern "C" __attribute__((visibility("default"))) bool ferroxFatalHandler(const char* message, const char* file,
                                                                          int line)
{
    std::fprintf(stderr, "error: %s (%s:%d)\n", lxhost::escapedForLine(message ? message : "assertion failed").c_str(),
                 lxhost::escapedForLine(file ? file : "?").c_str(), line);
    std::fflush(stderr);
    return false;
}

namespace {
// Every error line goes out through here: one line, whatever the values it echoes hold.
void printError(const std::string& message)
{
    std::fprintf(stderr, "error: %s\n", lxhost::escapedForLine(message).c_str());
    std::fflush(stderr);
}

// An option given an empty value ("--output ''", as an unset shell variable gives) is
// refused rather than taken as not given: every option of every command that takes a value,
// the refusal saying what it takes as its help does.
void refuseEmptyValues(CLI::App& command)
{
    for (CLI::Option* option : command.get_options()) {
        if (option->get_positional() || option->get_type_size_max() == 0) // the plug-in's name; flags
            continue;
        const std::string expected = option->get_description();
        option->check(CLI::Validator(
            [expected](std::string& value) { return value.empty() ? "the value is empty; expected " + expected : ""; },
            "", "NOT EMPTY"));
    }
    for (CLI::App* subcommand : command.get_subcommands({}))
        refuseEmptyValues(*subcommand);
}

// LX_LOG=info asks for the information lines as -v does, for runs started by scripts.
bool infoAskedForByEnvironment()
{
    const char* level = std::getenv("LX_LOG");
    return level && std::string(level) == "info";
}

void addSourceOptions(CLI::App& command, lxhost::cli::CommandOptions& o)
{
    command.add_option("--input", o.input,
                       "PNG file or pattern (in_%04d.png), - for raw BGRA on stdin, bars, "
                       "solid:R,G,B[,A] or ramp");
    command.add_option("--size", o.size, "WIDTHxHEIGHT of generated clips and raw input (default 1920x1080)");
    command.add_option("--clip", o.clips, "NAME=SRC: an extra clip for the clip selector NAME");
    command.add_option("--metadata", o.metadata, "JSON file of the input clip's metadata sets");
    command.add_option("--key", o.keys, "Control, Shift, F9, F11, X or Z: a key held down for the whole run");
    // Numbers are read by lxhost itself (decimal only, a value out of range named in its
    // own words), shown in the help as numbers.
    command.add_option("--threads", o.threads, "worker threads, 1 to 256 (default: the number of cores)")
        ->type_name("INT");
    command.add_option("--fps", o.fps,
                       "frame rate of the clips: 23.976, 24, 25, 29.97, 30, 50, 59.94, 60 (default 25; drop-frame "
                       "time code at 29.97 and 59.94)");
    command.add_option("--timecode", o.timecode,
                       "HH:MM:SS:FF (;FF at a drop-frame rate): where the clips start on their time code and on the "
                       "timeline (default 10:00:00:00)");
    command.add_option("--press", o.presses,
                       "KEY or KEY@FRAME: press the page's button KEY after the page is built, or when FRAME is "
                       "rendered");
    command.add_flag("--rebuild-page", o.rebuildPage,
                     "build the settings page again after the --set values and presses, as the host does when the "
                     "effect's page is opened again");
    command
        .add_option("--length", o.length,
                    "frames of a generated clip (default 100) or of a single PNG held still (default 1); for raw "
                    "input, the frames the stream holds (default: as many as come)")
        ->type_name("INT");
}

int runCommandLine(int argc, char** argv)
{
    lxhost::cli::CommandOptions options;
    CLI::App app{"lxhost: the stand-in host of the Lumivex plug-ins"};
    app.require_subcommand(1, 1);
    app.set_version_flag("--version", "lxhost (Lumivex) " LXHOST_VERSION);
    // Information lines of the plug-ins and the host are asked for on page and render,
    // before or after the command's name. On list, -v asks for more columns instead: the
    // information lines of the plug-ins it loads would bury the list.
    bool verbose = false;
    app.add_flag("-v,--verbose", verbose,
                 "show the information lines of the plug-ins and the host (as LX_LOG=info); on list, add the "
                 "developer, GUIDs and path instead");
    app.fallthrough();

    CLI::App* list = app.add_subcommand("list", "list the plug-ins: deliverable, effect and what it does");
    list->add_flag("-v,--verbose", options.listDetails, "add the developer, GUIDs and path of each");
    list->add_flag("--json", options.json,
                   "print a JSON array: deliverable, effect, developer, description, GUIDs and path of each");

    CLI::App* page = app.add_subcommand("page", "build a plug-in's settings page and print it");
    page->add_option("plugin", options.plugin, "deliverable name, effect name or path")->required();
    page->add_option("--set", options.sets, "KEY=VALUE: set a parameter after the page is built");
    page->add_flag("--json", options.json, "print the page as JSON");
    page->add_flag("--params", options.params,
                   "print one tab-separated row per setting: key, type, default, range or choices, caption. Each "
                   "radio member is a row (--set MEMBER=true turns it on and the others of its group off), each "
                   "button too (--press KEY); --set KEY=DEFAULT takes a default as printed; keys the plug-in writes "
                   "itself say so in the range");
    addSourceOptions(*page, options);

    CLI::App* render = app.add_subcommand("render", "render frames through a plug-in");
    render->add_option("plugin", options.plugin, "deliverable name, effect name or path")->required();
    render->add_option("--set", options.sets, "KEY=VALUE or KEY@FRAME=VALUE (a key frame)");
    render->add_option("--frames", options.frames, "A-B: the frames to render (default: the whole clip)");
    render->add_option("--output", options.output, "PNG pattern (out_%04d.png) or - for raw BGRA on stdout");
    addSourceOptions(*render, options);
    refuseEmptyValues(app);

    const std::string command = lxhost::cli::commandWord(argc, argv);
    if (!command.empty() && command != "list" && command != "page" && command != "render") {
        printError("unknown command '" + command + "'" +
                   lxhost::cli::commandSuggestion(command, {"list", "page", "render"}) +
                   ": list, page or render (see lxhost --help)");
        return 2;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        printError(std::string(e.what()) + lxhost::cli::optionSuggestion(app, argc, argv) + " (see lxhost --help)");
        return 2;
    }
    if (*list) {
        options.listDetails = options.listDetails || verbose;
        options.verbose = infoAskedForByEnvironment();
    } else {
        options.verbose = verbose || infoAskedForByEnvironment();
    }

    try {
        if (*list)
            return lxhost::cli::runList(options);
        if (*page)
            return lxhost::cli::runPage(options);
        return lxhost::cli::runRender(options);
    } catch (const lxhost::HostError& e) {
        printError(e.what());
    } catch (const std::bad_alloc&) {
        printError("out of memory");
    } catch (const std::exception& e) {
        printError(e.what());
    }
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    // Before any thread exists: an interrupted render leaves no temporary file behind,
    // and the heap keeps what it has grown to.
    try {
        lxhost::TemporaryFiles::removeOnInterrupt();
    } catch (const lxhost::HostError& e) {
        printError(e.what());
        return 1;
    }
    lxhost::keepHeapForRendering();
    // A file-size limit reached while writing a frame is a write error with its reason,
    // like a full disk, not the end of the process (so SIGXFSZ is not among the signals
    // that remove temporary files: it never ends lxhost). A reader of the output that
    // went away is a write error too: named as such when frames were lost, the quiet end
    // of the text otherwise (see the end).
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    lxhost::cli::StandardOutput::watch();
    // The 2-D layer's fonts come from the project's own fontconfig file, unless the
    // environment names another.
    const std::string fontConfig = lxhost::fontConfigBesideExecutable();
    if (!fontConfig.empty())
        ::setenv("FONTCONFIG_FILE", fontConfig.c_str(), 0);
    // The OpenGL driver's warnings (a driver it cannot load, a screen it cannot make) would
    // come out raw on standard error; a render that cannot draw with OpenGL ends in one
    // error line naming the call that failed instead. A level the user set stands.
    ::setenv("EGL_LOG_LEVEL", "fatal", 0);

    const int status = runCommandLine(argc, argv);
    // Whatever the command (or the help) printed must have reached standard output. A
    // command that failed has already said why in its one line.
    const std::string failure = lxhost::cli::StandardOutput::finish();
    if (failure.empty() || status != 0)
        return status;
    // A reader that took what it wanted of the text and left (lxhost list | head) lost
    // nothing it asked for: lxhost ends as any program whose reader left, by SIGPIPE and
    // without a line. Raw frames that did not arrive were an error of the render already.
    if (lxhost::cli::StandardOutput::readerLeft()) {
        std::signal(SIGPIPE, SIG_DFL);
        std::raise(SIGPIPE);
        return 128 + SIGPIPE; // the signal is blocked: the status a shell shows for it
    }
    printError(failure);
    return 1;
}

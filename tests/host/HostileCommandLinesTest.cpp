// Command lines a hostile or careless user gives lxhost, each with what it must answer: the
// exit status, the one error line (or none), and the files left in the folder afterwards.
// Every case runs the real lxhost as a child, under a time limit, so that a hang is a failed
// case rather than a stuck suite; resource limits are set on the child alone (prlimit).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <tuple>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "CommandLineSupport.h"
#include "PngChunks.h"
#include "lxhost/FramePattern.h"
#include "lxhost/PngCodec.h"

using namespace lxhosttest;

// A row names only the fields it needs; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

bool sanitizerBuild()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

bool executable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

struct HostileCase {
    std::string what;              // shown when the case fails
    std::vector<std::string> args; // lxhost's arguments; "{dir}" stands for the case's folder
    // prlimit options for the child ("--as=3000000000", "--nproc=11"); such a case is
    // skipped in the sanitizer build, whose own reservations no address-space limit holds.
    std::vector<std::string> limits;
    // Runs the child as a user of its own, whose thread count no other process shares (a
    // limit on the user's threads does not hold root); skipped unless the test runs as root.
    bool asOtherUser = false;
    std::vector<std::pair<std::string, std::string>> environment;
    // Added to the sanitizer's options for the child (the normal build ignores them).
    std::string sanitizerOptions;
    std::string input;                               // standard input
    std::function<void(const std::string&)> prepare; // makes the case's files in its folder
    int status = 0;                                  // the exit status wanted
    // Text the one error line holds; empty: no error line at all.
    std::string error;
    // The folder's files afterwards, sorted; the files `prepare` made among them.
    std::vector<std::string> files;
};

std::string withFolder(std::string text, const std::string& dir)
{
    for (size_t at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}", at + dir.size()))
        text.replace(at, 5, dir);
    return text;
}

void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A 1x1 PNG whose chunk of the type, after the header, claims 0x7ffffff0 bytes and holds 20.
std::string pngWithChunkClaiming2GiB(const std::string& type)
{
    const std::string header = bigEndian(1) + bigEndian(1) + std::string("\x08\x06\x00\x00\x00", 5);
    const std::string data = std::string("Comment\0", 8) + std::string(12, 'x');
    return pngSignature() + chunk("IHDR", header) + bigEndian(0x7ffffff0u) + type + data +
           bigEndian(crc32(type + data)) + chunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) +
           chunk("IEND", "");
}

// Small PNG frames numbered from..to by a pattern such as "s_%04d.png", in the folder; and
// their names.
std::vector<std::string> frameNames(const std::string& pattern, int from, int to)
{
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n)
        names.push_back(lxhost::FramePattern(pattern).format(n));
    return names;
}

void writeFrames(const std::string& dir, const std::string& pattern, int from, int to)
{
    for (const std::string& name : frameNames(pattern, from, to))
        lxhost::PngCodec::write(dir + "/" + name, lxhost::Picture(4, 2, false), false);
}

std::vector<std::string> sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Runs one case in a folder of its own and checks all it must answer.
void runCase(const HostileCase& c, bool limitsHold)
{
    SCOPED_TRACE(c.what);
    if (!c.limits.empty() && !limitsHold) {
        std::printf("[ SKIPPED  ] %s: resource limits do not hold in this build\n", c.what.c_str());
        return;
    }
    if (c.asOtherUser && (::geteuid() != 0 || !executable("/usr/bin/setpriv"))) {
        std::printf("[ SKIPPED  ] %s: running as another user needs root and setpriv\n", c.what.c_str());
        return;
    }
    TempDir dir;
    if (c.prepare)
        c.prepare(dir.path());
    // The child is killed when it hangs: 120 s is far past any case's honest time.
    std::vector<std::string> command{"--kill-after=5", "120"};
    if (!c.limits.empty()) {
        command.push_back("/usr/bin/prlimit");
        command.insert(command.end(), c.limits.begin(), c.limits.end());
    }
    if (c.asOtherUser) {
        const std::string user = std::to_string(64000 + ::getpid() % 1000);
        command.insert(command.end(),
                       {"/usr/bin/setpriv", "--reuid=" + user, "--regid=" + user, "--clear-groups", "--"});
    }
    command.push_back(testHost().binary());
    for (const std::string& a : c.args)
        command.push_back(withFolder(a, dir.path()));
    lxtest::LxhostRunner runner("/usr/bin/timeout");
    runner.withEnvironment("LX_PLUGIN_PATH", LXHOST_TEST_PLUGIN_DIR);
    for (const auto& [name, value] : c.environment)
        runner.withEnvironment(name, withFolder(value, dir.path()));
    if (!c.sanitizerOptions.empty())
        runner.withSanitizerOptions(c.sanitizerOptions);
    const RunResult r = runner.run(command, c.input);

    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.error.empty()) {
        for (const std::string& line : r.errLines())
            EXPECT_NE(line.rfind("error:", 0), 0u) << r.err;
    } else {
        EXPECT_TRUE(r.oneErrorLine()) << r.err;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    }
    EXPECT_EQ(dir.files(), c.files);
}

// Runs every case. Cases without limits run a few at a time; those under a memory or thread
// limit run alone afterwards, so that what the others use cannot decide their outcome (the
// cases run as another user share that user's threads).
void runCases(const std::vector<HostileCase>& cases)
{
    const bool limitsHold = !sanitizerBuild() && executable("/usr/bin/prlimit");
    std::vector<const HostileCase*> together, alone;
    for (const HostileCase& c : cases)
        (c.limits.empty() && !c.asOtherUser ? together : alone).push_back(&c);

    std::atomic<size_t> next{0};
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    std::vector<std::thread> runners;
    for (unsigned i = 0; i < std::min<unsigned>(4, cores / 2); ++i)
        runners.emplace_back([&] {
            for (size_t k = next++; k < together.size(); k = next++)
                runCase(*together[k], limitsHold);
        });
    for (std::thread& t : runners)
        t.join();
    for (const HostileCase* c : alone)
        runCase(*c, limitsHold);
}

} // namespace

TEST(HostileCommandLines, EachGetsItsStatusItsErrorLineAndLeavesOnlyItsFiles)
{
    std::vector<HostileCase> cases;

    // Memory and address space.
    // The canvas and the input frame fit under the limit, a view of the canvas does not: the
    // view dropped on the way out must not wait for the lock its maker holds.
    for (const auto& [plugin, size] : {std::pair<std::string, std::string>{"ChromaDelay", "12000x12000"},
                                       std::pair<std::string, std::string>{"Deinterlace", "13000x13000"}})
        cases.push_back({.what = plugin + ": a view of the output canvas that does not fit in memory",
                         .args = {"render", plugin, "--size", size, "--length", "1", "--threads", "8"},
                         .limits = {"--as=2700000000"},
                         .status = 1,
                         .error = "error: out of memory making a view of the " + size + " output canvas"});

    // OpenGL and threads.
    {
        // Without an OpenGL driver (no vendor library, no driver file, a driver that is not
        // there, too little address space to map one) every OpenGL effect ends on its first
        // frame in one line naming the call that failed, and writes nothing. Each effect
        // meets one of the four.
        const std::vector<std::string> effects = {
            "LXgpuTubeguns",   "LXgpuMatrixRGB", "LXgpuMosaic",    "LXgpuMonochrome",    "LXgpuPencil",   "gpuBloom",
            "LXgpuScanlines",  "LXgpuSoloRGB",   "LXgpuFilmgrain", "LXgpuSharpen",       "LXInterlace3D", "LXgpuDilate",
            "LXGlassBevel",    "LXGradFilter",   "LXQuadSplit",    "LXMultiply",         "LXRoundCorner", "LXStretch",
            "LXDoubleStretch", "LXGrid2D",       "LXProjector",    "LXDeinterlaceDalmor"};
        const struct {
            const char* what;
            std::vector<std::pair<std::string, std::string>> environment;
            std::vector<std::string> limits;
            const char* error;
        } withoutDriver[] = {
            {"no vendor library",
             {{"__EGL_VENDOR_LIBRARY_FILENAMES", "{dir}/none.json"}},
             {},
             "with OpenGL: eglGetPlatformDisplayEXT failed with EGL_BAD_PARAMETER (0x300C)"},
            {"no driver file",
             {{"LIBGL_DRIVERS_PATH", "{dir}/none"}},
             {},
             "with OpenGL: eglInitialize failed with EGL_NOT_INITIALIZED (0x3001)"},
            {"an unknown driver",
             {{"GALLIUM_DRIVER", "nosuch"}},
             {},
             "with OpenGL: eglInitialize failed with EGL_NOT_INITIALIZED (0x3001)"},
            // Which of the first EGL calls runs out of address space depends on the libraries.
            {"too little address space for the driver", {}, {"--as=200000000"}, "with OpenGL: egl"},
        };
        for (size_t i = 0; i < effects.size(); ++i) {
            const auto& recipe = withoutDriver[i % std::size(withoutDriver)];
            cases.push_back({.what = effects[i] + " with " + recipe.what,
                             .args = {"render", "Lumivex_" + effects[i], "--size", "64x36", "--length", "2",
                                      "--threads", "1", "--output", "{dir}/o_%04d.png"},
                             .limits = recipe.limits,
                             .environment = recipe.environment,
                             // A driver that fails to start is unloaded again, and what it
                             // allocated meanwhile cannot be told from a leak of ours.
                             .sanitizerOptions = "detect_leaks=0",
                             .status = 1,
                             .error = "could not draw frame 1 " + std::string(recipe.error)});
        }
    }
    // The rasteriser's threads fit in what an address-space limit leaves beside the driver,
    // down to none (drawing on the render thread): 700000 KiB hung before, waiting for
    // threads whose stacks the limit refused.
    for (const char* addressSpace : {"--as=716800000", "--as=460000000"})
        cases.push_back({.what = std::string("a GPU render under ") + addressSpace,
                         .args = {"render", "Scanlines", "--size", "64x36", "--length", "1", "--threads", "1",
                                  "--output", "{dir}/o_%04d.png"},
                         .limits = {addressSpace},
                         .files = {"o_0001.png"}});
    // The text library starts threads to look fonts up and ends the process when one is
    // refused: under a thread limit that leaves no room for them, one error line instead.
    for (const auto& [effect, threads, limit] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"Timecode", "8", "--nproc=11:11"}, {"Counter", "1", "--nproc=4:4"}, {"TimecodeLite", "1", "--nproc=3:3"}})
        cases.push_back({.what = effect + " with " + threads + " workers under " + limit,
                         .args = {"render", effect, "--size", "64x36", "--length", "2", "--threads", threads},
                         .limits = {limit},
                         .asOtherUser = true,
                         .status = 1,
                         .error = "plug-in " + effect +
                                  " failed in renderFrame of frame 1: the font library could not start its threads "
                                  "to look up the text's fonts: " +
                                  std::strerror(EAGAIN)});
    // With room for them (the main thread, the interrupt watch, one worker and the two
    // look-up threads), the text is drawn.
    cases.push_back({.what = "Timecode with 1 worker under --nproc=5:5",
                     .args = {"render", "Timecode", "--size", "64x36", "--length", "2", "--threads", "1"},
                     .limits = {"--nproc=5:5"},
                     .asOtherUser = true});

    // Files in and out.
    {
        // The reverse over a raw stream of 4x6 frames (96 bytes): its first frame needs the last.
        const std::string reverse = std::string(LX_PLUGIN_DIR) + "/Lumivex_LXReverse.so";
        const std::string frames12(12 * 96, '\x40');
        const std::vector<std::string> streamed{"render", reverse, "--input",  "-",
                                                "--size", "4x6",   "--output", "{dir}/o_%02d.png"};
        const auto with = [&](std::vector<std::string> more) {
            std::vector<std::string> args = streamed;
            args.insert(args.end(), more.begin(), more.end());
            return args;
        };
        cases.push_back({.what = "the reverse on a stream of unknown length",
                         .args = streamed,
                         .input = frames12,
                         .status = 1,
                         .error = "error: frame 1: Reverse asks for source frames that depend on where clip 'stdin' "
                                  "ends, which a stream does not tell until it ends; give its length with --length N, "
                                  "or give the clip as files"});
        cases.push_back({.what = "the reverse on a stream with its length",
                         .args = with({"--length", "12"}),
                         .environment = {{"TMPDIR", "{dir}"}},
                         .input = frames12,
                         .files = {"o_01.png", "o_02.png", "o_03.png", "o_04.png", "o_05.png", "o_06.png", "o_07.png",
                                   "o_08.png", "o_09.png", "o_10.png", "o_11.png", "o_12.png"}});
        cases.push_back({.what = "the reverse on a stream whose spool cannot hold the clip",
                         .args = with({"--length", "12"}),
                         .environment = {{"TMPDIR", "{dir}"}, {"LX_SPOOL_LIMIT", "1K"}},
                         .input = frames12,
                         .status = 1,
                         .error = "error: the spool of standard input would grow past its limit of 1024 bytes "
                                  "(LX_SPOOL_LIMIT) to keep frame 11 (the effect keeps frames 1-12): give it the clip "
                                  "as files, or raise LX_SPOOL_LIMIT"});
        cases.push_back({.what = "the reverse on a stream shorter than its length",
                         .args = with({"--length", "12"}),
                         .input = frames12.substr(0, 10 * 96),
                         .status = 1,
                         .error = "error: standard input ended after 10 frames, but --length gives 12"});
        // A test effect whose frame 9 jumps back to frame 2: without the length the stream has let it go
        // (and says how to keep it); with it, the host keeps it.
        const std::vector<std::string> jumpBack{"render", "lxtest_fetch", "--input",  "-",
                                                "--size", "4x6",          "--set",    "offset@8=0",
                                                "--set",  "offset@9=-7",  "--output", "{dir}/o_%02d.png"};
        cases.push_back({.what = "a jump back on a stream of unknown length",
                         .args = jumpBack,
                         .input = frames12,
                         .status = 1,
                         .error = "error: frame 2 of clip 'stdin' was already let go: a stream keeps frames from the "
                                  "lowest one the last render used (frame 8); give the clip's length with --length N, "
                                  "or give the clip as files",
                         .files = {"o_01.png", "o_02.png", "o_03.png", "o_04.png", "o_05.png", "o_06.png", "o_07.png",
                                   "o_08.png"}});
        // An effect that fetches a frame it did not list: the host cannot know it ahead.
        cases.push_back(
            {.what = "a fetch not listed by preRender on a stream with its length",
             .args = {"render", "lxtest_fetch", "--input", "-", "--size", "4x6", "--length", "12", "--frames", "10-12",
                      "--set", "announce=false", "--set", "offset=-3", "--output", "{dir}/o_%02d.png"},
             .input = frames12,
             .status = 1,
             .error = "error: frame 7 of clip 'stdin' was already let go: a stream keeps frames from the "
                      "lowest one the last render used or preRender lists for a later frame (frame 10); "
                      "give the effect its clip as files"});
    }
    // A text chunk that claims 2 GiB in a file of 114 bytes is passed over, not read into
    // memory, and the file ends inside it: under a memory limit too, that is what is said.
    for (const std::string type : {"tEXt", "iTXt"})
        for (const bool limited : {false, true})
            cases.push_back(
                {.what = "a " + type + " chunk claiming 2 GiB" + (limited ? ", under a memory limit" : ""),
                 .args = {"render", "lxtest_copy", "--threads", "2", "--input", "{dir}/claims.png", "--output",
                          "{dir}/o.png"},
                 .limits = limited ? std::vector<std::string>{"--as=1000000000"} : std::vector<std::string>{},
                 .prepare =
                     [type](const std::string& dir) { writeFile(dir + "/claims.png", pngWithChunkClaiming2GiB(type)); },
                 .status = 1,
                 .error = "claims.png' is not a readable PNG file: its " + type +
                          " chunk claims 2147483632 bytes, more than the file holds",
                 .files = {"claims.png"}});
    // An output that would replace a file the render reads is refused before anything is
    // written: a reversed sequence written over itself would read frames already replaced.
    cases.push_back({.what = "a sequence reversed over itself",
                     .args = {"render", "Reverse", "--input", "{dir}/s_%04d.png", "--output", "{dir}/s_%04d.png"},
                     .prepare = [](const std::string& dir) { writeFrames(dir, "s_%04d.png", 1, 8); },
                     .status = 1,
                     .error = "/s_%04d.png would replace '",
                     .files = frameNames("s_%04d.png", 1, 8)});
    // A hard link or a symbolic link is the file it leads to, an extra clip's files are read
    // as the main input's are, and only frames of the range are written.
    cases.push_back({.what = "an output frame that is a hard link to an input frame",
                     .args = {"render", "Reverse", "--input", "{dir}/s_%04d.png", "--output", "{dir}/o_%04d.png"},
                     .prepare =
                         [](const std::string& dir) {
                             writeFrames(dir, "s_%04d.png", 1, 8);
                             ::link((dir + "/s_0005.png").c_str(), (dir + "/o_0003.png").c_str());
                         },
                     .status = 1,
                     .error = "/o_0003.png') would replace '",
                     .files = sorted(frameNames("s_%04d.png", 1, 8) + std::vector<std::string>{"o_0003.png"})});
    cases.push_back({.what = "an output frame that is a symbolic link to an extra clip's still",
                     .args = {"render", "lxtest_copy", "--input", "bars", "--size", "4x2", "--length", "3", "--clip",
                              "matte={dir}/m.png", "--output", "{dir}/o_%04d.png"},
                     .prepare =
                         [](const std::string& dir) {
                             writeFrames(dir, "m.png", 1, 1);
                             ::symlink("m.png", (dir + "/o_0002.png").c_str());
                         },
                     .status = 1,
                     .error = "/o_0002.png') would replace '",
                     .files = {"m.png", "o_0002.png"}});
    cases.push_back({.what = "a link to an input frame that the range does not write",
                     .args = {"render", "Reverse", "--input", "{dir}/s_%04d.png", "--output", "{dir}/o_%04d.png",
                              "--frames", "4-5"},
                     .prepare =
                         [](const std::string& dir) {
                             writeFrames(dir, "s_%04d.png", 1, 8);
                             ::link((dir + "/s_0005.png").c_str(), (dir + "/o_0003.png").c_str());
                         },
                     .files = sorted(frameNames("s_%04d.png", 1, 8) + frameNames("o_%04d.png", 3, 5))});
    cases.push_back({.what = "an output pattern over files of the input numbered past the frames written",
                     .args = {"render", "Reverse", "--input", "{dir}/s_%04d.png", "--output", "{dir}/s_%04d.png"},
                     .prepare = [](const std::string& dir) { writeFrames(dir, "s_%04d.png", 101, 108); },
                     .files = frameNames("s_%04d.png", 1, 8) + frameNames("s_%04d.png", 101, 108)});

    // Options and their values.
    cases.push_back({.what = "a plug-in that is not there",
                     .args = {"render", "NoSuchEffect", "--output", "{dir}/o_%04d.png"},
                     .status = 1,
                     .error = "unknown plug-in 'NoSuchEffect'"});
    // A plug-in's own error line is no failure of the run: shown as a warning, the frames
    // written, exit 0.
    cases.push_back({.what = "a plug-in that logs an error while the run goes on",
                     .args = {"render", "Counter", "--set", "Text=abc", "--size", "32x18", "--length", "2", "--output",
                              "{dir}/c_%04d.png"},
                     .files = {"c_0001.png", "c_0002.png"}});
    // An empty value, as an unset shell variable gives, is refused on every option, never
    // taken as the option left out.
    for (const char* option : {"--output", "--frames", "--timecode", "--metadata", "--press", "--set", "--clip"})
        cases.push_back({.what = std::string("an empty ") + option,
                         .args = {"render", "HostCopy", "--size", "4x4", "--length", "1", option, ""},
                         .status = 2,
                         .error = std::string("error: ") + option + ": the value is empty; expected "});
    cases.push_back({.what = "an empty --fps on page",
                     .args = {"page", "HostCopy", "--fps", ""},
                     .status = 2,
                     .error = "error: --fps: the value is empty; expected frame rate of the clips"});
    // Frame numbers run from 1 to the largest int, the same for every option that takes one.
    cases.push_back({.what = "a key frame at the last frame number",
                     .args = {"render", "HostCopy", "--size", "4x4", "--length", "1", "--set", "gain@2147483647=50",
                              "--output", "{dir}/o_%d.png"},
                     .files = {"o_1.png"}});
    cases.push_back({.what = "a key frame past the last frame number",
                     .args = {"render", "HostCopy", "--size", "4x4", "--length", "1", "--set", "gain@2147483648=50",
                              "--output", "{dir}/o_%d.png"},
                     .status = 1,
                     .error = "--set gain@2147483648=50: '2147483648' is not a frame number (1 to 2147483647)"});
    cases.push_back({.what = "a press past the last frame number",
                     .args = {"page", "HostCopy", "--press", "reset@99999999999"},
                     .status = 1,
                     .error = "--press reset@99999999999: '99999999999' is not a frame number (1 to 2147483647)"});
    cases.push_back({.what = "a range past the last frame number",
                     .args = {"render", "HostCopy", "--frames", "1-2147483648", "--output", "{dir}/o_%d.png"},
                     .status = 1,
                     .error = "--frames 1-2147483648: expected A-B (or A), frame numbers from 1 to 2147483647"});
    cases.push_back({.what = "a length past the last frame number",
                     .args = {"render", "HostCopy", "--length", "2147483648", "--output", "{dir}/o_%d.png"},
                     .status = 1,
                     .error = "error: --length 2147483648: expected a number of frames from 1 to 2147483647"});
    // Numbers are decimal: a leading zero is no octal, "0x" no hexadecimal.
    cases.push_back({.what = "a length with a leading zero",
                     .args = {"render", "HostCopy", "--size", "4x4", "--length", "010", "--frames", "9-10", "--output",
                              "{dir}/o_%02d.png"},
                     .files = {"o_09.png", "o_10.png"}});
    cases.push_back({.what = "a thread count in hexadecimal",
                     .args = {"render", "HostCopy", "--threads", "0x10", "--output", "{dir}/o_%d.png"},
                     .status = 1,
                     .error = "error: --threads 0x10: from 1 to 256 workers"});
    // Bytes that are not UTF-8 are echoed escaped, alike wherever the message echoes them.
    cases.push_back(
        {.what = "a pressed key that is not UTF-8",
         .args = {"page", "HostCopy", "--press", "\xff\xfe"},
         .status = 1,
         .error = "error: --press \\xFF\\xFE: no button of the page has the key '\\xFF\\xFE' (its buttons: "});
    cases.push_back({.what = "a value that is not UTF-8",
                     .args = {"render", "HostCopy", "--set", "gain=\xff", "--output", "{dir}/o_%d.png"},
                     .status = 1,
                     .error = "--set gain=\\xFF: 'gain' is edited by slider 'Page1W_gain': '\\xFF' is not a number"});
    // Deliverables as the README's table writes them, without the suite's prefix; an effect
    // name that two plug-ins share is still refused.
    cases.push_back({.what = "a deliverable without its prefix",
                     .args = {"render", "LXSharpen", "--size", "8x8", "--length", "1", "--output", "{dir}/s_%d.png"},
                     .files = {"s_1.png"}});
    cases.push_back({.what = "an effect name that two plug-ins share",
                     .args = {"render", "SoloRGB", "--size", "8x8", "--length", "1", "--output", "{dir}/s_%d.png"},
                     .status = 1,
                     .error = "error: effect name 'SoloRGB' is shared by Lumivex_LXSoloRGB and Lumivex_LXgpuSoloRGB: "
                              "name the deliverable"});

    // Plug-in settings.
    cases.push_back({.what = "the radio member that is on turned off",
                     .args = {"render", "HostCopy", "--size", "4x4", "--length", "1", "--set", "r1=false", "--output",
                              "{dir}/o_%04d.png"},
                     .status = 1,
                     .error = "--set r1=false: 'r1' is the member that is on in its radio group; turn another member "
                              "on instead"});
    cases.push_back({.what = "a key the plug-in writes itself given as a setting",
                     .args = {"render", "HostCopy", "--size", "4x4", "--length", "1", "--set", "seenFrame=1",
                              "--output", "{dir}/o_%04d.png"},
                     .status = 1,
                     .error = "--set seenFrame=1: no control of the page edits 'seenFrame' and the plug-in writes it "
                              "itself, never reading it: it is no setting; lxhost page lxtest_copy --params lists "
                              "the settings"});
    // An in or out frame at or beyond the ends of an int: the range editing holds the frame after it within an int.
    for (const char* frame : {"2147483647", "2147483648", "3.4e38", "-3.4e38"})
        for (const char* key : {"startTime", "endTime"})
            for (const char* plugin : {"Pause", "Flash"})
                cases.push_back({.what = std::string(plugin) + " " + key + " at " + frame,
                                 .args = {"render", plugin, "--size", "64x36", "--length", "3", "--set",
                                          std::string(key) + "=" + frame, "--output", "{dir}/f_%04d.png"},
                                 .files = {"f_0001.png", "f_0002.png", "f_0003.png"}});
    cases.push_back(
        {.what = "a timer text of 120,000 characters, nearly all beyond the picture",
         .args = {"render", "Timer", "--size", "64x36", "--length", "1", "--set", "Text=" + std::string(120'000, 'W'),
                  "--set", "tOutlineON=true", "--output", "{dir}/t_%04d.png"},
         .files = {"t_0001.png"}});
    cases.push_back({.what = "a metadata value of 5 million characters, shown in a row and searched by a lamp",
                     .args = {"render", "MetaData",     "--metadata", "{dir}/meta.json",
                              "--size", "64x36",        "--length",   "2",
                              "--set",  "enable4=true", "--set",      "vMetadataToSlot1=Big",
                              "--set",  "LED1=true",    "--set",      "MetadataSlot1Search=Big",
                              "--set",  "search1=TAIL", "--output",   "{dir}/m_%04d.png"},
                     .prepare =
                         [](const std::string& dir) {
                             std::ofstream(dir + "/meta.json")
                                 << "{\"{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}\": {\"Big\": \""
                                 << std::string(5'000'000, 'W') << "TAIL\"}}";
                         },
                     .files = {"m_0001.png", "m_0002.png", "meta.json"}});

    // A picture drawn at a size far past any int: the logo's side from a stored size beyond its slider.
    cases.push_back({.what = "a metadata logo of size 3.4e38",
                     .args = {"render", "MetaData", "--size", "64x36", "--length", "1", "--set", "Logo_Size=3.4e38",
                              "--output", "{dir}/l_%04d.png"},
                     .files = {"l_0001.png"}});

    runCases(cases);
}

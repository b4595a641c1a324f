// Raw frames piped into lxhost: frames are read as they are needed, so the first output
// frame comes out before the input ends, and the spool of frames kept for an effect that
// asks for other frames grows only as far as it asks.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "CommandLineSupport.h"
#include "lxhost/Picture.h"
#include "lxhost/PngCodec.h"

using namespace lxhosttest;
namespace fs = std::filesystem;

namespace {
constexpr int kFrames = 200;
constexpr size_t kFrameBytes = 16 * 8 * 4; // raw BGRA frames of 16x8
// Streams with their length stated and without: the host's plan of the frames ahead keeps nothing more.
const std::vector<std::string> kWithAndWithoutLength[] = {{}, {"--length", std::to_string(kFrames)}};

// Frame n of the stream: every byte n (frames are told apart up to 255).
std::string rawFrame(int n) { return std::string(kFrameBytes, static_cast<char>(n)); }

// Bytes of the files in the folder that the process holds open (its spool, named or not),
// and whether it holds any.
size_t spoolBytes(int pid, const std::string& folder, bool* holdsAny = nullptr)
{
    size_t bytes = 0;
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto& entry : fs::directory_iterator(fds)) {
        std::error_code error;
        const std::string target = fs::read_symlink(entry.path(), error).string();
        if (error || target.rfind(folder + "/", 0) != 0)
            continue;
        struct stat st {};
        if (::stat(entry.path().c_str(), &st) == 0)
            bytes += static_cast<size_t>(st.st_size);
        if (holdsAny)
            *holdsAny = true;
    }
    return bytes;
}

lxtest::LxhostProcess startStream(const TempDir& spoolFolder, const std::vector<std::string>& effect)
{
    std::vector<std::string> args{"render", effect[0], "--input", "-", "--size", "16x8", "--output", "-"};
    args.insert(args.end(), effect.begin() + 1, effect.end());
    return testHost().withEnvironment("TMPDIR", spoolFolder.path()).start(args);
}
} // namespace

TEST(StreamInput, AnEffectOnTheCurrentFrameStreamsThroughWithoutASpool)
{
    for (const std::vector<std::string>& length : kWithAndWithoutLength) {
        SCOPED_TRACE(length.empty() ? "without --length" : "with --length");
        TempDir spool;
        std::vector<std::string> effect{"lxtest_copy"};
        effect.insert(effect.end(), length.begin(), length.end());
        lxtest::LxhostProcess host = startStream(spool, effect);
        ASSERT_TRUE(host.started());
        for (int n = 1; n <= kFrames; ++n) {
            ASSERT_TRUE(host.write(rawFrame(n).data(), kFrameBytes)) << n;
            // Frame n comes out while the input is still open and frame n + 1 not yet written.
            std::string out(kFrameBytes, '\0');
            ASSERT_TRUE(host.read(out.data(), kFrameBytes, 20000)) << "frame " << n << " did not come out";
            ASSERT_EQ(out, rawFrame(n)) << n;
            bool holdsAny = false;
            spoolBytes(host.pid(), spool.path(), &holdsAny);
            ASSERT_FALSE(holdsAny) << "a spool at frame " << n;
        }
        const RunResult r = host.finish();
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(spool.files().empty());
    }
}

TEST(StreamInput, EarlierAndLaterFramesComeFromASpoolThatGrowsOnlyAsFarAsAsked)
{
    for (const std::vector<std::string>& length : kWithAndWithoutLength)
        for (int offset : {-10, 3}) {
            SCOPED_TRACE(length.empty() ? "without --length" : "with --length");
            TempDir spool;
            std::vector<std::string> effect{"lxtest_fetch", "--set", "offset=" + std::to_string(offset)};
            effect.insert(effect.end(), length.begin(), length.end());
            lxtest::LxhostProcess host = startStream(spool, effect);
            ASSERT_TRUE(host.started());
            // Output frame n shows source frame n + offset, held to the clip.
            auto expected = [&](int n, int last) { return rawFrame(std::clamp(n + offset, 1, last)); };
            const size_t bound = static_cast<size_t>(std::abs(offset) + 1) * kFrameBytes;
            size_t largest = 0;
            int next = 1; // the next output frame
            for (int n = 1; n <= kFrames; ++n) {
                ASSERT_TRUE(host.write(rawFrame(n).data(), kFrameBytes)) << n;
                // Output frame n - offset needs no later source frame than n.
                for (; next + std::max(offset, 0) <= n; ++next) {
                    std::string out(kFrameBytes, '\0');
                    ASSERT_TRUE(host.read(out.data(), kFrameBytes, 20000)) << "offset " << offset << " frame " << next;
                    ASSERT_EQ(out, expected(next, kFrames)) << "offset " << offset << " frame " << next;
                }
                const size_t bytes = spoolBytes(host.pid(), spool.path());
                ASSERT_LE(bytes, bound) << "offset " << offset << " at frame " << n;
                largest = std::max(largest, bytes);
            }
            host.closeInput();
            for (; next <= kFrames; ++next) {
                std::string out(kFrameBytes, '\0');
                ASSERT_TRUE(host.read(out.data(), kFrameBytes, 20000)) << "offset " << offset << " frame " << next;
                EXPECT_EQ(out, expected(next, kFrames)) << "offset " << offset << " frame " << next;
            }
            const RunResult r = host.finish();
            EXPECT_EQ(r.status, 0) << r.err;
            // Frames kept beyond the few held in memory went to the spool.
            if (offset < -4) {
                EXPECT_GT(largest, 0u);
            }
            EXPECT_TRUE(spool.files().empty());
        }
}

namespace {
constexpr int kShortLength = 12;
constexpr size_t kShortBytes = 4 * 6 * 4; // frames of 4x6

// A short clip of 4x6 frames in which every frame and every byte in it are told apart, as a
// stream and as PNG files in the folder.
std::string shortClip(const TempDir& dir)
{
    std::string input;
    for (int n = 1; n <= kShortLength; ++n)
        for (size_t i = 0; i < kShortBytes; ++i)
            input += static_cast<char>(n * 16 + static_cast<int>(i % 16));
    for (int n = 1; n <= kShortLength; ++n) {
        const std::string frame = input.substr(static_cast<size_t>(n - 1) * kShortBytes, kShortBytes);
        char name[32];
        std::snprintf(name, sizeof name, "in_%02d.png", n);
        lxhost::Picture picture(4, 6, false);
        std::copy(frame.begin(), frame.end(), reinterpret_cast<char*>(picture.bytes()));
        lxhost::PngCodec::write(dir / name, picture, false);
    }
    return input;
}
} // namespace

// Without --length a stream's end is not known while it is read. An effect whose source frames do not depend on
// the end streams as from files; one whose frames do (the reverse counts from the end, the strobe's fade takes the
// next frame only inside the clip) stops at its first frame with one error line saying what to do, rather than
// render frames for a wrong end and exit 0.
TEST(StreamInput, AnEffectWhoseFramesDependOnAnUnknownEndStopsWithOneLine)
{
    const std::string plugins = LX_PLUGIN_DIR;
    TempDir dir;
    const std::string input = shortClip(dir);
    const struct {
        std::string effect;
        std::vector<std::string> settings;
        std::string error; // empty: streams as from files
    } cases[] = {
        {"lxtest_copy", {}, ""},
        {"lxtest_fetch", {"--set", "offset=2"}, ""},
        {"lxtest_fetch", {"--set", "offset=-3"}, ""},
        {plugins + "/Lumivex_LXPause.so", {}, ""},
        {plugins + "/Lumivex_LXStrobe.so", {}, ""},
        {plugins + "/Lumivex_LXReverse.so",
         {},
         "error: frame 1: Reverse asks for source frames that depend on where clip 'stdin' ends, which a stream does "
         "not tell until it ends; give its length with --length N, or give the clip as files"},
        {plugins + "/Lumivex_LXStrobe.so",
         {"--set", "framesMove=true", "--set", "simpleStrobe=false"},
         "error: frame 1: Strobe asks for source frames that depend on where clip 'stdin' ends"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words{"render", c.effect, "--size", "4x6", "--output", "-"};
        words.insert(words.end(), c.settings.begin(), c.settings.end());
        std::vector<std::string> fromFiles = words;
        fromFiles.insert(fromFiles.end(), {"--input", dir / "in_%02d.png"});
        words.insert(words.end(), {"--input", "-"});
        const std::string shown = c.effect + (c.settings.empty() ? "" : " " + c.settings.back());
        const RunResult streamed = runHost(words, input);
        if (!c.error.empty()) {
            EXPECT_NE(streamed.status, 0) << shown;
            ASSERT_TRUE(streamed.oneErrorLine()) << shown << "\n" << streamed.err;
            EXPECT_NE(streamed.errLines().back().find(c.error), std::string::npos) << shown << "\n" << streamed.err;
            EXPECT_TRUE(streamed.out.empty()) << shown;
            continue;
        }
        const RunResult reference = runHost(fromFiles);
        ASSERT_EQ(reference.status, 0) << shown << "\n" << reference.err;
        ASSERT_EQ(reference.out.size(), input.size()) << shown;
        EXPECT_EQ(streamed.status, 0) << shown << "\n" << streamed.err;
        EXPECT_TRUE(streamed.out == reference.out) << shown;
    }
}

// With --length the host asks the effect ahead which source frames every output frame of the range needs (with
// the parameters of that frame: key frames, and presses at frames, after which it asks again), and the stream keeps
// them: the time effects give the frames the same clip gives from files. A spool of room for 6 of the 4x6 frames
// shows that the strobe and the pause still hold only the few frames they use; the reverse, which needs the whole
// clip at its first frame, is refused with the spool's line before a frame is written.
TEST(StreamInput, WithItsLengthStatedATimeEffectGivesTheFramesOfTheClipFromFiles)
{
    const std::string plugins = LX_PLUGIN_DIR;
    const std::string reverse = plugins + "/Lumivex_LXReverse.so";
    const std::string strobe = plugins + "/Lumivex_LXStrobe.so";
    const std::string pause = plugins + "/Lumivex_LXPause.so";
    const std::vector<std::string> interFrame{"--set", "framesMove=true", "--set", "simpleStrobe=false"};
    const std::string room6 = std::to_string(6 * kShortBytes);
    TempDir dir;
    const std::string input = shortClip(dir);
    const struct {
        std::string what;
        std::string effect;
        std::vector<std::string> settings;
        std::string spoolLimit; // LX_SPOOL_LIMIT; empty: unset
        std::string error;      // empty: the frames from files
    } cases[] = {
        {"reverse", reverse, {}, "", ""},
        {"reverse, frames 3-7", reverse, {"--frames", "3-7"}, "", ""},
        {"strobe, inter-frame motion", strobe, interFrame, "", ""},
        // Held 3: output frames 3-5 show 4 fading into 5, and so on.
        {"strobe, inter-frame motion, held 3",
         strobe,
         {"--set", "framesMove=true", "--set", "simpleStrobe=false", "--set", "holdTime=3"},
         room6,
         ""},
        {"pause 3-5", pause, {"--set", "startTime=3", "--set", "endTime=5"}, room6, ""},
        // Frames 6-8 show 4-6; the press makes frame 9 show frame 3 again.
        {"pause 3-5, out set at 9",
         pause,
         {"--set", "startTime=3", "--set", "endTime=5", "--press", "setOut@9"},
         "",
         ""},
        // A press past the range changes nothing in it.
        {"pause 3-5, out set past the clip",
         pause,
         {"--set", "startTime=3", "--set", "endTime=5", "--press", "setOut@20"},
         room6,
         ""},
        // Frame 9 jumps back to frame 2.
        {"offset key frames", "lxtest_fetch", {"--set", "offset@8=0", "--set", "offset@9=-7"}, "", ""},
        {"reverse, spool of room for 6 frames",
         reverse,
         {},
         room6,
         "error: the spool of standard input would grow past its limit of 576 bytes (LX_SPOOL_LIMIT) to keep frame 7 "
         "(the effect keeps frames 1-12): give it the clip as files, or raise LX_SPOOL_LIMIT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> words{"render",   c.effect, "--size", "4x6", "--length", std::to_string(kShortLength),
                                       "--output", "-"};
        words.insert(words.end(), c.settings.begin(), c.settings.end());
        std::vector<std::string> fromFiles = words;
        fromFiles.insert(fromFiles.end(), {"--input", dir / "in_%02d.png"});
        words.insert(words.end(), {"--input", "-"});
        TempDir spool;
        lxtest::LxhostRunner host = testHost().withEnvironment("TMPDIR", spool.path());
        if (!c.spoolLimit.empty())
            host.withEnvironment("LX_SPOOL_LIMIT", c.spoolLimit);
        const RunResult streamed = host.run(words, input);
        EXPECT_TRUE(spool.files().empty());
        if (!c.error.empty()) {
            EXPECT_NE(streamed.status, 0);
            ASSERT_TRUE(streamed.oneErrorLine()) << streamed.err;
            EXPECT_EQ(streamed.errLines().back(), c.error);
            EXPECT_TRUE(streamed.out.empty());
            continue;
        }
        const RunResult reference = runHost(fromFiles);
        ASSERT_EQ(reference.status, 0) << reference.err;
        ASSERT_FALSE(reference.out.empty());
        EXPECT_EQ(streamed.status, 0) << streamed.err;
        EXPECT_TRUE(streamed.out == reference.out);
    }
}

// The spool holds at most LX_SPOOL_LIMIT bytes (K, M, G for KiB, MiB, GiB): an effect that keeps more earlier
// frames stops with one line at the first frame past the limit, and the spool goes with the process. An effect 30
// frames behind keeps 31 frames of 512 bytes, of which at most 4 are held in memory: the spool needs more than 26
// frames (13,312 bytes) and at most 31 (15,872 bytes).
TEST(StreamInput, TheSpoolStopsAtItsLimitWithOneLine)
{
    const struct {
        std::string limit;
        std::string error; // empty: the render ends well
    } cases[] = {
        {"15872", ""},
        {"16K", ""},
        {"1M", ""},
        {"13312", "error: the spool of standard input would grow past its limit of 13312 bytes (LX_SPOOL_LIMIT) to "
                  "keep frame "},
        {"5k", "its limit of 5120 bytes (LX_SPOOL_LIMIT)"},
        {"0", "its limit of 0 bytes (LX_SPOOL_LIMIT)"},
        {"", "LX_SPOOL_LIMIT '': expected the bytes the spool may hold"},
        {"12KB", "LX_SPOOL_LIMIT '12KB': expected the bytes the spool may hold"},
        {"-1", "LX_SPOOL_LIMIT '-1': expected"},
        {"1T", "LX_SPOOL_LIMIT '1T': expected"},
        {"17179869184G", "LX_SPOOL_LIMIT '17179869184G': expected"}, // 2^64 bytes
    };
    std::string input;
    for (int n = 1; n <= 60; ++n)
        input += rawFrame(n);
    for (const auto& c : cases) {
        TempDir spool;
        const RunResult r = testHost()
                                .withEnvironment("TMPDIR", spool.path())
                                .withEnvironment("LX_SPOOL_LIMIT", c.limit)
                                .run({"render", "lxtest_fetch", "--set", "offset=-30", "--input", "-", "--size", "16x8",
                                      "--output", "-"},
                                     input);
        if (c.error.empty()) {
            EXPECT_EQ(r.status, 0) << c.limit << "\n" << r.err;
            EXPECT_EQ(r.out.size(), input.size()) << c.limit;
        } else {
            EXPECT_NE(r.status, 0) << c.limit;
            ASSERT_TRUE(r.oneErrorLine()) << c.limit << "\n" << r.err;
            EXPECT_NE(r.errLines().back().find(c.error), std::string::npos) << r.err;
        }
        EXPECT_TRUE(spool.files().empty()) << c.limit;
    }
}

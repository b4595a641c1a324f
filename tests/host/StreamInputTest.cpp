// Raw frames piped into lxhost: frames are read as they are needed, so the first output
// frame comes out before the input ends, and the spool of frames kept for an effect that
// asks for other frames grows only as far as it asks.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "CommandLineSupport.h"

using namespace lxhosttest;
namespace fs = std::filesystem;

namespace {
constexpr int kFrames = 200;
constexpr size_t kFrameBytes = 16 * 8 * 4; // raw BGRA frames of 16x8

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
    TempDir spool;
    lxtest::LxhostProcess host = startStream(spool, {"lxtest_copy"});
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

TEST(StreamInput, EarlierAndLaterFramesComeFromASpoolThatGrowsOnlyAsFarAsAsked)
{
    for (int offset : {-10, 3}) {
        TempDir spool;
        lxtest::LxhostProcess host = startStream(spool, {"lxtest_fetch", "--set", "offset=" + std::to_string(offset)});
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

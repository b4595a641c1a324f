// Where lxhost writes its frames: what the output path names decides how it is written,
// a failed write names the system's reason, and neither a failure nor an interrupt leaves
// a partial or temporary file behind.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "CommandLineSupport.h"
#include "lxhost/HostError.h"
#include "lxhost/PngCodec.h"

using namespace lxhosttest;
namespace fs = std::filesystem;

namespace {
// One 4x2 frame of a solid colour, written to the path.
RunResult renderTo(const std::string& path)
{
    return runHost(
        {"render", "lxtest_copy", "--input", "solid:10,20,30", "--size", "4x2", "--length", "1", "--output", path});
}

// Red of the first pixel of the PNG at the path (blue first in the host's pictures).
int firstRed(const std::string& path) { return lxhost::PngCodec::read(path).row8(0)[2]; }

lxhost::Picture noise(int width, int height)
{
    lxhost::Picture p(width, height, false);
    std::mt19937 random(7);
    for (size_t i = 0; i < p.byteCount(); ++i)
        p.bytes()[i] = static_cast<uint8_t>(random());
    return p;
}

bool isHidden(const std::string& name) { return !name.empty() && name[0] == '.'; }
} // namespace

TEST(OutputFiles, ARegularFileOrALinkToOneIsReplacedWholeAndKeepsItsPermissions)
{
    TempDir dir;
    {
        std::ofstream(dir / "old.png") << "an older file";
    }
    ::chmod((dir / "old.png").c_str(), 0640);
    {
        std::ofstream(dir / "real.png") << "the link's file";
    }
    fs::create_symlink(dir / "real.png", dir / "link.png");

    for (const char* name : {"old.png", "link.png", "new.png"}) {
        const RunResult r = renderTo(dir / name);
        ASSERT_EQ(r.status, 0) << name << "\n" << r.err;
        EXPECT_EQ(firstRed(dir / name), 10) << name;
    }
    struct stat st {};
    ASSERT_EQ(::stat((dir / "old.png").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_TRUE(fs::is_symlink(dir / "link.png")); // the link stays, its file is new
    EXPECT_EQ(firstRed(dir / "real.png"), 10);
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"link.png", "new.png", "old.png", "real.png"}));
}

TEST(OutputFiles, ANamedPipeIsWrittenInPlaceNotReplaced)
{
    TempDir dir;
    const std::string pipe = dir / "pipe.png";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] {
        std::ifstream in(pipe, std::ios::binary); // opens once lxhost opens it for writing
        received.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
    const RunResult r = renderTo(pipe);
    reader.join();
    ASSERT_EQ(r.status, 0) << r.err;
    struct stat st {};
    ASSERT_EQ(::lstat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    {
        std::ofstream(dir / "received.png", std::ios::binary) << received;
    }
    EXPECT_EQ(firstRed(dir / "received.png"), 10);
}

TEST(OutputFiles, ADeviceIsWrittenInPlaceNotReplaced)
{
    // A device node of the null device, made in the private folder (nothing under /dev is
    // touched). Only root can make one; run as root, rename would have replaced it.
    TempDir dir;
    const std::string device = dir / "null.png";
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "cannot make a device node here (" << std::strerror(errno) << "): needs root";
    const RunResult r = renderTo(device);
    ASSERT_EQ(r.status, 0) << r.err;
    struct stat st {};
    ASSERT_EQ(::lstat(device.c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"null.png"}));
}

TEST(OutputFiles, AFolderOrALinkLeadingNowhereIsRefused)
{
    TempDir dir;
    fs::create_directory(dir / "folder.png");
    fs::create_symlink(dir / "gone.png", dir / "dangling.png");
    struct Case {
        std::string name;
        std::string mentions;
    };
    for (const Case& c : {Case{"folder.png", "folder.png': it is a folder"},
                          Case{"dangling.png", "dangling.png': it is a symbolic link that leads nowhere"}}) {
        const RunResult r = renderTo(dir / c.name);
        EXPECT_NE(r.status, 0) << c.name;
        EXPECT_TRUE(r.oneErrorLine()) << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    }
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"dangling.png", "folder.png"}));
}

TEST(OutputFiles, ALinkToAPipeWithoutAPathIsWrittenThroughTheLink)
{
    // /dev/stdout and /proc/self/fd/1 lead to the runner's pipe, which has no path of its own.
    TempDir dir;
    for (const std::string link : {"/dev/stdout", "/proc/self/fd/1"}) {
        const RunResult r = renderTo(link);
        ASSERT_EQ(r.status, 0) << link << "\n" << r.err;
        std::ofstream(dir / "out.png", std::ios::binary) << r.out;
        EXPECT_EQ(firstRed(dir / "out.png"), 10) << link;
    }
}

TEST(OutputFiles, AFailedWriteNamesTheSystemsReasonAndLeavesNothing)
{
    // A file-size limit stands in for a full disk: both end a write with the system's
    // reason, which the message must carry.
    lxtest::LxhostRunner limited("/usr/bin/prlimit");
    if (!limited.available())
        GTEST_SKIP() << "prlimit is not installed";
    TempDir dir;
    lxhost::PngCodec::write(dir / "noise.png", noise(128, 128), false); // about 64 KB, little to compress
    const RunResult r = limited.withEnvironment("LX_PLUGIN_PATH", LXHOST_TEST_PLUGIN_DIR)
                            .run({"--fsize=16384", testHost().binary(), "render", "lxtest_copy", "--input",
                                  dir / "noise.png", "--output", dir / "out.png"});
    EXPECT_NE(r.status, 0);
    EXPECT_TRUE(r.oneErrorLine()) << r.err;
    EXPECT_NE(r.err.find("error: cannot write '" + (dir / "out.png") + "': " + std::strerror(EFBIG)), std::string::npos)
        << r.err;
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"noise.png"}));
}

// Whether the process has a file of the folder open: a frame being written, named or not
// ("/tmp/lxhost-cli-x/#1234 (deleted)" for a file without a name).
bool writingInto(int pid, const std::string& folder)
{
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ignored)) {
        const std::string target = fs::read_symlink(entry.path(), ignored).string();
        if (target.rfind(folder + "/", 0) == 0)
            return true;
    }
    return false;
}

TEST(OutputFiles, AnInterruptedRenderLeavesNoTemporaryFile)
{
    // Every signal that ends a process by default and comes from outside it (a user, a
    // timer, a CPU-time limit, a power failure) or stands for a crash, sent while a frame is
    // being written. Frames are written without a name until they are whole, so none is
    // left behind even by SIGKILL. Without /proc to name such a file by (lxhost run in a
    // mount namespace of its own with /proc hidden), they are written under a temporary
    // name, which every signal that can be caught removes.
    const std::vector<int> caught{SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGUSR1, SIGUSR2,
                                  SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF, SIGPWR,  SIGSTKFLT};
    const std::vector<int> uncaught{SIGKILL, SIGSEGV, SIGABRT, SIGBUS, SIGTRAP, SIGSYS};
    // lxhost runs under a core size limit of 0, so that the signals whose default action
    // dumps core write no core file.
    lxtest::LxhostRunner noCore("/usr/bin/prlimit");
    if (!noCore.available())
        GTEST_SKIP() << "prlimit is not installed";
    noCore.withEnvironment("LX_PLUGIN_PATH", LXHOST_TEST_PLUGIN_DIR);
    // In the sanitizer build its own handlers would take a SIGSEGV or SIGBUS sent from
    // outside for a crash of lxhost's and end it with their report and status 1.
    noCore.withSanitizerOptions("handle_segv=0:handle_sigbus=0");
    const std::vector<std::string> hideProc{"/usr/bin/unshare", "--mount", "/bin/sh", "-c",
                                            "mount -t tmpfs none /proc && exec \"$0\" \"$@\""};
    const bool procHideable = lxtest::LxhostRunner("/usr/bin/unshare")
                                  .run({"--mount", "/bin/sh", "-c", "mount -t tmpfs none /proc"})
                                  .status == 0;
    if (!procHideable)
        std::printf("[ SKIPPED  ] named temporary files: cannot hide /proc in a mount namespace here\n");

    for (const bool unnamed : {true, false}) {
        if (!unnamed && !procHideable)
            continue;
        std::vector<int> signals = caught;
        if (unnamed)
            signals.insert(signals.end(), uncaught.begin(), uncaught.end());
        for (int signal : signals) {
            SCOPED_TRACE(std::string(unnamed ? "unnamed" : "named") + " temporary files, signal " +
                         std::to_string(signal));
            TempDir dir;
            std::vector<std::string> args{"--core=0"};
            if (!unnamed)
                args.insert(args.end(), hideProc.begin(), hideProc.end());
            // Large frames: writing each takes long enough to be caught at it.
            args.insert(args.end(), {testHost().binary(), "render", "lxtest_copy", "--input", "ramp", "--size",
                                     "2048x1024", "--length", "50", "--output", dir / "out_%04d.png"});
            lxtest::LxhostProcess host = noCore.start(args);
            ASSERT_TRUE(host.started());
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            bool writing = false;
            while (!writing && std::chrono::steady_clock::now() < deadline) {
                writing = writingInto(host.pid(), dir.path());
                if (!writing)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ASSERT_TRUE(writing) << "no frame was being written";
            host.signal(signal);
            const RunResult r = host.finish();
            EXPECT_EQ(r.status, 128 + signal) << r.err;
            for (const std::string& name : dir.files()) {
                EXPECT_FALSE(isHidden(name)) << name << " left behind";
                if (!isHidden(name)) {
                    EXPECT_NO_THROW(lxhost::PngCodec::read(dir / name)) << name;
                }
            }
        }
    }
}

TEST(OutputFiles, AnOutputNameUpToTheLongestTheFileSystemTakesIsWritten)
{
    // A frame that replaces a file is linked under a longer temporary name first (and
    // written under one, where the file system makes no unnamed file); a final name near the
    // file system's limit must still be writable, and one past it is refused with the reason.
    TempDir dir;
    const long limit = ::pathconf(dir.path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(limit, 16);
    const size_t nameMax = static_cast<size_t>(limit);
    const std::string accent = "\xC3\xA9"; // é: a cut between its two bytes would split it
    struct Case {
        std::string name;
        bool written;
    };
    const Case cases[] = {
        {std::string(nameMax - 7 - 4, 'a') + ".png", true},
        {std::string(nameMax - 4, 'b') + ".png", true},
        {std::string(nameMax - 4 - 1, 'c') + ".png", true},
        {[&] {
             std::string name = "d";
             while (name.size() + accent.size() + 4 <= nameMax)
                 name += accent;
             return name + ".png";
         }(),
         true},
        {std::string(nameMax - 4 + 1, 'e') + ".png", false},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        const RunResult r = renderTo(dir / c.name);
        if (c.written) {
            EXPECT_EQ(r.status, 0) << c.name.size() << " bytes\n" << r.err;
            const RunResult again = renderTo(dir / c.name);
            EXPECT_EQ(again.status, 0) << c.name.size() << " bytes, replaced\n" << again.err;
            expected.push_back(c.name);
            if (r.status == 0) {
                EXPECT_EQ(firstRed(dir / c.name), 10) << c.name.size() << " bytes";
            }
        } else {
            EXPECT_NE(r.status, 0);
            EXPECT_TRUE(r.oneErrorLine()) << r.err;
            EXPECT_NE(r.err.find(std::strerror(ENAMETOOLONG)), std::string::npos) << r.err;
        }
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.files(), expected); // no temporary file left beside them
}

TEST(OutputFiles, ANamedPipeWhoseReaderLeavesIsOneErrorLineNamingIt)
{
    TempDir dir;
    // About 512 KB that compress little: far more than the pipe holds once its reader left.
    lxhost::PngCodec::write(dir / "noise.png", noise(512, 256), false);
    const std::string pipe = dir / "pipe.png";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::thread reader([&] {
        const int fd = ::open(pipe.c_str(), O_RDONLY); // returns once lxhost opens it for writing
        char start[100];
        if (fd >= 0) {
            (void)!::read(fd, start, sizeof start);
            ::close(fd);
        }
    });
    const RunResult r = runHost({"render", "lxtest_copy", "--input", dir / "noise.png", "--output", pipe});
    reader.join();
    EXPECT_EQ(r.status, 1) << r.err; // not ended by SIGPIPE
    EXPECT_TRUE(r.oneErrorLine()) << r.err;
    EXPECT_NE(r.err.find("error: cannot write '" + pipe + "': the reader of the pipe closed it"), std::string::npos)
        << r.err;
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"noise.png", "pipe.png"}));
}

TEST(OutputFiles, AFailedWriteToStandardOutputIsOneErrorLineAndAFailure)
{
    // Whatever prints to standard output (the list, the page, the help, raw frames), a write
    // that does not arrive ends lxhost with one line saying why, never with success. Text
    // whose reader left (lxhost list | head) is the exception: the reader had what it
    // wanted, and lxhost ends as any program whose reader left, by SIGPIPE without a line.
    const bool haveFull = std::filesystem::exists("/dev/full");
    const std::string full = std::strerror(ENOSPC);
    struct Command {
        std::vector<std::string> args;
        std::string what; // what a message of a failed write names
    };
    const Command commands[] = {
        {{"list"}, ""},
        {{"page", "lxtest_copy"}, ""},
        {{"page", "lxtest_copy", "--json"}, ""},
        {{"--help"}, ""},
        {{"render", "--help"}, ""},
        {{"render", "lxtest_copy", "--size", "64x36", "--length", "3", "--output", "-"}, "frames "},
    };
    enum class Output { ReaderGone, Full, Closed };
    for (const Command& command : commands) {
        for (Output output : {Output::ReaderGone, Output::Full, Output::Closed}) {
            lxtest::LxhostRunner host = testHost();
            std::string expected;
            switch (output) {
            case Output::ReaderGone:
                host.withOutputReaderGone();
                if (!command.what.empty())
                    expected = "error: the reader of standard output closed it";
                break;
            case Output::Full:
                if (!haveFull)
                    continue;
                host.withOutputTo("/dev/full");
                expected = "error: cannot write " + command.what + "to standard output: " + full;
                break;
            case Output::Closed:
                host.withOutputClosed();
                expected = "error: standard output is not open for writing";
                break;
            }
            const RunResult r = host.run(command.args);
            std::string shown;
            for (const auto& a : command.args)
                shown += a + " ";
            if (expected.empty()) {
                EXPECT_EQ(r.status, 128 + SIGPIPE) << shown << "\n" << r.err;
                for (const std::string& line : r.errLines())
                    EXPECT_NE(line.rfind("error:", 0), 0u) << shown << "\n" << r.err;
                continue;
            }
            EXPECT_EQ(r.status, 1) << shown << static_cast<int>(output) << "\n" << r.err;
            EXPECT_TRUE(r.oneErrorLine()) << shown << static_cast<int>(output) << "\n" << r.err;
            EXPECT_EQ(r.errLines().empty() ? "" : r.errLines().back(), expected) << shown;
        }
    }
}

// The lxhost command line, run as users and the acceptance tests run it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <thread>

#include <nlohmann/json.hpp>

#include "CommandLineSupport.h"
#include "PngChunks.h"
#include "lxhost/PngCodec.h"

using namespace lxhosttest;

namespace {
// A PNG of a few dozen bytes whose header claims any size: 8-bit RGBA, an empty image
// stream, an end.
std::string pngClaiming(uint32_t width, uint32_t height, bool interlaced = false)
{
    // The lengths are passed explicitly because these bytes hold zeros, at which a plain C string
    // would end. With the interlace byte the header comes to 13 bytes, the size a PNG IHDR must
    // have: 4 + 4 + 4 + 1.
    const std::string header = bigEndian(width) + bigEndian(height) + std::string("\x08\x06\x00\x00", 4) +
                               std::string(1, interlaced ? '\x01' : '\x00');
    // The chunks are well formed and complete, so a reader fails on the missing pixel data and not
    // on the file's structure. The length 8 again keeps the zero bytes of the stream.
    return pngSignature() + chunk("IHDR", header) + chunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) +
           chunk("IEND", "");
}
} // namespace

// --verbose on list adds the columns of each plug-in's identity, and nothing else: the
// information lines of the plug-ins it loads show with LX_LOG=info alone (on stderr).
TEST(CommandLine, ListShowsOneLinePerPlugInWithItsIdentity)
{
    // The option is tried after the command and before it, and both orders must give the same
    // listing.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"list", "--verbose"}, std::vector<std::string>{"--verbose", "list"}}) {
        // LX_LOG is removed, not merely left alone: a value inherited from the shell that runs the
        // tests could bring information lines onto stderr and fail the check below.
        const RunResult r = testHost().withoutEnvironment("LX_LOG").run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        // The leading line end ties the match to the start of a row, so the deliverable name must
        // be the first column. The tab at the end shows that the second GUID is followed by a
        // further column.
        EXPECT_NE(r.out.find("\nlxtest_copy\tHostCopy\tCopies the input unchanged \u2014 for tests\tLX_Test\t"
                             "{11111111-2222-3333-4444-555555555555}\t{66666666-7777-8888-9999-AAAAAAAAAAAA}\t"),
                  std::string::npos)
            << r.out;
        // HostFetch has no description; its column stays as an empty field between two tabs, so
        // the columns after it keep their places.
        EXPECT_NE(r.out.find("\nlxtest_fetch\tHostFetch\t\tLX_Test\t"), std::string::npos);
        EXPECT_EQ(r.err.find("info:"), std::string::npos) << r.err;
    }

    // The reverse case, with logging on and --verbose left out: the information line appears on
    // stderr while stdout keeps the short table.
    const RunResult logged = testHost().withEnvironment("LX_LOG", "info").run({"list"});
    EXPECT_EQ(logged.status, 0) << logged.err;
    // rfind with position 0 can match at the start alone, so this is a "starts with" test. The
    // line end after "description" proves that the identity columns are absent.
    EXPECT_EQ(logged.out.rfind("deliverable\teffect\tdescription\n", 0), 0u) << logged.out;
    EXPECT_NE(logged.err.find("info: HostCopy started"), std::string::npos) << logged.err;
}

// One folder of usable plug-ins and one of unusable libraries are searched together. The unusable
// ones must cost a warning each, not the exit status or the rest of the list.
TEST(CommandLine, ListPassesOverLibrariesThatAreNotPlugIns)
{
    // The runner is built from scratch here because testHost() puts just the good folder on the
    // path. The two folders are joined by a colon, as in PATH.
    const RunResult r = lxtest::LxhostRunner()
                            .withEnvironment("LX_PLUGIN_PATH",
                                             std::string(LXHOST_TEST_PLUGIN_DIR) + ":" + LXHOST_BAD_PLUGIN_DIR)
                            .run({"list"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("lxtest_copy\tHostCopy\t"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("lxtest_empty"), std::string::npos);
    // The message is matched with the full path and the reason. A library that loads but registers
    // nothing gets a different reason from one without the entry point, checked next.
    EXPECT_NE(r.err.find("warning: plug-in '" + std::string(LXHOST_BAD_PLUGIN_DIR) +
                         "/lxtest_empty.so' registers no classes in its moduleInit (not listed)"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("lxtest_noinit.so' has no moduleInit entry point (not listed)"), std::string::npos);
    // The word must not occur anywhere in stderr, so the wording of the warnings has to avoid it
    // too.
    EXPECT_EQ(r.err.find("error"), std::string::npos);
}

// The same unusable files are used in two ways: named by path on the command line, where each is a
// fatal error, and met during a search of a folder, where the damaged ones are skipped with a
// warning.
TEST(CommandLine, APlugInThatIsNotAWholeLibraryOfThisMachineIsRefusedOrPassedOver)
{
    TempDir dir;
    // The test plug-in itself serves as raw material, so each damaged copy differs from a loadable
    // library in one respect alone. The inner block closes the stream once the bytes are read.
    std::string intact;
    {
        std::ifstream in(std::string(LXHOST_TEST_PLUGIN_DIR) + "/lxtest_copy.so", std::ios::binary);
        intact.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Guards the cut below: were the library 20000 bytes or less, substr would return it whole and
    // the "truncated" case would test an intact file.
    ASSERT_GT(intact.size(), 20000u);
    // Cut within its mapped segments: the dynamic loader maps them all the same, and the
    // first read past the end of the file is a SIGBUS.
    const std::string cut = dir / "cut.so";
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before lxhost looks at it.
        std::ofstream(cut, std::ios::binary) << intact.substr(0, 20000);
    }
    std::string narrow = intact;
    // The rest of the file stays that of a 64-bit library, so the refusal has to come from this
    // one byte of the ELF identification.
    narrow[4] = 1; // EI_CLASS: ELFCLASS32
    const std::string foreign = dir / "foreign.so";
    {
        std::ofstream(foreign, std::ios::binary) << narrow;
    }
    const std::string pipe = dir / "pipe.so";
    // No process ever writes to this pipe. An ordinary open for reading would wait for a writer,
    // so the host has to tell the kind of file before opening it that way.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = dir / "folder.so";
    std::filesystem::create_directory(folder);

    struct Case {
        std::string path;
        std::string problem;
    };
    // Each text is what must follow the quoted path in the message. The one for the cut file stops
    // after "segment " because the segment's number and the details depend on how the plug-in was
    // built.
    const Case cases[] = {
        {cut, "is truncated or damaged: segment "},
        {foreign, "is a 32-bit library; this host loads 64-bit ones"},
        {folder, "is a folder, not a library file"},
        {pipe, "is a FIFO (named pipe), not a library file"},
        {"/dev/null", "is a character device, not a library file"},
    };
    for (const Case& c : cases) {
        // Both commands load a plug-in from a path, and both must refuse it with status 1, one
        // error line and an empty stdout.
        for (const std::string command : {"page", "render"}) {
            const RunResult r = runHost({command, c.path, "--size", "4x4", "--length", "1"});
            EXPECT_EQ(r.status, 1) << command << " " << c.path << "\n" << r.err;
            EXPECT_TRUE(r.oneErrorLine()) << r.err;
            EXPECT_NE(r.err.find("error: plug-in '" + c.path + "' " + c.problem), std::string::npos) << r.err;
            EXPECT_EQ(r.out, "");
        }
    }

    // In a plug-in folder the damaged libraries are named once each and passed over, by the
    // list and by a search for an effect name; what is no file at all is not a library there.
    const lxtest::LxhostRunner withDamaged = lxtest::LxhostRunner().withEnvironment(
        "LX_PLUGIN_PATH", std::string(LXHOST_TEST_PLUGIN_DIR) + ":" + dir.path());
    // A search succeeds: `listed` is text stdout must contain, and `passedOver` is the ending of
    // the warnings, which tells whether the library was left out of a list or of a search by name.
    struct Search {
        std::vector<std::string> args;
        std::string listed;
        std::string passedOver;
    };
    // A listing looks at the whole path, and so does looking up HostCopy, since an effect name is
    // not a file name. The page shows gain=50, the slider's default, as proof that the right
    // plug-in was still found.
    for (const Search& s : {Search{{"list"}, "lxtest_copy\tHostCopy\t", " (not listed)"},
                            Search{{"page", "HostCopy"}, "  gain=50 (float)\n", " (passed over)"}}) {
        const RunResult r = withDamaged.run(s.args);
        EXPECT_EQ(r.status, 0) << s.args[0] << "\n" << r.err;
        EXPECT_NE(r.out.find(s.listed), std::string::npos) << r.out;
        EXPECT_EQ(r.err.find("error"), std::string::npos) << r.err;
        std::vector<std::string> warnings;
        for (const std::string& line : r.errLines())
            if (line.rfind("warning: ", 0) == 0)
                warnings.push_back(line);
        // The order in which a folder is read is not fixed, so the warnings are sorted. Both paths
        // share the folder, and "cut.so" sorts before "foreign.so", which settles the indices
        // below.
        std::sort(warnings.begin(), warnings.end());
        // Exactly two: the FIFO and the folder, although their names end in .so, must not be
        // mentioned. The assertion also protects the indexing that follows.
        ASSERT_EQ(warnings.size(), 2u) << r.err;
        EXPECT_EQ(warnings[0].rfind("warning: plug-in '" + cut + "' is truncated or damaged: segment ", 0), 0u);
        EXPECT_EQ(warnings[1],
                  "warning: plug-in '" + foreign + "' is a 32-bit library; this host loads 64-bit ones" + s.passedOver);
        // An "ends with" test, needed because the middle of this message is left open. The size is
        // compared first, since the unsigned subtraction would wrap round on a shorter line.
        EXPECT_TRUE(warnings[0].size() > s.passedOver.size() &&
                    warnings[0].compare(warnings[0].size() - s.passedOver.size(), s.passedOver.size(), s.passedOver) ==
                        0)
            << warnings[0];
    }
}

// Checks the text form of a page after two settings, then the JSON form of the same page without
// any.
TEST(CommandLine, PagePrintsTheControlsOptionsAndParametersAfterTheSets)
{
    const RunResult r = runHost({"page", "HostCopy", "--set", "gain=12", "--set", "mode=invert"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("  slider Page1W_gain key=gain rect=10,1,10,1 caption=\"gain\" default=50 range=0..100"),
              std::string::npos)
        << r.out;
    // The new value shows here, while the slider line above still gives default=50: a setting
    // changes the parameter and not the control's description.
    EXPECT_NE(r.out.find("  gain=12 (float)\n"), std::string::npos);
    // The item was given by name and is stored as its index: the items are copy, invert, swap, so
    // "invert" becomes 1.
    EXPECT_NE(r.out.find("  mode=1 (int)\n"), std::string::npos);
    // The value names each key that was set, in the order of the --set options; swapping the two
    // options would change this string.
    EXPECT_NE(r.out.find("  changes=\"gain;mode;\" (string)\n"), std::string::npos);
    // Events go to stderr, so stdout holds nothing but the page.
    EXPECT_NE(r.err.find("event: copy-range 10 20 2 3\n"), std::string::npos) << r.err;

    // The plug-in is named by its deliverable this time, and must resolve to the same effect,
    // HostCopy.
    const RunResult j = runHost({"page", "lxtest_copy", "--json"});
    ASSERT_EQ(j.status, 0) << j.err;
    // The parser accepts a single JSON value and nothing around it, so a stray line on stdout
    // makes the test fail here.
    const auto doc = nlohmann::json::parse(j.out);
    EXPECT_EQ(doc["plugin"]["effect"], "HostCopy");
    // Controls are looked up by position. A control inserted before the sixth one in the test
    // plug-in would shift this index.
    EXPECT_EQ(doc["controls"][5]["items"], nlohmann::json::array({"copy", "invert", "swap"}));
    EXPECT_EQ(doc["parameters"]["gain"]["value"], 50.0);
    EXPECT_EQ(doc["timeline"][0]["name"], "copy-range");
}

TEST(CommandLine, ARebuiltPageKeepsTheValuesSetAndHoldsEachControlOnce)
{
    // The page built once, with nothing set, is the reference for the rebuilt one.
    const RunResult once = runHost({"page", "HostCopy", "--json"});
    ASSERT_EQ(once.status, 0) << once.err;
    // The settings come before --rebuild-page, so there are values that differ from the defaults
    // for the rebuild to lose.
    const RunResult twice = runHost(
        {"page", "HostCopy", "--set", "gain=12", "--set", "r2=true", "--rebuild-page", "--json"});
    ASSERT_EQ(twice.status, 0) << twice.err;
    const auto first = nlohmann::json::parse(once.out);
    const auto rebuilt = nlohmann::json::parse(twice.out);
    // The whole arrays are compared, so a doubled, missing or reordered control fails. They can be
    // equal despite gain=12 because a control records its default and not the current value.
    EXPECT_EQ(rebuilt["controls"], first["controls"]);
    // The controls' defaults go only to keys without a value; the radio group keeps its choice.
    EXPECT_EQ(rebuilt["parameters"]["gain"]["value"], 12.0);
    // Both buttons of the group are checked: a rebuild that applied defaults again could switch
    // one on without switching the other off.
    EXPECT_EQ(rebuilt["parameters"]["r2"]["value"], true);
    EXPECT_EQ(rebuilt["parameters"]["r1"]["value"], false);
}

// Follows a solid colour from the command line to the pixels of a written file, and checks the
// names of the files.
TEST(CommandLine, RenderWritesEightBitPngFramesNumberedByThePattern)
{
    TempDir dir;
    const RunResult r = runHost({"render", "HostCopy", "--input", "solid:10,20,30,200", "--size", "8x4", "--length",
                                 "5", "--frames", "2-4", "--output", dir / "out_%04d.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The numbers are those of the clip's frames, 2 to 4, not a count from 1, and %04d pads them
    // to four digits. Comparing the whole folder also shows that frames 1 and 5 were not written.
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"out_0002.png", "out_0003.png", "out_0004.png"}));
    const lxhost::Picture p = lxhost::PngCodec::read(dir / "out_0003.png");
    EXPECT_FALSE(p.isSixteenBit());
    EXPECT_EQ(p.width(), 8);
    // The last pixel of the last row: x = 7 starts at byte 7 * 4 = 28. Samples are held as blue,
    // green, red, alpha, so solid:10,20,30,200 reads back as 30, 20, 10, 200. A mistake in row
    // length or size would show at this corner first.
    EXPECT_EQ((std::vector<int>{p.row8(3)[28], p.row8(3)[29], p.row8(3)[30], p.row8(3)[31]}),
              (std::vector<int>{30, 20, 10, 200}));
    EXPECT_EQ(r.out, "");
}

// The input colour is given in 8-bit terms, so the depth of the written file has to follow from
// the rendering and not from the source.
TEST(CommandLine, AFrameRenderedAtSixteenBitsIsWrittenAtSixteenBits)
{
    TempDir dir;
    const RunResult r = runHost({"render", "HostFetch", "--input", "solid:1,2,3", "--size", "6x2", "--length", "1",
                                 "--set", "mode=chain", "--output", dir / "f.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    const lxhost::Picture p = lxhost::PngCodec::read(dir / "f.png");
    // This must hold before row16 is used below, hence an assertion that ends the test.
    ASSERT_TRUE(p.isSixteenBit());
    // Indices count samples, four to a pixel: the first sample of pixel 4, then the second of
    // pixel 2. Neither 12345 nor 1000 is a multiple of 257, the step between 8-bit values widened
    // to 16 bits, so a passage through 8 bits would alter both.
    EXPECT_EQ(p.row16(0)[4 * 4], 12345);
    EXPECT_EQ(p.row16(0)[2 * 4 + 1], 1000);
}

// Raw frames have no header: --size alone tells where one ends, and the number of bytes received
// tells how many there are.
TEST(CommandLine, RawFramesGoInOnStandardInputAndOutOnStandardOutput)
{
    // Two frames of 3x2 pixels at 4 bytes each, 48 bytes in all. Multiplying by 7 gives 48
    // different bytes even after wrapping at 256, so a swapped or shifted byte cannot go unseen.
    std::string frames(2 * 3 * 2 * 4, '\0');
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i] = static_cast<char>(i * 7);
    // No --length is given, so both frames must be found from the end of the input.
    const RunResult r = runHost({"render", "lxtest_copy", "--input", "-", "--size", "3x2", "--output", "-"}, frames);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, frames);

    const RunResult shifted = runHost({"render", "lxtest_fetch", "--input", "-", "--size", "3x2", "--set", "offset=1",
                                       "--frames", "1", "--output", "-"},
                                      frames);
    ASSERT_EQ(shifted.status, 0) << shifted.err;
    // A frame is 3 * 2 * 4 = 24 bytes, so the text from byte 24 on is the second frame.
    EXPECT_EQ(shifted.out, frames.substr(24)); // frame 1 shows frame 2
}

// A table of command lines that must fail. Each has to end with a nonzero status and one error
// line that contains the row's text, and together they must leave no output file behind.
TEST(CommandLine, BadInputIsOneErrorLineAndNothingWritten)
{
    TempDir dir;
    const std::string out = dir / "o_%d.png";
    const std::string metadata = dir / "bad.json";
    {
        std::ofstream(metadata) << "{ not json";
    }
    const std::string huge = dir / "huge.png";
    {
        // A file of a few dozen bytes that claims 60000 * 60000 * 4 bytes, about 14 GB, of pixels.
        // The refusal has to come from the header's claim.
        std::ofstream(huge, std::ios::binary) << pngClaiming(60000, 60000);
    }
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string mentions;
    };
    // Some rows differ by which check must catch them. A last frame of 2147483647 still fits an
    // int and is refused against the clip's 100 frames; 99999999999 does not fit and is refused as
    // a number. The raw input row sends 40 bytes where a 4x4 frame needs 64, so it ends inside
    // frame 1.
    const Case cases[] = {
        {{"render", "NoSuchEffect"}, "", "unknown plug-in 'NoSuchEffect'"},
        {{"render", ""}, "", "the plug-in name is empty: give a deliverable name, an effect name or a path"},
        {{"render", "/nowhere/lib.so"}, "", "does not exist"},
        {{"render", std::string(LXHOST_BAD_PLUGIN_DIR) + "/lxtest_empty.so"}, "", "registers no classes"},
        {{"render", "HostCopy", "--frames", "5-2"}, "", "--frames 5-2"},
        {{"render", "HostCopy", "--frames", "0-3"}, "", "--frames 0-3"},
        {{"render", "HostCopy", "--frames", "1-200"}, "", "the clip has frames 1-100"},
        {{"render", "HostCopy", "--frames", "1-2147483647"}, "", "the clip has frames 1-100"},
        {{"render", "HostCopy", "--frames", "1-99999999999"}, "", "frame numbers from 1 to 2147483647"},
        {{"render", "HostCopy", "--frames", "two"}, "", "--frames two"},
        {{"render", "HostCopy", "--size", "0x10"}, "", "--size 0x10"},
        {{"render", "HostCopy", "--fps", "26"}, "", "--fps 26"},
        {{"render", "HostCopy", "--timecode", "10:00:00;00"},
         "",
         "--timecode 10:00:00;00: ';' marks drop-frame time code, which 25 frames a second does not count"},
        {{"render", "HostCopy", "--fps", "29.97", "--timecode", "00:01:00;01"},
         "",
         "--timecode 00:01:00;01: drop-frame time code skips 00:01:00;00 and ;01: no frame has that label"},
        {{"render", "HostCopy", "--fps", "30", "--timecode", "10:00:00:30"},
         "",
         "--timecode 10:00:00:30: expected HH:MM:SS:FF (hours to 23, frames below 30 at 30 frames a second)"},
        {{"render", "HostCopy", "--timecode", "24:00:00:00"}, "", "--timecode 24:00:00:00: expected HH:MM:SS:FF"},
        {{"render", "HostCopy", "--length", "0"}, "", "--length 0"},
        {{"render", "HostCopy", "--threads", "-1"}, "", "--threads -1: from 1 to 256 workers"},
        {{"render", "HostCopy", "--threads", "0"}, "", "--threads 0: from 1 to 256 workers"},
        // An empty value is not the option left out (the default).
        {{"render", "HostCopy", "--threads", ""}, "", "--threads: the value is empty"},
        {{"render", "HostCopy", "--size", ""}, "", "--size: the value is empty"},
        {{"render", "HostCopy", "--length", ""}, "", "--length: the value is empty"},
        {{"page", "HostCopy", "--size", ""}, "", "--size: the value is empty"},
        {{"render", "HostCopy", "--threads", "100000"}, "", "--threads 100000: from 1 to 256 workers"},
        {{"render", "HostCopy", "--key", "Alt"}, "", "--key Alt"},
        {{"render", "HostCopy", "--set", "gain"}, "", "--set gain"},
        {{"render", "HostCopy", "--set", "gain=loud"}, "", "'loud' is not a number"},
        // Beyond the float range: stored as an infinity, were it taken.
        {{"render", "HostCopy", "--set", "gain=1e39"}, "", "'1e39' is beyond what a float parameter holds"},
        {{"render", "HostCopy", "--set", "gain@2=-1e39"}, "", "'-1e39' is beyond what a float parameter holds"},
        {{"render", "HostCopy", "--set", "loose=4e38"}, "", "'4e38' is beyond what a float parameter holds"},
        {{"render", "HostCopy", "--set", "mode=zigzag"}, "", "whose items are 0 \"copy\", 1 \"invert\", 2 \"swap\""},
        {{"render", "HostCopy", "--set", "mode@3=1"}, "", "key frames are for float keys"},
        {{"render", "HostCopy", "--input", dir / "missing.png"}, "", "missing.png"},
        {{"render", "HostCopy", "--input", huge}, "", "huge.png' claims 60000x60000 pixels, more than the host takes"},
        {{"render", "HostCopy", "--input", "solid:300,0,0"}, "", "solid:300,0,0"},
        {{"render", "HostCopy", "--input", "-", "--size", "4x4"}, std::string(40, 'x'), "ends within frame 1"},
        {{"render", "HostCopy", "--clip", "nameonly"}, "", "--clip nameonly"},
        {{"render", "HostCopy", "--metadata", metadata}, "", "is not valid JSON"},
        {{"render", "HostCopy", "--size", "4x4", "--length", "2", "--output", dir / "single.png"},
         "",
         "no frame-number field"},
        {{"render", "HostCopy", "--output", dir / "o_%s.png"}, "", "o_%s.png"},
        {{"render", "HostCopy", "--output", dir / "absent/o_%d.png"}, "", "absent' of"},
        {{"render"}, "", "plugin is required"},
        {{"dance"}, "", "dance"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        const bool writes = std::find(args.begin(), args.end(), "--output") != args.end();
        // Rows that render get an output pattern in the temporary folder, so that a frame written
        // by mistake is seen by the folder check at the end. Rows with their own --output keep it,
        // and a bare "render" stays bare because the missing plug-in name is its subject.
        if (!writes && args.size() > 1 && args[0] == "render") {
            args.push_back("--output");
            args.push_back(out);
        }
        const RunResult r = runHost(args, c.input);
        std::string shown;
        for (const auto& a : c.args)
            shown += a + " ";
        // The status just has to be nonzero here; which value it takes is left open.
        EXPECT_NE(r.status, 0) << shown;
        EXPECT_TRUE(r.oneErrorLine()) << shown << "\n" << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << shown << "\n" << r.err;
    }
    // The two files the test made itself, and nothing else: no row wrote a frame, not even a
    // partial one.
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"bad.json", "huge.png"}));
}

// A pipe cannot be rewound or opened a second time for the same data. A reader that looked at the
// header and then opened the file again would lose the picture, so both kinds of one-pass input
// are tried.
TEST(CommandLine, APngOnAFifoOrStandardInputIsReadOnce)
{
    TempDir dir;
    // 5x3, every sample its own value.
    lxhost::Picture picture(5, 3, false);
    std::string expected;
    for (int y = 0; y < 3; ++y)
        for (int i = 0; i < 5 * 4; ++i) {
            // Colours run from 10 to 28 in row 0, 30 to 48 in row 1 and 50 to 68 in row 2, so rows
            // cannot be confused. Alpha is the exception to the distinct values: each fourth
            // sample is 255.
            picture.row8(y)[i] = static_cast<uint8_t>(i % 4 == 3 ? 255 : 10 + y * 20 + i);
            // Collected in the picture's own byte order, which is also what raw output must show.
            expected += static_cast<char>(picture.row8(y)[i]);
        }
    lxhost::PngCodec::write(dir / "source.png", picture, false);
    std::string png;
    {
        std::ifstream in(dir / "source.png", std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string fifo = dir / "frames.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    for (const std::string& input : {fifo, std::string("/dev/stdin")}) {
        // The process is started without waiting for its end, because the picture has to be
        // supplied while it runs.
        lxtest::LxhostProcess host = testHost().start({"render", "lxtest_copy", "--input", input, "--output", "-"});
        ASSERT_TRUE(host.started());
        std::thread writer;
        if (input == fifo) {
            // Opened for writing once lxhost opens it for reading (ENXIO until then); closed
            // after the one picture, so a second open by lxhost would wait for ever.
            writer = std::thread([&] {
                // The limit keeps the test from hanging if lxhost exits before it opens the pipe:
                // the loop ends and the thread can still be joined.
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                int fd = -1;
                while ((fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 && errno == ENXIO &&
                       std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                // Nothing was opened, so nothing is written; the failure is reported by the checks
                // on the output and status below.
                if (fd < 0)
                    return;
                ::fcntl(fd, F_SETFL, 0);
                EXPECT_EQ(::write(fd, png.data(), png.size()), static_cast<ssize_t>(png.size()));
                ::close(fd);
            });
        } else {
            host.write(png.data(), png.size());
            // Closing the pipe marks the end of the picture, as closing the FIFO does in the other
            // branch.
            host.closeInput();
        }
        // The buffer is sized for one raw frame, 5 * 3 * 4 = 60 bytes, since the reader is told
        // how much to expect.
        std::string out(expected.size(), '\0');
        EXPECT_TRUE(host.read(out.data(), out.size(), 20000)) << input;
        const RunResult r = host.finish();
        // No thread exists in the stdin case. In the FIFO case it must be joined before `writer`
        // goes out of scope, or the program would be terminated; that is why the checks since its
        // start are EXPECTs, which do not leave the test early.
        if (writer.joinable())
            writer.join();
        EXPECT_EQ(r.status, 0) << input << "\n" << r.err;
        EXPECT_EQ(out, expected) << input;
    }
}

// lxhost is run under a limit on its address space to show when it allocates a frame: after pixel
// data has arrived for a PNG, and with a message naming the frame when the memory cannot be had.
TEST(CommandLine, APngClaimingMoreThanItsDataHoldsFailsOnItsDataNamingTheFile)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "an address-space limit does not hold the sanitizer's own reservations";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "an address-space limit does not hold the sanitizer's own reservations";
#endif
#endif
    // The runner's program is prlimit. Its arguments are the limit followed by the real lxhost
    // command line, and lxhost inherits the limit.
    lxtest::LxhostRunner limited("/usr/bin/prlimit");
    if (!limited.available())
        GTEST_SKIP() << "prlimit is not installed";
    TempDir dir;
    // A whole 16384x16384 frame is 1 GiB at 8 bits: under half of that, only a file whose
    // data is read as it comes fails on that data rather than on its first allocation.
    const std::string limit = "--as=" + std::to_string(512u << 20);
    const std::string plain = dir / "plain.png";
    const std::string interlaced = dir / "interlaced.png";
    {
        std::ofstream(plain, std::ios::binary) << pngClaiming(16384, 16384);
    }
    {
        std::ofstream(interlaced, std::ios::binary) << pngClaiming(16384, 16384, true);
    }
    // Interlaced files are tried as well because their rows arrive in several passes and cannot
    // simply be decoded from top to bottom.
    for (const std::string& file : {plain, interlaced}) {
        // The environment is set on `limited`, whose child becomes lxhost; testHost() merely
        // supplies the path of the binary. The worker count is fixed at 2 because thread stacks
        // take address space from the same limit.
        const RunResult r = limited.withEnvironment("LX_PLUGIN_PATH", LXHOST_TEST_PLUGIN_DIR)
                                .run({limit, testHost().binary(), "render", "lxtest_copy", "--threads", "2", "--input",
                                      file, "--output", dir / "o_%d.png"});
        EXPECT_EQ(r.status, 1) << file;
        // An assertion, since back() on an empty list of lines would be undefined.
        ASSERT_TRUE(r.oneErrorLine()) << r.err;
        // The end of the line is libpng's own message. Out of memory here would mean that the
        // frame was allocated on the word of the header.
        EXPECT_EQ(r.errLines().back(), "error: '" + file + "' is not a readable PNG file: Not enough image data");
    }

    // A file whose data does fill such a frame (16384 rows of 1-bit grey, a few dozen
    // kilobytes compressed) runs out of memory, and says what it was making.
    const std::string full = dir / "full.png";
    {
        FILE* f = std::fopen(full.c_str(), "wb");
        ASSERT_TRUE(f);
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, f);
        // One bit per pixel keeps the file cheap to make: a row is 16384 / 8 = 2048 bytes, 32 MiB
        // for the image before compression, while the decoded frame at 4 bytes a pixel needs 1
        // GiB.
        png_set_IHDR(png, info, 16384, 16384, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        std::vector<uint8_t> row(16384 / 8, 0);
        for (int y = 0; y < 16384; ++y)
            png_write_row(png, row.data());
        png_write_end(png, nullptr);
        // Both the writer and the file are closed before lxhost runs, so buffered data is on disk
        // by then.
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
    }
    // So do the other sources of a frame that size.
    struct Case {
        std::vector<std::string> source;
        std::string line;
    };
    // Each source words its message differently, naming the file, the generated clip or the raw
    // input. The raw case is given no input here, so the allocation has to fail before a short
    // read can be noticed.
    const Case cases[] = {
        {{"--input", full}, "error: out of memory making the 16384x16384 frame buffer of '" + full + "'"},
        {{"--input", "bars", "--size", "16384x16384"},
         "error: out of memory making the 16384x16384 frame of the bars clip"},
        {{"--input", "-", "--size", "16384x16384"}, "error: out of memory making a 16384x16384 frame of the raw input"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{limit, testHost().binary(), "render", "lxtest_copy", "--threads",
                                      "2",   "--length",          "1",      "--output",    dir / "o_%d.png"};
        args.insert(args.end(), c.source.begin(), c.source.end());
        const RunResult r = limited.withEnvironment("LX_PLUGIN_PATH", LXHOST_TEST_PLUGIN_DIR).run(args);
        EXPECT_EQ(r.status, 1) << c.source[1];
        ASSERT_TRUE(r.oneErrorLine()) << r.err;
        EXPECT_EQ(r.errLines().back(), c.line);
    }
    // The three inputs alone remain: none of the failed renders left an output file.
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"full.png", "interlaced.png", "plain.png"}));
}

// Mixes settings that take effect with ones that cannot, and expects the render to succeed with a
// warning for each of the latter.
TEST(CommandLine, SettingsThatReachNothingWarnOnceEach)
{
    // Frames 1-2 are rendered from a clip of 5. The key at frame 3 lies outside that range but
    // inside the clip, so it is warned about for its value, -5, and not for its frame; the key at
    // frame 9 is outside the clip itself.
    const RunResult r = runHost({"render",   "lxtest_copy", "--size",   "4x4",
                                 "--length", "5",           "--frames", "1-2",
                                 "--clip",   "clipA=ramp",  "--clip",   "clipB=solid:1,2,3",
                                 "--set",    "gain=150",    "--set",    "gain@3=-5",
                                 "--set",    "gain@9=10",   "--set",    "SourceON=false",
                                 "--set",    "builtPages=7"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> warnings;
    // Other stderr lines are ignored, and the 9 characters of "warning: " are cut off.
    for (const std::string& line : r.errLines())
        if (line.rfind("warning: ", 0) == 0)
            warnings.push_back(line.substr(9));
    // The order of the warnings is not part of the test. In the sorted list "--clip" precedes
    // "--set", and "gain=" precedes "gain@". Comparing complete lists also catches a warning given
    // twice.
    std::sort(warnings.begin(), warnings.end());
    // Keys the plug-in holds ("builtPages") or reads without a control ("SourceON") are
    // kept quietly: only what reaches nothing is named (a key that reaches nothing at all
    // is refused: CommandLineGuidanceTest).
    EXPECT_EQ(warnings,
              (std::vector<std::string>{
                  "--clip clipB: the page has no clip selector of that name (it has clipA); the clip is not used",
                  "--set gain=150: outside the slider's range 0..100",
                  "--set gain@3=-5: outside the slider's range 0..100",
                  "--set gain@9=10: frame 9 is outside the clip (frames 1-5); the key frame is never reached",
              }));
}

// lxhost asks for 256 workers where the system allows about 60 threads, and must report the
// shortfall in one line with the system's reason.
TEST(CommandLine, AWorkerPoolTheSystemCutsShortIsOneErrorLine)
{
    // Root is not held to a thread limit: lxhost runs under one as a user of its own, whose
    // count no other process shares.
    lxtest::LxhostRunner limited("/usr/bin/prlimit");
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run lxhost as another user under a thread limit";
    if (!limited.available() || !std::filesystem::exists("/usr/bin/setpriv"))
        GTEST_SKIP() << "prlimit and setpriv are not installed";
    // A number from 61000 to 61999 taken from the process id, so that test runs going on side by
    // side rarely share a user and with it a thread count.
    const std::string user = std::to_string(61000 + ::getpid() % 1000);
    // Three programs in a chain: prlimit sets the limit, setpriv gives up root for the new user
    // and group, and lxhost then runs with both in force. The user must change before lxhost
    // starts, because the limit does not bind root.
    const RunResult r = limited.withEnvironment("LX_PLUGIN_PATH", LXHOST_TEST_PLUGIN_DIR)
                            .withEnvironment("ASAN_OPTIONS", "detect_leaks=0")
                            .run({"--nproc=64:64", "/usr/bin/setpriv", "--reuid=" + user, "--regid=" + user,
                                  "--clear-groups", "--", testHost().binary(), "render", "lxtest_copy", "--size", "4x4",
                                  "--length", "1", "--threads", "256"});
    EXPECT_EQ(r.status, 1);
    ASSERT_TRUE(r.oneErrorLine()) << r.err;
    std::smatch m;
    // The line is kept in a variable of its own because the match results refer to its characters
    // and are read after the regex call.
    const std::string line = r.errLines().back();
    ASSERT_TRUE(std::regex_match(line, m, std::regex("error: could not start ([0-9]+) of 256 worker threads: (.+)")))
        << line;
    // The captured number counts workers that did not start: with about 60 running, 256 - 60
    // leaves some 196. The bound is loose because lxhost's other threads count as well.
    EXPECT_GT(std::stoi(m[1]), 190); // about 60 started under the limit of 64
    // EAGAIN is what thread creation reports when the limit on threads is reached.
    EXPECT_EQ(m[2], std::strerror(EAGAIN));
}

// The mode=verify setting makes the test plug-in fail an assertion during rendering; the host must
// turn that into an ordinary error exit, not a crash.
TEST(CommandLine, AFailedKitAssertionNamesItsPlaceAndExitsWithOne)
{
    const RunResult r = runHost({"render", "HostFetch", "--size", "4x4", "--length", "1", "--set", "mode=verify"});
    EXPECT_EQ(r.status, 1);
    // The text of the failed expression is required, and the source file's name below. The line
    // number after the colon is left open, so that edits to the plug-in do not break the test.
    EXPECT_NE(r.err.find("error: TFERROXVERIFY expression \"frame < 0\" failed! ("), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("FetchPlugin.cpp:"), std::string::npos);
}

// Key names are given in two styles, "F11" and "shift", and --key is repeated to hold both at
// once.
TEST(CommandLine, HeldKeysAndThreadsAreAccepted)
{
    const RunResult r = runHost({"render", "HostCopy", "--size", "4x4", "--length", "3", "--key", "F11", "--key",
                                 "shift", "--threads", "3", "--fps", "29.97"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("error"), std::string::npos);
}

TEST(CommandLine, ASinglePngGivenALengthIsHeldForThatManyFrames)
{
    // A still on a timeline lasts as long as it is made to; a numbered sequence is as long
    // as its files.
    TempDir dir;
    // A 3x2 picture has 24 bytes, so the values run from 40 to 40 + 9 * 23 = 247 without wrapping.
    // Alpha varies with the rest and must come through unchanged too.
    lxhost::Picture still(3, 2, false);
    for (size_t i = 0; i < still.byteCount(); ++i)
        still.bytes()[i] = static_cast<uint8_t>(40 + 9 * i);
    lxhost::PngCodec::write(dir / "still.png", still, false);
    const std::string frame(reinterpret_cast<const char*>(still.bytes()), still.byteCount());
    struct Case {
        std::vector<std::string> extra;
        int frames;
    };
    // `frames` is the number of copies expected on stdout. The last row shows that --frames still
    // selects within the lengthened clip: frames 3 and 4 of 4 give two copies.
    const Case cases[] = {
        {{}, 1},
        {{"--length", "1"}, 1},
        {{"--length", "4"}, 4},
        {{"--length", "4", "--frames", "3-4"}, 2},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"render", "lxtest_copy", "--input", dir / "still.png", "--output", "-"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const RunResult r = runHost(args);
        ASSERT_EQ(r.status, 0) << c.frames << "\n" << r.err;
        std::string expected;
        for (int i = 0; i < c.frames; ++i)
            expected += frame;
        // Comparing the full output checks the count and the content together: one frame too many
        // or too few changes the length.
        EXPECT_EQ(r.out, expected) << c.frames << " frames";
    }
    // The given length is also the limit: frame 3 of a still held for 2 frames is refused,
    // although each frame would be the same picture.
    const RunResult past = runHost(
        {"render", "lxtest_copy", "--input", dir / "still.png", "--length", "2", "--frames", "3", "--output", "-"});
    EXPECT_NE(past.status, 0);
    EXPECT_TRUE(past.oneErrorLine()) << past.err;
    EXPECT_NE(past.err.find("the clip has frames 1-2"), std::string::npos) << past.err;
}

TEST(CommandLine, AnErrorOrWarningLineEscapesWhatIsNotPrintableText)
{
    // Echoed values keep a message on one line and send nothing to the terminal: line ends,
    // tabs, other control characters (C0, DEL, C1) and bytes that are not UTF-8 are escaped;
    // text in any script is shown as it is.
    TempDir dir;
    const std::string latin1 = dir / "latin1.json"; // a metadata file saved in Latin-1
    {
        // The byte E9 on its own is not valid UTF-8, so the JSON parser's complaint is likely to
        // quote it; the escaped form is looked for in the error line.
        std::ofstream(latin1, std::ios::binary) << "{\"\xE9t\xE9\": {}}";
    }
    struct Case {
        std::vector<std::string> args;
        std::string line; // the whole last line, or a part of it when `whole` is false
        bool whole;
    };
    // Some literals are split because a hexadecimal escape in C++ takes in as many hex digits as
    // follow: "\x80b" would be read as one escape. Line feed and tab are shown as \n and \t, other
    // control characters by number, so a carriage return becomes \x0D. C2 9B is valid UTF-8 but
    // encodes a C1 control, so both of its bytes are escaped.
    const Case cases[] = {
        {{"render", "HostCopy", "--size", "64x36\nX"},
         "error: --size 64x36\\nX: expected WIDTHxHEIGHT, each from 1 to 16384",
         true},
        {{"render", "HostCopy", "--size", "64\tx36\r"},
         "error: --size 64\\tx36\\x0D: expected WIDTHxHEIGHT, each from 1 to 16384",
         true},
        {{"render", "HostCopy", "--key", "\x1B[2J\x7F"}, "error: --key \\x1B[2J\\x7F: not a key", false},
        // Invalid UTF-8: a lone continuation byte, an overlong '/', a surrogate, a sequence cut short.
        {{"render", "HostCopy", "--key",
          "a\x80"
          "b\xC0\xAF"
          "c\xED\xA0\x80"
          "d\xE2\x82"},
         "error: --key a\\x80b\\xC0\\xAFc\\xED\\xA0\\x80d\\xE2\\x82: not a key",
         false},
        {{"render", "HostCopy", "--key",
          "\xC2\x9B"
          "1m"},
         "error: --key \\xC2\\x9B1m: not a key",
         false},
        {{"render", "HostCopy", "--key", "Cl\xC3\xA9 \xE9\x8D\xB5 \xF0\x9F\x8E\xAC"},
         "error: --key Cl\xC3\xA9 \xE9\x8D\xB5 \xF0\x9F\x8E\xAC: not a key",
         false},
        {{"render", "HostCopy", "--metadata", latin1}, "\\xE9", false},
        {{"da\nnce"}, "error: unknown command 'da\\nnce': list, page or render (see lxhost --help)", true},
        {{"render", "HostCopy", "ex\ntra"}, "error: The following argument was not expected: ex\\ntra", false},
        {{"page", "HostCopy", "--size", "4x4", "--length", "1", "--set", "no\nsuch=1"},
         "warning: --set no\\nsuch=1: no control of the page edits 'no\\nsuch'",
         false},
    };
    for (const Case& c : cases) {
        const RunResult r = runHost(c.args);
        std::string shown;
        for (const auto& a : c.args)
            shown += a + " ";
        // The kind of message decides the expected outcome: a row that expects a warning must exit
        // with 0, the others must fail.
        const bool warns = c.line.rfind("warning: ", 0) == 0;
        EXPECT_EQ(r.status != 0, !warns) << shown << "\n" << r.err;
        if (!warns) {
            EXPECT_TRUE(r.oneErrorLine()) << shown << "\n" << r.err;
        }
        const std::vector<std::string> lines = r.errLines();
        // The text is looked for among all lines, since a run that goes on after a warning may
        // print others too.
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return c.whole ? line == c.line : line.find(c.line) != std::string::npos;
        });
        EXPECT_NE(found, lines.end()) << shown << "\n" << r.err;
        // Whichever line holds the expected text, no line may carry a raw control byte. Bytes from
        // 0x80 up are let through, because text in other scripts is shown unescaped.
        for (const std::string& line : lines)
            for (unsigned char byte : line)
                EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << shown << ": a control byte in '" << line << "'";
    }
}

// A metadata file that cannot be used is one error line that names the file, found before anything is rendered: a
// file of another kind is never read (a device or a pipe may not end), one larger than 64 MiB is refused by its
// size, and every fault of its content names the file too, with the file's bytes outside ASCII escaped.
TEST(CommandLine, AMetadataFileThatCannotBeUsedIsOneLineNamingTheFile)
{
    TempDir dir;
    // The quotation marks are part of the string, so it can be joined straight into JSON text as a
    // key.
    const std::string set = "\"{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}\"";
    // Writes a file and returns its path, so the table below can create its files as it is
    // initialised. The unnamed stream is closed before the return.
    const auto file = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    };
    const std::string fifo = dir / "pipe.json";
    // Nothing writes to this pipe, so a host that tried to read it would wait and the test would
    // hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ::mkdir((dir / "folder.json").c_str(), 0700);
    const std::string large = file("large.json", "{}");
    // One byte over the limit: 64 * 1024 * 1024 + 1 = 67108865, the number the message must give.
    std::filesystem::resize_file(large, (64u << 20) + 1); // sparse: no disk is taken
    // The rows go from the kind of file, through its size and its JSON syntax, to the shape of its
    // content. 1e999 is correct JSON grammar but too large for a double, and is refused along with
    // the syntax errors. In list.json the key holds the JSON escape \n, which is decoded to a line
    // feed and must appear as \x0A.
    const struct {
        std::string path;
        std::string mentions; // after "metadata file 'PATH'"
    } cases[] = {
        {"/dev/zero", " is a device: give a regular JSON file"},
        {fifo, " is a named pipe: give a regular JSON file"},
        {dir / "folder.json", " is a folder: give a regular JSON file"},
        {dir / "missing.json", " cannot be read: No such file or directory"},
        {large, " holds 67108865 bytes, more than the 64 MiB a metadata file may hold"},
        {file("huge.json", "{" + set + ": {\"a\": 1e999}}"), " is not valid JSON: "},
        {file("tiny.json", "{" + set + ": {\"a\": -1e999}}"), " is not valid JSON: "},
        {file("broken.json", "{" + set + ": {\"a\": \"b\""), " is not valid JSON: "},
        {file("empty.json", ""), " is not valid JSON: "},
        {file("value.json", "{" + set + ": {\"a\": \"\xff\xfe\"}}"), " is not valid JSON: "},
        {file("key.json", "{" + set + ": {\"\xc3\x28\": \"b\"}}"), " is not valid JSON: "},
        {file("array.json", "[" + set + "]"), " must hold an object of metadata sets by GUID"},
        {file("set.json", "{" + set + ": 3}"), ": set {7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7} must hold an object"},
        {file("guid.json", "{\"camera\": {}}"), ": 'camera' is not a metadata set GUID"},
        {file("list.json", "{" + set + ": {\"a\\nb\": [1]}}"), ": the value of 'a\\x0Ab' in set"},
        {file("null.json", "{" + set + ": {\"a\": null}}"), ": the value of 'a' in set"},
    };
    for (const auto& c : cases) {
        const RunResult r = runHost({"render", "lxtest_copy", "--size", "4x4", "--length", "1", "--metadata", c.path,
                                     "--output", dir / "out_%d.png"});
        EXPECT_NE(r.status, 0) << c.path;
        ASSERT_TRUE(r.oneErrorLine()) << c.path << "\n" << r.err;
        const std::string line = r.errLines().back();
        // Position 0 makes this a "starts with" test: the path comes first, then the reason, and
        // details after the reason are left open.
        EXPECT_EQ(line.find("error: metadata file '" + c.path + "'" + c.mentions), 0u) << line;
        // Stricter than for echoed arguments: plain printable ASCII alone. The test works whether
        // char is signed or not, as a byte from 0x80 up fails the first comparison when negative
        // and the second when positive.
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char ch) { return ch >= 0x20 && ch < 0x7f; })) << line;
    }
    // out_1.png is the name the pattern gives the single frame, so its absence shows that no row
    // got as far as writing it.
    EXPECT_FALSE(std::filesystem::exists(dir / "out_1.png"));

    // A file of exactly the limit is read (JSON text and white space after it).
    std::string text = "{" + set + ": {\"a\": \"b\"}}";
    // Pads the text with spaces to 67108864 bytes, one fewer than the refused file, which fixes
    // the limit as inclusive.
    text.resize(64u << 20, ' ');
    const std::string limit = file("limit.json", text);
    const RunResult r = runHost({"render", "lxtest_copy", "--size", "4x4", "--length", "1", "--metadata", limit});
    EXPECT_EQ(r.status, 0) << r.err;
}

// The check a plug-in library passes before the dynamic loader maps it: damaged copies of a
// built test plug-in, each refused with what is wrong with it. Where a damage is placed and
// what it must be reported as are worked out here from the intact file's own headers.
#include <elf.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "TemporaryFolder.h"
#include "lxhost/LibraryFileCheck.h"

using namespace lxhost;

namespace {
// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, which the
// size assertion in SetUp turns into a failed test.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Copies the value out with memcpy because an offset into a character buffer need not be aligned
// for T. The caller must make sure that offset + sizeof(T) lies within bytes.
template <class T>
T fieldAt(const std::string& bytes, size_t offset)
{
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Overwrites in place, so the length stays the same. Callers spell out T to match the width of the
// field: a plain 0 is an int, and writing it to the two-byte e_shnum would also clear the field
// after it.
template <class T>
void setAt(std::string& bytes, size_t offset, const T& value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Puts the bytes through a real file because the check takes a descriptor. Every call reuses the
// same name in the folder, and an empty result means the library was accepted.
std::string problemOf(const lxtest::TemporaryFolder& folder, const std::string& bytes)
{
    const std::string path = folder / "library.so";
    {
        // The unnamed stream is closed at the end of this statement, so all bytes are in the file
        // before it is opened below. Truncating keeps the tail of an earlier, longer copy from
        // surviving.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A fatal ASSERT cannot be used in a function that returns a value.
    EXPECT_GE(fd, 0);
    const std::string problem = elfLibraryProblem(fd);
    ::close(fd);
    return problem;
}

// The last byte is inclusive: range(64, 56) gives "(bytes 64-119)". The count must be at least 1.
std::string range(uint64_t first, uint64_t bytes)
{
    return "(bytes " + std::to_string(first) + "-" + std::to_string(first + bytes - 1) + ")";
}
} // namespace

class LibraryFileCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        intact = readFile(std::string(LXHOST_TEST_PLUGIN_DIR) + "/lxtest_copy.so");
        ASSERT_GT(intact.size(), sizeof(Elf64_Ehdr));
        std::memcpy(&header, intact.data(), sizeof header);
        for (size_t i = 0; i < header.e_phnum; ++i)
            programs.push_back(fieldAt<Elf64_Phdr>(intact, header.e_phoff + i * sizeof(Elf64_Phdr)));
        // The damages below rely on the usual layout: program headers first, section
        // headers last.
        ASSERT_EQ(header.e_phoff, sizeof(Elf64_Ehdr));
        ASSERT_EQ(header.e_shoff + uint64_t{header.e_shnum} * sizeof(Elf64_Shdr), intact.size());
    }

    // The first segment with bytes in the file that a cut at size leaves incomplete, as
    // the check names it.
    std::string firstSegmentCutAt(size_t size) const
    {
        // Segments are taken in header order, not by file offset. One that ends exactly at the cut
        // is whole: 100 bytes at offset 4096 survive a cut at 4196 but not one at 4195.
        for (size_t i = 0; i < programs.size(); ++i)
            if (programs[i].p_filesz > 0 && programs[i].p_offset + programs[i].p_filesz > size)
                return "segment " + std::to_string(i) + " " + range(programs[i].p_offset, programs[i].p_filesz);
        return "no segment";
    }

    // The size is that of the damaged copy, not of the intact file.
    std::string tail(size_t size) const
    {
        return " reaches past the end of the file (" + std::to_string(size) + " bytes)";
    }

    lxtest::TemporaryFolder folder{"lxhost-elf"};
    std::string intact;
    Elf64_Ehdr header{};
    // Kept in header order, since the index is the segment number the messages give.
    std::vector<Elf64_Phdr> programs;
};

// The control for the other tests: a refusal there comes from the damage and not from the plug-in
// itself.
TEST_F(LibraryFileCheck, TheIntactLibraryPasses) { EXPECT_EQ(problemOf(folder, intact), ""); }

TEST_F(LibraryFileCheck, ATruncatedLibraryNamesThePartThatIsCut)
{
    const size_t programsEnd = header.e_phoff + programs.size() * sizeof(Elf64_Phdr);
    const std::string damaged = "is truncated or damaged: ";
    // The furthest end over all segments, as the last header need not describe the last bytes.
    size_t segmentsEnd = 0;
    for (const Elf64_Phdr& p : programs)
        segmentsEnd = std::max<size_t>(segmentsEnd, p.p_offset + p.p_filesz);
    // Needed for the last two cases: a cut at or after segmentsEnd must leave the section header
    // table as the only part to blame.
    ASSERT_LT(segmentsEnd, header.e_shoff);
    const std::string sectionTable = "its section header table " +
                                     range(header.e_shoff, uint64_t{header.e_shnum} * sizeof(Elf64_Shdr));
    struct Case {
        size_t size;
        std::string problem;
    };
    // An early cut also damages everything behind it, so the expected message names the first
    // broken part in the order ELF header, program headers, segments, section headers.
    // Neighbouring sizes such as 63 and 64, or programsEnd - 1 and programsEnd, sit on both sides
    // of a change of message. The case of 20000 needs a segment that ends beyond that byte.
    const Case cases[] = {
        {3, damaged + "3 bytes, shorter than the 64-byte ELF header"}, // within the signature
        {20, damaged + "20 bytes, shorter than the 64-byte ELF header"},
        {63, damaged + "63 bytes, shorter than the 64-byte ELF header"},
        {64, damaged + "its program header table " + range(header.e_phoff, programsEnd - header.e_phoff) + tail(64)},
        {programsEnd - 1, damaged + "its program header table " + range(header.e_phoff, programsEnd - header.e_phoff) +
                              tail(programsEnd - 1)},
        {programsEnd, damaged + firstSegmentCutAt(programsEnd) + tail(programsEnd)},
        {20000, damaged + firstSegmentCutAt(20000) + tail(20000)},
        {segmentsEnd - 1, damaged + firstSegmentCutAt(segmentsEnd - 1) + tail(segmentsEnd - 1)},
        // Every segment is whole; only what lies after them (sections the loader does not
        // map, the section header table) is cut.
        {segmentsEnd, damaged + sectionTable + tail(segmentsEnd)},
        {intact.size() - 1, damaged + sectionTable + tail(intact.size() - 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(problemOf(folder, intact.substr(0, c.size)), c.problem) << "cut at " << c.size;
}

TEST_F(LibraryFileCheck, ALibraryOfAnotherKindOrWithHeadersOutsideTheFileIsRefused)
{
    const ElfTarget target = ElfTarget::ofThisBuild();
    // Chosen to differ from the build's own processor, so the case holds on either one.
    const uint16_t otherMachine = target.machine == EM_X86_64 ? EM_AARCH64 : EM_X86_64;
    // The last segment with bytes in the file.
    size_t lastSegment = programs.size();
    // Damaging the last such segment leaves every earlier one whole, so the number in the message
    // can only be this one.
    for (size_t i = 0; i < programs.size(); ++i)
        if (programs[i].p_filesz > 0)
            lastSegment = i;
    ASSERT_LT(lastSegment, programs.size());
    const Elf64_Phdr& last = programs[lastSegment];
    const size_t size = intact.size();

    struct Case {
        std::string what;
        std::function<void(std::string&)> damage;
        std::string problem; // the whole message, or its start when it ends in "..."
    };
    // The wrapping program table offset is 2^64 - 9: adding a single 56-byte header in 64 bits
    // would give 47, which looks like a place inside the file.
    const Case cases[] = {
        {"empty", [](std::string& b) { b.clear(); }, "is empty"},
        {"text", [](std::string& b) { b = "not a library\n"; }, "is not an ELF file..."},
        {"signature", [](std::string& b) { b[1] = 'X'; }, "is not an ELF file..."},
        {"32-bit", [](std::string& b) { b[EI_CLASS] = ELFCLASS32; },
         "is a 32-bit library; this host loads 64-bit ones"},
        {"big-endian", [](std::string& b) { b[EI_DATA] = ELFDATA2MSB; },
         "is big-endian; this host loads little-endian libraries"},
        {"machine", [&](std::string& b) { setAt<uint16_t>(b, offsetof(Elf64_Ehdr, e_machine), otherMachine); },
         "is built for another processor (..."},
        {"program", [](std::string& b) { setAt<uint16_t>(b, offsetof(Elf64_Ehdr, e_type), ET_EXEC); },
         "is a program, not a shared library"},
        {"object", [](std::string& b) { setAt<uint16_t>(b, offsetof(Elf64_Ehdr, e_type), ET_REL); },
         "is an object file, not a shared library..."},
        {"section table beyond", [&](std::string& b) { setAt<uint64_t>(b, offsetof(Elf64_Ehdr, e_shoff), size); },
         "is truncated or damaged: its section header table " +
             range(size, uint64_t{header.e_shnum} * sizeof(Elf64_Shdr)) + tail(size)},
        // Offsets and counts near 2^64 must not wrap round into the file.
        {"section count beyond",
         [&](std::string& b) {
             setAt<uint16_t>(b, offsetof(Elf64_Ehdr, e_shnum), 0); // the count is in section 0
             // 2^58 entries of 64 bytes make 2^64, which is 0 in 64 bits, so an unchecked product
             // would make the table look empty.
             setAt<uint64_t>(b, header.e_shoff + offsetof(Elf64_Shdr, sh_size), uint64_t{1} << 58);
         },
         "is truncated or damaged: its section header table..."},
        {"program table offset wraps",
         [&](std::string& b) { setAt<uint64_t>(b, offsetof(Elf64_Ehdr, e_phoff), ~uint64_t{0} - 8); },
         "is truncated or damaged: its program header table..."},
        {"segment beyond",
         [&](std::string& b) {
             // The segment keeps its offset but claims as many bytes as the whole file has: at
             // offset 8192 in a file of 30000 bytes it would end at 38192.
             setAt<uint64_t>(b, header.e_phoff + lastSegment * sizeof(Elf64_Phdr) + offsetof(Elf64_Phdr, p_filesz),
                             size);
         },
         "is truncated or damaged: segment " + std::to_string(lastSegment) + " " + range(last.p_offset, size) +
             tail(size)},
        {"segment wraps",
         [&](std::string& b) {
             // The offset becomes 2^64 - 17, so a segment of 100 bytes would seem to end at byte
             // 83.
             setAt<uint64_t>(b, header.e_phoff + lastSegment * sizeof(Elf64_Phdr) + offsetof(Elf64_Phdr, p_offset),
                             ~uint64_t{0} - 16);
         },
         "is truncated or damaged: segment " + std::to_string(lastSegment) + "..."},
        {"no program headers", [](std::string& b) { setAt<uint16_t>(b, offsetof(Elf64_Ehdr, e_phnum), 0); },
         "is damaged: it has no program headers..."},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so damages do not add up.
        std::string bytes = intact;
        c.damage(bytes);
        const std::string problem = problemOf(folder, bytes);
        // The length test comes first because size() - 3 would wrap for a shorter text.
        const bool prefix = c.problem.size() > 3 && c.problem.compare(c.problem.size() - 3, 3, "...") == 0;
        // Searching backwards from position 0 can match only at the start, so the result is 0 for
        // a message with the expected beginning and npos otherwise.
        if (prefix)
            EXPECT_EQ(problem.rfind(c.problem.substr(0, c.problem.size() - 3), 0), 0u) << c.what << ": " << problem;
        else
            EXPECT_EQ(problem, c.problem) << c.what;
    }
}

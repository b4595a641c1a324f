/*
 * Checks a plug-in library before it is loaded, so that a wrong or damaged file gives a readable
 * message. The path must lead to a regular file, which is opened and examined through its
 * descriptor. The ELF checks run from the outside in: signature, class and byte order, then the
 * header, then the program headers, segments and section table, each relying on what the earlier
 * ones established. A problem travels as a phrase that follows the file's name, with an empty
 * string for none, and becomes a HostError at the end.
 */
#include "lxhost/LibraryFileCheck.h"

#include <elf.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "lxhost/HostError.h"

namespace lxhost {

namespace {
// Reads exactly size bytes at offset; false on a short read or an error.
bool readAt(int fd, uint64_t offset, void* data, size_t size)
{
    auto* out = static_cast<unsigned char*>(data);
    size_t done = 0;
    while (done < size) {
        // pread takes an explicit offset, so the reads do not depend on the descriptor's position;
        // a partial read goes on from where it stopped.
        const ssize_t n = ::pread(fd, out + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means the end of the file came before size bytes were read.
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string machineName(uint16_t machine)
{
    switch (machine) {
    case EM_X86_64: return "x86-64";
    case EM_386: return "x86 (32-bit)";
    case EM_AARCH64: return "AArch64";
    case EM_ARM: return "ARM (32-bit)";
    case EM_RISCV: return "RISC-V";
    case EM_PPC64: return "POWER (64-bit)";
    case EM_S390: return "s390";
    default: return "ELF machine " + std::to_string(machine);
    }
}

std::string classText(unsigned char elfClass)
{
    if (elfClass == ELFCLASS32)
        return "32-bit";
    if (elfClass == ELFCLASS64)
        return "64-bit";
    return "of unknown class " + std::to_string(elfClass);
}

std::string orderText(unsigned char order)
{
    if (order == ELFDATA2LSB)
        return "little-endian";
    if (order == ELFDATA2MSB)
        return "big-endian";
    return "of unknown byte order " + std::to_string(order);
}

// Called once ET_DYN is ruled out, so that type has no case here.
std::string typeProblem(uint16_t type)
{
    switch (type) {
    case ET_EXEC: return "is a program, not a shared library";
    case ET_REL: return "is an object file, not a shared library (it was compiled but not linked)";
    case ET_CORE: return "is a core dump, not a shared library";
    default: return "is not a shared library (ELF file type " + std::to_string(type) + ")";
    }
}

// A table of count entries of entrySize bytes at offset: whether it ends within fileSize,
// and its last byte for the message. Sums are checked for overflow: a damaged header can
// hold any offset.
struct Extent {
    uint64_t first = 0;
    uint64_t last = 0; // inclusive
    bool within = false;
};

Extent extentOf(uint64_t offset, uint64_t bytes, uint64_t fileSize)
{
    Extent e;
    e.first = offset;
    // Written as a subtraction because offset + bytes could wrap; the first test keeps fileSize -
    // bytes from wrapping in turn. With offset 900, 200 bytes and a file of 1000, 900 <= 800
    // fails.
    e.within = bytes <= fileSize && offset <= fileSize - bytes;
    // Used in the message even when the extent does not fit: offset 900 with 200 bytes ends at
    // 1099. A sum past 64 bits is shown as the largest value, and an empty extent ends where it
    // starts.
    e.last = bytes == 0 ? offset : (offset > UINT64_MAX - (bytes - 1) ? UINT64_MAX : offset + (bytes - 1));
    return e;
}

std::string beyondEnd(const std::string& what, const Extent& e, uint64_t fileSize)
{
    return "is truncated or damaged: " + what + " (bytes " + std::to_string(e.first) + "-" + std::to_string(e.last) +
           ") reaches past the end of the file (" + std::to_string(fileSize) + " bytes)";
}
} // namespace

ElfTarget ElfTarget::ofThisBuild()
{
    // The check reads the 64-bit structures in the machine's own byte order.
    static_assert(sizeof(void*) == 8, "plug-in libraries are checked as 64-bit ELF files");
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "plug-in libraries are checked as little-endian files");
    ElfTarget target;
    target.elfClass = ELFCLASS64;
    target.byteOrder = ELFDATA2LSB;
#if defined(__x86_64__)
    target.machine = EM_X86_64;
#elif defined(__aarch64__)
    target.machine = EM_AARCH64;
#elif defined(__riscv)
    target.machine = EM_RISCV;
#elif defined(__powerpc64__)
    target.machine = EM_PPC64;
#else
#error "the ELF machine of this architecture is not known to the plug-in check"
#endif
    return target;
}

// Returns an empty string when no check fails, otherwise the phrase for the first one that does.
// The descriptor stays open and belongs to the caller.
std::string elfLibraryProblem(int fd, const ElfTarget& target)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return std::string("cannot be read: ") + std::strerror(errno);
    const auto fileSize = static_cast<uint64_t>(st.st_size);
    if (fileSize == 0)
        return "is empty";

    unsigned char ident[EI_NIDENT] = {};
    // A file shorter than the identification bytes is read as far as it goes, so that it can still
    // be told apart by its signature.
    const size_t identBytes = fileSize < EI_NIDENT ? static_cast<size_t>(fileSize) : EI_NIDENT;
    if (!readAt(fd, 0, ident, identBytes))
        return std::string("cannot be read: ") + std::strerror(errno != 0 ? errno : EIO);
    // Compares as many signature bytes as there are: a two-byte text file is reported as not ELF,
    // while the first two bytes of a real library pass here and are reported as truncated below.
    const size_t signatureBytes = identBytes < SELFMAG ? identBytes : SELFMAG;
    if (std::memcmp(ident, ELFMAG, signatureBytes) != 0)
        return "is not an ELF file (it does not begin with the ELF signature)";
    if (fileSize < sizeof(Elf64_Ehdr))
        return "is truncated or damaged: " + std::to_string(fileSize) + " bytes, shorter than the " +
               std::to_string(sizeof(Elf64_Ehdr)) + "-byte ELF header";
    // Class and byte order are single bytes and are checked before the header is read as
    // Elf64_Ehdr: a 32-bit file lays its header out differently, and in the other byte order
    // ET_DYN, 3, would read as 768.
    if (ident[EI_CLASS] != target.elfClass)
        return "is a " + classText(ident[EI_CLASS]) + " library; this host loads " + classText(target.elfClass) +
               " ones";
    if (ident[EI_DATA] != target.byteOrder)
        return "is " + orderText(ident[EI_DATA]) + "; this host loads " + orderText(target.byteOrder) + " libraries";
    if (ident[EI_VERSION] != EV_CURRENT)
        return "is damaged: unknown ELF version " + std::to_string(ident[EI_VERSION]);

    Elf64_Ehdr header{};
    if (!readAt(fd, 0, &header, sizeof header))
        return std::string("cannot be read: ") + std::strerror(errno != 0 ? errno : EIO);
    if (header.e_type != ET_DYN)
        return typeProblem(header.e_type);
    if (header.e_machine != target.machine)
        return "is built for another processor (" + machineName(header.e_machine) + "); this host loads " +
               machineName(target.machine) + " libraries";

    // The section header table: its first entry holds the counts that do not fit the
    // ELF header's 16-bit fields.
    uint64_t sectionCount = header.e_shnum;
    uint64_t programCount = header.e_phnum;
    // An offset of zero means that there is no section header table, so the counts in the ELF
    // header stand as they are.
    if (header.e_shoff != 0) {
        if (header.e_shentsize != sizeof(Elf64_Shdr))
            return "is damaged: its section headers are " + std::to_string(header.e_shentsize) + " bytes each, not " +
                   std::to_string(sizeof(Elf64_Shdr));
        // A section count of zero beside a table, or a program count of PN_XNUM, says that the
        // real number is in entry 0: sh_size for sections, sh_info for program headers. That one
        // entry is checked against the file's end before it is read.
        if (sectionCount == 0 || programCount == PN_XNUM) {
            const Extent first = extentOf(header.e_shoff, sizeof(Elf64_Shdr), fileSize);
            if (!first.within)
                return beyondEnd("its section header table", first, fileSize);
            Elf64_Shdr zero{};
            if (!readAt(fd, header.e_shoff, &zero, sizeof zero))
                return std::string("cannot be read: ") + std::strerror(errno != 0 ? errno : EIO);
            if (sectionCount == 0)
                sectionCount = zero.sh_size;
            if (programCount == PN_XNUM)
                programCount = zero.sh_info;
        }
    }

    if (programCount == 0)
        return "is damaged: it has no program headers, so nothing of it can be loaded";
    if (header.e_phentsize != sizeof(Elf64_Phdr))
        return "is damaged: its program headers are " + std::to_string(header.e_phentsize) + " bytes each, not " +
               std::to_string(sizeof(Elf64_Phdr));
    // The count comes from a 16-bit or a 32-bit field, so the product cannot overflow 64 bits.
    // Nine 56-byte headers at offset 64 take 504 bytes, 64 to 567.
    const Extent programTable = extentOf(header.e_phoff, programCount * sizeof(Elf64_Phdr), fileSize);
    if (!programTable.within)
        return beyondEnd("its program header table", programTable, fileSize);
    // Allocated after the extent check, so a damaged count cannot ask for more memory than the
    // file's size.
    std::vector<Elf64_Phdr> programs(programCount);
    if (!readAt(fd, header.e_phoff, programs.data(), programs.size() * sizeof(Elf64_Phdr)))
        return std::string("cannot be read: ") + std::strerror(errno != 0 ? errno : EIO);
    for (size_t i = 0; i < programs.size(); ++i) {
        const Elf64_Phdr& p = programs[i];
        // A segment without file bytes, such as one of zero-initialized data alone, has nothing
        // that could be cut off.
        if (p.p_filesz == 0)
            continue;
        // The size in the file is what counts; the size in memory may rightly be larger.
        const Extent segment = extentOf(p.p_offset, p.p_filesz, fileSize);
        if (!segment.within)
            return beyondEnd("segment " + std::to_string(i), segment, fileSize);
    }

    // Linkers usually put this table near the end of the file, so it can reveal a truncated copy
    // whose segments are all intact.
    if (header.e_shoff != 0) {
        // Counts up to 2^64 would overflow the product: any table that large is beyond the file.
        const bool huge = sectionCount > fileSize / sizeof(Elf64_Shdr) + 1;
        // Up to one entry more than fits is still multiplied, so the message can give the exact
        // range: a 6400-byte file allows 101 entries of 64 bytes, and their 6464 bytes fail the
        // check.
        const Extent sectionTable = extentOf(header.e_shoff, huge ? UINT64_MAX : sectionCount * sizeof(Elf64_Shdr),
                                             fileSize);
        if (!sectionTable.within)
            return beyondEnd("its section header table", sectionTable, fileSize);
    }
    return "";
}

// The names are worded to follow "is "; a regular file gives an empty string.
std::string fileKindName(mode_t mode)
{
    if (S_ISREG(mode))
        return "";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO (named pipe)";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

void checkLibraryFile(const std::string& path)
{
    // A FIFO or a device is never opened: opening either can block, or act on the device.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist
        // either.
        if (errno == ENOENT || errno == ENOTDIR)
            throw HostError("plug-in file '" + path + "' does not exist");
        throw HostError("plug-in file '" + path + "' cannot be read: " + std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode))
        throw HostError("plug-in '" + path + "' is " + fileKindName(st.st_mode) + ", not a library file");

    // O_NONBLOCK keeps the open from hanging if the path has become a FIFO since the stat, and
    // O_NOCTTY keeps a terminal from becoming the controlling one. O_CLOEXEC keeps the descriptor
    // out of programs started meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        throw HostError("plug-in file '" + path + "' cannot be read: " + std::strerror(errno));
    struct stat opened {};
    // Held until the descriptor is closed, since throwing at once would leave it open.
    std::string problem;
    // If fstat itself fails, elfLibraryProblem repeats it and reports the error.
    if (::fstat(fd, &opened) == 0 && !S_ISREG(opened.st_mode))
        problem = "is " + fileKindName(opened.st_mode) + ", not a library file"; // replaced since the stat
    else
        problem = elfLibraryProblem(fd);
    ::close(fd);
    if (!problem.empty())
        throw HostError("plug-in '" + path + "' " + problem);
}

} // namespace lxhost

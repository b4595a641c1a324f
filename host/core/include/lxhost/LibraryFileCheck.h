#pragma once
// Whether a file can be handed to the dynamic loader as a plug-in library. The loader maps
// a library's segments straight from the file: a segment that reaches past the end of a
// truncated file is mapped all the same, and the first read of it ends the process with
// SIGBUS before dlopen can report anything. The headers are therefore read first, with
// every offset checked against the file's length, and a file that is not a shared library
// of this machine's kind is refused with what is wrong with it.
#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace lxhost {

// The kind of ELF file this build loads: its class (32 or 64-bit), byte order and machine.
struct ElfTarget {
    unsigned char elfClass = 0;  // ELFCLASS64, ...
    unsigned char byteOrder = 0; // ELFDATA2LSB, ...
    uint16_t machine = 0;        // EM_X86_64, ...

    static ElfTarget ofThisBuild();
};

// What keeps the open file (fd, read with pread from offset 0) from being a shared library
// of the target's kind whose program headers, segments and section header table all lie
// within the file: the end of a sentence that begins with the file's name ("is not an ELF
// file", "is truncated or damaged: segment 2 (bytes 8192-24575) reaches past the end of the
// file (20000 bytes)"), or empty when nothing does.
std::string elfLibraryProblem(int fd, const ElfTarget& target = ElfTarget::ofThisBuild());

// "a folder", "a FIFO (named pipe)", "a character device", ... for what is not a regular
// file; empty for a regular file.
std::string fileKindName(mode_t mode);

// Throws HostError naming the plug-in path when it does not exist, is not a regular file,
// cannot be read, or fails elfLibraryProblem. Opening never blocks and no device is opened.
void checkLibraryFile(const std::string& path);

} // namespace lxhost

#pragma once
// Writes one output file. What the path names decides how:
// - nothing, or a regular file: the file is written in the same folder without a name and
//   given it on commit (see UnnamedFile), so it is either complete or absent, whatever ends
//   the process (and an existing file keeps its permissions); without commit it is gone.
//   Where the file system makes no unnamed file, it is written under a temporary name
//   instead, renamed into place on commit and removed without it (or on a signal: see
//   TemporaryFiles);
// - a symbolic link: followed, and its file written as above; the link stays;
// - a device, a named pipe or a socket: written in place, never replaced by a file;
// - a folder, or a link that leads nowhere: refused.
#include <sys/types.h>

#include <cstdio>
#include <string>

namespace lxhost {

class OutputFileWriter {
public:
    // Throws HostError, naming the path and the reason, when it cannot be written.
    explicit OutputFileWriter(std::string path);
    ~OutputFileWriter();
    OutputFileWriter(const OutputFileWriter&) = delete;
    OutputFileWriter& operator=(const OutputFileWriter&) = delete;

    std::FILE* stream() { return m_Stream; }
    // Flushes and closes, and renames a temporary file into place; throws HostError.
    void commit();

private:
    void openTemporary(const std::string& target, mode_t mode);
    void openInPlace();
    // The stream over the descriptor, which it then owns.
    void streamTo(int fd);
    [[noreturn]] void fail(int error);
    void discard();

    std::string m_Path;         // as given, for messages
    std::string m_Target;       // the file a temporary file replaces (a link resolved)
    std::string m_TempPath;     // a named temporary file; empty when written in place or unnamed
    std::string m_TempTemplate; // where a temporary name is made beside the target
    int m_Unnamed = -1;         // the unnamed file, named on commit
    std::FILE* m_Stream = nullptr;
    bool m_Committed = false;
};

} // namespace lxhost

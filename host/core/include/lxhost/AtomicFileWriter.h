#pragma once
// Writes a file under a temporary name in the same folder and renames it into place on
// commit, so the file is either complete or absent. Without commit the temporary file
// is removed.
#include <cstdio>
#include <string>

namespace lxhost {

class AtomicFileWriter {
public:
    // Throws HostError when the temporary file cannot be made.
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    std::FILE* stream() { return m_Stream; }
    // Closes and renames; throws HostError on a write or rename failure.
    void commit();

private:
    void discard();

    std::string m_Path;
    std::string m_TempPath;
    std::FILE* m_Stream = nullptr;
    bool m_Committed = false;
};

} // namespace lxhost

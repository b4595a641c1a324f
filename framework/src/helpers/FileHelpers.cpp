/*
 * Reads a file in chunks until nothing more comes, so its length need not be known first, then
 * copies the bytes into one allocation.
 */
#include "helpers/FileHelpers.h"

#include <cstdio>
#include <vector>

#include "helpers/TextFormat.h"

namespace allplugins {

std::unique_ptr<char[]> readWholeFile(const std::wstring& path, size_t* size)
{
    std::FILE* file = std::fopen(toUtf8(path).c_str(), "rb");
    if (!file)
        return nullptr;
    std::vector<char> bytes;
    char chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    // fread returns 0 at the end and on an error alike; the flag must be read before fclose.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return nullptr;
    std::unique_ptr<char[]> buffer(new char[bytes.size() + 1]);
    std::copy(bytes.begin(), bytes.end(), buffer.get());
    buffer[bytes.size()] = '\0';
    if (size)
        *size = bytes.size();
    return buffer;
}

} // namespace allplugins

#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace allplugins {

// The whole file as raw bytes followed by one zero byte, or null when it cannot be
// opened. size (when given) receives the file's length without the zero.
std::unique_ptr<char[]> readWholeFile(const std::wstring& path, size_t* size = nullptr);

} // namespace allplugins

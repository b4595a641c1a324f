#pragma once
// A frame-sized allocation that fails ends the command with a line saying what was being
// made ("out of memory making the 16384x16384 frame of the bars clip"), rather than a bare
// std::bad_alloc from somewhere in the run.
#include <new>
#include <string>

#include "lxhost/HostError.h"

namespace lxhost {

inline std::string frameSizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

// Runs make and returns what it returns; a std::bad_alloc from it becomes a HostError naming
// what(), which is asked only then.
template <class What, class Make>
auto makingOrOutOfMemory(What&& what, Make&& make) -> decltype(make())
{
    try {
        return make();
    } catch (const std::bad_alloc&) {
        throw HostError("out of memory making " + what());
    }
}

} // namespace lxhost

#pragma once
// The files a render reads its clips from, for refusing an output that would be written over
// one of them: a frame read after its file was replaced would be another frame's picture
// (a reversed sequence written over itself is wrong from half-way on). The same file is the
// same device and inode, so a hard link or a symbolic link to an input is found as well as
// its own name.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lxhost/FramePattern.h"

namespace lxhost {

class InputFiles {
public:
    // The files of one clip, and how messages name the clip ("--input s_%04d.png").
    void add(std::vector<std::string> paths, std::string source);

    // Throws HostError, naming the first such frame, its path and the clip, when a frame of
    // the output from first to last (with no last: on without end) would replace one of the
    // files. Only output frames that exist now can be input files: they are found by one
    // listing of the output's folder, and the input files are looked at only when there are
    // any.
    void refuseAsOutput(const FramePattern& output, int first, std::optional<int> last) const;

private:
    std::vector<std::pair<std::string, std::vector<std::string>>> m_Clips; // source, paths
};

} // namespace lxhost

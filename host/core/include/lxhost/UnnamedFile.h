#pragma once
// A file made without a name in its folder (O_TMPFILE) and named only once it is whole: until
// then no name shows it, so nothing can leave it behind half-written, not even a signal that
// cannot be caught (SIGKILL) or a crash. Linux makes such files on most local file systems;
// where one cannot be made, or /proc is not there to name it through, create() makes none
// and the caller writes under a temporary name of its own (see TemporaryFiles).
#include <string>

namespace lxhost {

class UnnamedFile {
public:
    // A writable descriptor of a new file without a name in the folder, or -1.
    static int create(const std::string& folder);
    // Gives the descriptor's file the name path. A file that has that name already is
    // replaced in one step, by a link under a temporary name made from the template (its
    // last six characters "XXXXXX") renamed over it: that name lasts from the link to the
    // rename, during which a signal's clean-up is held off. Returns 0, or the errno of what
    // failed.
    static int name(int fd, const std::string& path, const std::string& temporaryTemplate);
};

} // namespace lxhost

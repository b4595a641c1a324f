/*
 * Keeps a render from overwriting the files it reads. Clips are registered first, each with the
 * files behind it; the check then collects the output pattern's existing files and throws a
 * HostError for the lowest frame that would land on an input. Files are matched by device and
 * inode instead of by path, so a link or another spelling of the same path is caught too.
 */
#include "lxhost/InputFiles.h"

#include <sys/stat.h>

#include <map>

#include "lxhost/HostError.h"

namespace lxhost {

namespace {
using FileId = std::pair<dev_t, ino_t>;

// The regular file the path leads to (a link followed, as the output is written).
std::optional<FileId> regularFile(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}
} // namespace

void InputFiles::add(std::vector<std::string> paths, std::string source)
{
    // An empty list is dropped, so an empty m_Clips means that no input file is at stake.
    if (!paths.empty())
        m_Clips.emplace_back(std::move(source), std::move(paths));
}

void InputFiles::refuseAsOutput(const FramePattern& output, int first, std::optional<int> last) const
{
    if (m_Clips.empty())
        return;
    struct OutputFrame {
        int frame;
        std::string path;
    };
    // The lowest frame that writes each existing file.
    std::map<FileId, OutputFrame> written;
    const auto consider = [&](int frame, const std::string& path) {
        if (frame < first || (last && frame > *last))
            return;
        if (auto id = regularFile(path)) {
            // Two frames can reach one file through links, and emplace keeps the entry already
            // there: if frame 12 is seen before frame 7, the entry is then changed to 7.
            auto [it, added] = written.emplace(*id, OutputFrame{frame, path});
            if (!added && frame < it->second.frame)
                it->second = OutputFrame{frame, path};
        }
    };
    if (!output.hasField()) {
        // Every frame is written to the one file.
        consider(first, output.format(first));
    } else if (auto numbers = output.numbersPresent()) {
        for (int n : *numbers)
            consider(n, output.format(n));
    }
    if (written.empty())
        return;

    const OutputFrame* worst = nullptr;
    const std::string* replaced = nullptr;
    const std::string* reader = nullptr;
    for (const auto& [source, paths] : m_Clips)
        for (const std::string& path : paths) {
            const auto id = regularFile(path);
            const auto it = id ? written.find(*id) : written.end();
            // The strict comparison keeps the first registered input when several match the same
            // frame.
            if (it != written.end() && (!worst || it->second.frame < worst->frame)) {
                worst = &it->second;
                replaced = &path;
                reader = &source;
            }
        }
    if (!worst)
        return;
    // The output path is added where it is spelled differently from the input's, as through a
    // link.
    const std::string named = worst->path == *replaced ? std::string() : " ('" + worst->path + "')";
    throw HostError("frame " + std::to_string(worst->frame) + " of --output " + output.text() + named +
                    " would replace '" + *replaced + "', which " + *reader + " reads; write the frames to other files");
}

} // namespace lxhost

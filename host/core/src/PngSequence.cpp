/*
 * Presents either a run of numbered PNG files or one still, held for a given length, as a clip
 * whose frames count from 1. The constructor does the checking: it finds the files, refuses gaps,
 * takes the clip's name from the file name and compares the sizes in the headers. Pixels are
 * decoded in frame(), except for an input that can be read only once, which is decoded at
 * construction and kept in m_Kept.
 */
#include "lxhost/PngSequence.h"

#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "lxhost/HostError.h"
#include "lxhost/PngCodec.h"
#include "lxhost/WideText.h"

namespace lxhost {

namespace {
std::string sizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// Separators at the end of the prefix are dropped, so "shot_" names the clip "shot". If nothing is
// left, the whole file name without its extension serves: "0001.png" gives "0001".
std::wstring clipName(const std::string& prefixFile, const std::string& wholeFile)
{
    std::string name = prefixFile;
    while (!name.empty() && (name.back() == '_' || name.back() == '-' || name.back() == '.' || name.back() == ' '))
        name.pop_back();
    if (name.empty()) {
        name = wholeFile;
        const size_t dot = name.find_last_of('.');
        // A dot in first place does not start an extension: cutting there would leave an empty
        // name.
        if (dot != std::string::npos && dot > 0)
            name.resize(dot);
    }
    return fromUtf8(name);
}
} // namespace

PngSequence::PngSequence(const std::string& pattern, int stillLength) : m_Pattern(pattern)
{
    const size_t slash = m_Pattern.prefix().find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : m_Pattern.prefix().substr(0, slash + 1);
    const std::string filePrefix = slash == std::string::npos ? m_Pattern.prefix()
                                                              : m_Pattern.prefix().substr(slash + 1);
    // Only the last folder level may be searched for numbers, so a slash after the number field is
    // refused.
    if (m_Pattern.hasField() && m_Pattern.suffix().find('/') != std::string::npos)
        throw HostError("input pattern '" + pattern + "': the frame number must be in the file name");

    if (!m_Pattern.hasField()) {
        if (stillLength < 1)
            throw HostError("a still of '" + pattern + "' is held for at least 1 frame");
        m_First = 1;
        m_Length = stillLength;
        const std::string file = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
        m_Name = clipName("", file);
    } else {
        // No value means that the folder could not be read; an empty list means that it was read
        // and nothing matched. The two get different messages.
        std::optional<std::vector<int>> present = m_Pattern.numbersPresent();
        if (!present)
            throw HostError("input folder '" + folder + "' of '" + pattern + "' cannot be read");
        std::vector<int>& numbers = *present;
        const std::string folderPrefix = slash == std::string::npos ? std::string()
                                                                    : m_Pattern.prefix().substr(0, slash + 1);
        if (numbers.empty())
            throw HostError("no files match the input pattern '" + pattern + "'");
        // The gap check compares neighbours, so it needs ascending order. Numbers 3, 4, 6 fail at
        // 6, and the message names the file of number 5.
        std::sort(numbers.begin(), numbers.end());
        for (size_t i = 1; i < numbers.size(); ++i)
            if (numbers[i] != numbers[i - 1] + 1)
                throw HostError("input sequence '" + pattern + "' has a gap: '" + m_Pattern.format(numbers[i - 1] + 1) +
                                "' is missing");
        // The files may start at any number: with files 10 to 14, m_First is 10, m_Length is 5,
        // and frame 1 is file 10.
        m_First = numbers.front();
        m_Length = static_cast<int>(numbers.size());
        m_Name = clipName(filePrefix, m_Pattern.format(m_First).substr(folderPrefix.size()));
    }

    // A FIFO, a device or standard input can be read only once: its picture is decoded
    // now and kept, where a file's header is read now and its picture when it is asked for.
    struct stat st {};
    // A path that stat() cannot find, and a folder, go on to the header reading below.
    if (!m_Pattern.hasField() && ::stat(pattern.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        m_Kept = std::make_shared<const Picture>(PngCodec::read(pattern));
        m_Width = m_Kept->width();
        m_Height = m_Kept->height();
        return;
    }
    // The first file sets the size that the others must have, so a mismatch is reported before any
    // frame is asked for.
    for (int n = 1; n <= fileCount(); ++n) {
        const PngCodec::Header header = PngCodec::readHeader(fileOf(n));
        if (n == 1) {
            m_Width = header.width;
            m_Height = header.height;
        } else if (header.width != m_Width || header.height != m_Height) {
            throw HostError("'" + fileOf(n) + "' is " + sizeText(header.width, header.height) +
                            " but the sequence is " + sizeText(m_Width, m_Height));
        }
    }
}

std::string PngSequence::fileOf(int n) const { return m_Pattern.format(m_First + n - 1); }

std::vector<std::string> PngSequence::files() const
{
    std::vector<std::string> paths;
    // A kept picture came from an input that cannot be read again, so no path is listed for it.
    if (m_Kept)
        return paths;
    paths.reserve(static_cast<size_t>(fileCount()));
    for (int n = 1; n <= fileCount(); ++n)
        paths.push_back(fileOf(n));
    return paths;
}

Picture PngSequence::frame(int n)
{
    if (m_Kept)
        return *m_Kept;
    const std::string file = fileOf(n);
    Picture picture = PngCodec::read(file);
    // The file may have been replaced since its header was read, so the decoded size is checked
    // again.
    if (picture.width() != m_Width || picture.height() != m_Height)
        throw HostError("'" + file + "' is " + sizeText(picture.width(), picture.height()) + " but the sequence is " +
                        sizeText(m_Width, m_Height));
    return picture;
}

} // namespace lxhost

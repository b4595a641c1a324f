/*
 * Writes each picture to a PNG file whose path is the pattern formatted with the frame number,
 * after the constructor has refused a pattern that cannot keep several frames apart.
 */
#include "lxhost/PngFrameSink.h"

#include <sys/stat.h>

#include "lxhost/HostError.h"
#include "lxhost/PngCodec.h"

namespace lxhost {

PngFrameSink::PngFrameSink(const std::string& pattern, bool severalFrames) : m_Pattern(pattern)
{
    if (!m_Pattern.hasField() && severalFrames)
        throw HostError("output '" + pattern +
                        "' has no frame-number field (such as %04d) for the several frames "
                        "rendered");
    // A folder that is not there is found now rather than after the first frame.
    const std::string first = m_Pattern.format(1);
    const size_t slash = first.find_last_of('/');
    // For "out/f0001.png" this gives "out", for a bare file name ".", and for "/f0001.png" the
    // root, where substr(0, 0) would leave an empty path.
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : first.substr(0, slash));
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw HostError("output folder '" + folder + "' of '" + pattern + "' does not exist");
}

void PngFrameSink::write(int frame, const Picture& picture, bool sixteenBit)
{
    PngCodec::write(m_Pattern.format(frame), picture, sixteenBit);
}

} // namespace lxhost

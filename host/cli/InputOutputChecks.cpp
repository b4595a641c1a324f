#include "InputOutputChecks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "lxhost/HostError.h"

namespace lxhost::cli {

namespace {
std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool isDeviceOrPipe(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode));
}

// The word as a shell reads it back: left alone when it holds only safe characters, in
// single quotes otherwise.
std::string shellWord(const std::string& word)
{
    const bool safe = !word.empty() && std::all_of(word.begin(), word.end(), [](unsigned char c) {
        return std::isalnum(c) || std::strchr("_-+./:%,=@", c) != nullptr;
    });
    if (safe)
        return word;
    std::string out = "'";
    for (char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The first bytes of the common video containers: ISO media (MP4, MOV) has its box type
// at offset 4; Matroska and WebM start with the EBML id; AVI is a RIFF form of type
// "AVI "; MXF starts with the SMPTE universal label prefix; Y4M is a text header.
bool hasVideoMagic(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    std::array<unsigned char, 12> head{};
    ssize_t n = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        n = ::read(fd, head.data(), head.size());
    ::close(fd);
    if (n < 4)
        return false;
    const auto at = [&](size_t offset, const char* text) {
        const size_t length = std::strlen(text);
        return offset + length <= static_cast<size_t>(n) && std::memcmp(head.data() + offset, text, length) == 0;
    };
    return at(4, "ftyp") || at(4, "moov") || at(4, "mdat") || at(0, "\x1a\x45\xdf\xa3") ||
           (at(0, "RIFF") && at(8, "AVI ")) || at(0, "\x06\x0e\x2b\x34") || at(0, "YUV4MPEG2");
}
} // namespace

void checkOutputPath(const std::string& output)
{
    if (output.empty() || output == "-" || endsWith(lowerCase(output), ".png") || isDeviceOrPipe(output))
        return;
    throw HostError("--output " + output +
                    ": lxhost writes PNG files (a name or pattern ending in .png, e.g. out_%04d.png) or raw "
                    "frames to standard output (-)");
}

void checkStandardInputSize(const std::string& option, const std::string& source, const std::string& size)
{
    if (source == "-" && size.empty())
        throw HostError(option + ": raw frames on standard input carry no size: give it with --size WIDTHxHEIGHT");
}

bool looksLikeVideo(const std::string& source)
{
    static const char* const kExtensions[] = {".mp4", ".mov", ".mkv", ".mxf", ".avi", ".webm", ".y4m"};
    const std::string lower = lowerCase(source);
    for (const char* extension : kExtensions)
        if (endsWith(lower, extension))
            return true;
    return hasVideoMagic(source);
}

std::string videoPipeRecipe(const std::string& source, const std::string& plugin)
{
    return "; lxhost reads PNG files, not video: pipe its frames in, e.g. ffmpeg -i " + shellWord(source) +
           " -f rawvideo -pix_fmt bgra - | lxhost render " + shellWord(plugin) + " --input - --size WxH ...";
}

} // namespace lxhost::cli

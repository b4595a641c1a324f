#pragma once
// Checks of what the command line names to read and write that can be made before any
// plug-in is loaded, each refusing a mistake with a line that says what to do instead.
#include <string>

namespace lxhost::cli {

// --output: PNG files (the pattern ends in .png), "-" for raw frames on standard output, or
// a device or named pipe written in place. Anything else (out.mp4, out.jpg, a folder) is
// refused: lxhost would write PNG bytes under a name that promises something else.
void checkOutputPath(const std::string& output);

// Raw frames on standard input (--input - or --clip NAME=-) carry no size: --size must say it.
void checkStandardInputSize(const std::string& option, const std::string& source, const std::string& size);

// Whether a clip source that failed to open looks like a video file (by its extension or
// its first bytes), which lxhost does not decode.
bool looksLikeVideo(const std::string& source);

// "; lxhost reads PNG files or raw frames: ffmpeg -i SOURCE -f rawvideo -pix_fmt bgra - |
// lxhost render PLUGIN --input - --size WxH ...": how to pipe a video file in.
std::string videoPipeRecipe(const std::string& source, const std::string& plugin);

} // namespace lxhost::cli

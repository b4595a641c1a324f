#pragma once
// Pictures that plug-ins name by path for the host to show (a toggle's on and off
// pictures): PNG, and uncompressed 24- and 32-bit BMP.
#include <optional>
#include <string>

#include "lxhost/Picture.h"

namespace lxhost {

class PictureFile {
public:
    // A path as a plug-in writes it: "\" separators are taken as "/".
    static std::string hostPath(const std::wstring& pluginPath);
    // True when the text names an existing file with a picture extension.
    static bool looksLikePicture(const std::wstring& text);
    // The picture as 8-bit BGRA, or nothing when it cannot be read.
    static std::optional<Picture> load(const std::string& path);

private:
    static std::optional<Picture> loadBmp(const std::string& path);
};

} // namespace lxhost

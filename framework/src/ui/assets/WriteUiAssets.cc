// Build-time tool: writes the settings-page pictures that the host reads as files
// (the toggle pictures HQ_On.bmp and HQ_Off.bmp) into the folder given.
//   lx_ui_assets_generator <folder>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "ui/TogglePictures.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argc > 0 ? argv[0] : "lx_ui_assets_generator");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "error: cannot create folder %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    const struct {
        const char* file;
        bool on;
    } pictures[] = {{"HQ_On.bmp", true}, {"HQ_Off.bmp", false}};
    for (const auto& picture : pictures) {
        const std::filesystem::path path = folder / picture.file;
        if (!allplugins::writeFileWhole(path.string(),
                                        allplugins::encodeBmp24(allplugins::paintHqToggle(picture.on)))) {
            std::fprintf(stderr, "error: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

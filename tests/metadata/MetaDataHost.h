#pragma once
// The metadata overlay run by lxhost on a small grey clip with a metadata sidecar, its raw frames read back. Every
// run starts from a quiet overlay: the logo off and every row and lamp off as the page leaves them; tests switch
// on what they look at (a later --set of a key wins).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "LxhostRunner.h"
#include "MetaDataKeys.h"
#include "TemporaryFolder.h"

namespace metadatatest {

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 180;
inline constexpr std::uint8_t kGrey = 128;

// The clip's user keys in list order, and its originator.
struct Sidecar {
    std::vector<std::pair<std::string, std::string>> keys;
    std::string originator = "Studio Nord";
    // When set, given as the set's "allKeys" instead of the host's own list of the keys.
    std::string allKeys;
};

inline Sidecar cameraClip()
{
    Sidecar clip;
    clip.keys = {{"Camera", "Camera A"}, {"Lens", "50mm"}, {"Scene", "12B"}};
    return clip;
}

struct MetaRun {
    int status = -1;
    std::vector<std::uint8_t> frames; // 8-bit BGRA
    std::string log;

    // Blue, green, red of a pixel of the first frame, as 0xBBGGRR.
    std::uint32_t bgr(int x, int y) const
    {
        const std::uint8_t* p = &frames[(std::size_t(y) * kWidth + x) * 4];
        return std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
    }
    bool untouched(int x, int y) const { return bgr(x, y) == grey(); }
    static std::uint32_t grey() { return std::uint32_t(kGrey) * 0x010101u; }
    static std::uint32_t rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b)
    {
        return std::uint32_t(b) << 16 | std::uint32_t(g) << 8 | r;
    }
};

// Bounding box (inclusive) of the pixels of the first frame that differ from the clip.
struct ChangedBox {
    int left = kWidth, top = kHeight, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};

inline ChangedBox changedBox(const MetaRun& run)
{
    ChangedBox box;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (!run.untouched(x, y)) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

inline std::string writeSidecar(const lxtest::TemporaryFolder& folder, const Sidecar& sidecar)
{
    nlohmann::ordered_json user = nlohmann::ordered_json::object();
    if (!sidecar.allKeys.empty())
        user["allKeys"] = sidecar.allKeys;
    for (const auto& [key, value] : sidecar.keys)
        user[key] = value;
    nlohmann::ordered_json doc;
    doc[allplugins::metadata::kUserSetText] = user;
    doc[allplugins::metadata::kOriginatorSetText] = {{"Originator", sidecar.originator}};
    const std::string path = folder / "metadata.json";
    std::ofstream(path) << doc.dump();
    return path;
}

// Renders frames of a grey clip with the sidecar and the settings (each "KEY=VALUE"); further lxhost options
// (--fps, --timecode, --length) in options.
inline MetaRun renderMeta(const std::vector<std::string>& settings, const Sidecar& sidecar = cameraClip(),
                          const std::string& frames = "1-1", const std::vector<std::string>& options = {})
{
    lxtest::TemporaryFolder folder("lumivex-metadata");
    std::vector<std::string> arguments{"render",     std::string(LX_PLUGIN_DIR) + "/Lumivex_LXMetaData.so",
                                       "--input",    "solid:128,128,128",
                                       "--size",     std::to_string(kWidth) + "x" + std::to_string(kHeight),
                                       "--metadata", writeSidecar(folder, sidecar),
                                       "--frames",   frames,
                                       "--threads",  "2",
                                       "--output",   "-"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<std::string> all = {"Logo_Size=0"};
    all.insert(all.end(), settings.begin(), settings.end());
    for (const std::string& s : all) {
        arguments.push_back("--set");
        arguments.push_back(s);
    }
    const lxtest::LxhostRun run = lxtest::LxhostRunner().run(arguments);
    return MetaRun{run.status, std::vector<std::uint8_t>(run.out.begin(), run.out.end()), run.err};
}

inline std::size_t frameBytes() { return std::size_t(kWidth) * kHeight * 4; }

} // namespace metadatatest

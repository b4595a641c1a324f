#pragma once
// `lxhost page PLUGIN --json` on a small generated clip, read back: the parameter values the
// page left after its --set values and --press buttons, the timeline events, and the log.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LxhostRunner.h"
#include "NarrowText.h"

namespace timefx {

struct PageRun {
    int status = -1;
    nlohmann::json page;
    std::string log;

    // The value a key holds (a float, bool or text), null when it holds none.
    nlohmann::json value(const std::wstring& key) const
    {
        const std::string k = lxtest::narrow(key);
        const auto& parameters = page["parameters"];
        return parameters.contains(k) ? parameters[k]["value"] : nlohmann::json();
    }
    bool logHas(const std::string& line) const { return log.find(line + "\n") != std::string::npos; }
};

// "--press", "KEY@FRAME" for one of the plug-in's button keys.
inline std::vector<std::string> press(const std::wstring& key, int frame)
{
    return {"--press", lxtest::narrow(key) + "@" + std::to_string(frame)};
}

// A clip of `length` frames of 8x6 pixels at the host's default rate and start time code
// unless the arguments say otherwise.
inline PageRun runPage(const std::string& plugin, int length, const std::vector<std::string>& arguments)
{
    std::vector<std::string> words{
        "page", plugin, "--input", "solid:10,20,30", "--size", "8x6", "--length", std::to_string(length), "--json"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const lxtest::LxhostRun run = lxtest::LxhostRunner().run(words);
    PageRun result{run.status, nlohmann::json(), run.err};
    if (run.status == 0)
        result.page = nlohmann::json::parse(run.out, nullptr, false);
    return result;
}

} // namespace timefx

#pragma once
// The counter's settings page as lxhost builds and prints it (`lxhost page ... --json`), after the settings,
// presses and keys given: its controls, its stored parameters and its log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LxhostRunner.h"

namespace countertest {

struct CounterPage {
    int status = -1;
    nlohmann::json page;
    std::string log;

    const nlohmann::json& value(const std::string& key) const { return page["parameters"][key]["value"]; }
    bool has(const std::string& key) const { return page["parameters"].contains(key); }
    // The control of that name, or null.
    nlohmann::json control(const std::string& name) const
    {
        for (const nlohmann::json& c : page["controls"])
            if (c["control"] == name)
                return c;
        return nullptr;
    }
};

// arguments: lxhost options after the plug-in ("--set", "K=V", "--press", "demoA", "--key", "Shift", ...).
inline CounterPage buildCounterPage(const std::vector<std::string>& arguments = {})
{
    std::vector<std::string> all{"page", std::string(LX_PLUGIN_DIR) + "/Lumivex_LXCounter.so", "--json"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const lxtest::LxhostRun run = lxtest::LxhostRunner().run(all);
    CounterPage result{run.status, nullptr, run.err};
    if (run.status == 0)
        result.page = nlohmann::json::parse(run.out, nullptr, false);
    return result;
}

} // namespace countertest

#pragma once
// A picture of the test's making rendered through the lxhost command line, as a user
// piping raw frames would: one 8-bit BGRA frame in on standard input, the frame out.
#include <sstream>
#include <string>
#include <vector>

#include "LxhostRunner.h"
#include "lxhost/Picture.h"

namespace fieldstest {

struct CommandLineFrame {
    lxtest::LxhostRun run;
    lxhost::Picture picture; // empty unless lxhost gave one whole frame
};

// `lxhost render PLUGIN --input - --size WxH --frames 1-1 [settings] --output -`; the
// settings are written as on a command line without quotes (split at white space).
inline CommandLineFrame renderThroughCommandLine(const std::string& plugin, const lxhost::Picture& input,
                                                 const std::string& settings = "")
{
    std::vector<std::string> arguments = {
        "render",   plugin,   "--input",
        "-",        "--size", std::to_string(input.width()) + "x" + std::to_string(input.height()),
        "--frames", "1-1"};
    std::istringstream words(settings);
    for (std::string word; words >> word;)
        arguments.push_back(word);
    arguments.insert(arguments.end(), {"--output", "-"});
    CommandLineFrame result;
    result.run = lxtest::LxhostRunner().run(
        arguments, std::string(reinterpret_cast<const char*>(input.bytes()), input.byteCount()));
    if (result.run.status == 0 && result.run.out.size() == input.byteCount()) {
        result.picture = lxhost::Picture(input.width(), input.height(), false);
        std::copy(result.run.out.begin(), result.run.out.end(), result.picture.bytes());
    }
    return result;
}

} // namespace fieldstest

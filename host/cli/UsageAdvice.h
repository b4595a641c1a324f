#pragma once
// Suggestions for a command line the parser refused: the command or option meant by one
// it does not know.
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace lxhost::cli {

// The command word of a command line (the first argument that is not an option), or empty.
std::string commandWord(int argc, char** argv);

// " (did you mean render?)" for an unknown command, or empty when no command is near.
std::string commandSuggestion(const std::string& command, const std::vector<std::string>& commands);

// For the first argument that looks like an option and is not one of the command's (or
// lxhost's own): " (did you mean --output?)" when one is near, or empty.
std::string optionSuggestion(const CLI::App& app, int argc, char** argv);

} // namespace lxhost::cli

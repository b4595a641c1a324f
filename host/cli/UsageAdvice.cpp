#include "UsageAdvice.h"

#include <CLI/CLI.hpp>

#include "lxhost/NearestNames.h"

namespace lxhost::cli {

namespace {
// Every spelling of the options of an app: "--output", "-v", ...
void addOptionNames(const CLI::App& app, std::vector<std::string>& names)
{
    for (const CLI::Option* option : app.get_options()) {
        for (const std::string& name : option->get_lnames())
            names.push_back("--" + name);
        for (const std::string& name : option->get_snames())
            names.push_back("-" + name);
    }
}

bool isNumber(const std::string& text)
{
    return text.size() > 1 && text.find_first_not_of("0123456789.,:x", 1) == std::string::npos;
}
} // namespace

std::string commandWord(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] != '-')
            return argv[i];
    return "";
}

std::string commandSuggestion(const std::string& command, const std::vector<std::string>& commands)
{
    return didYouMean(command, commands);
}

std::string optionSuggestion(const CLI::App& app, int argc, char** argv)
{
    std::vector<std::string> known;
    addOptionNames(app, known);
    const std::string command = commandWord(argc, argv);
    for (const CLI::App* sub : app.get_subcommands({}))
        if (sub->get_name() == command)
            addOptionNames(*sub, known);

    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        if (word == "--")
            break;
        // "-" is standard input or output, and a value may start with a minus sign.
        if (word.size() < 2 || word[0] != '-' || isNumber(word))
            continue;
        word = word.substr(0, word.find('='));
        if (std::find(known.begin(), known.end(), word) != known.end())
            continue;
        // A one-letter option is too short for a guess to mean anything.
        if (word.rfind("--", 0) != 0)
            return "";
        std::vector<std::string> longNames;
        for (const std::string& name : known)
            if (name.rfind("--", 0) == 0)
                longNames.push_back(name);
        return didYouMean(word, longNames);
    }
    return "";
}

} // namespace lxhost::cli

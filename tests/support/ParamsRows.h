#pragma once
// The rows `lxhost page PLUGIN --params` prints, read as a script would (tab-separated, the
// header line first), and the arguments that give each of them back to lxhost as printed:
// --set KEY=DEFAULT for a setting, --press KEY for a button. Clip selectors (--clip takes a
// clip, not a default) and the keys the plug-in writes itself are not given back.
#include <sstream>
#include <string>
#include <vector>

namespace lxtest {

struct ParamsRow {
    std::string key, type, defaultValue, range, caption;
    size_t columns = 0; // as printed: five on a sound row
};

inline constexpr const char* kParamsHeader = "key\ttype\tdefault\trange\tcaption";

// The rows after the header line.
inline std::vector<ParamsRow> paramsRows(const std::string& printed)
{
    std::vector<ParamsRow> rows;
    std::istringstream lines(printed);
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream row(line);
        for (std::string field; std::getline(row, field, '\t');)
            fields.push_back(field);
        // A last column left empty (a setting without a caption) is a column all the same.
        if (!line.empty() && line.back() == '\t')
            fields.emplace_back();
        ParamsRow r;
        r.columns = fields.size();
        fields.resize(5);
        r.key = fields[0];
        r.type = fields[1];
        r.defaultValue = fields[2];
        r.range = fields[3];
        r.caption = fields[4];
        rows.push_back(r);
    }
    return rows;
}

// The --set values of every setting, then the --press of every button.
inline std::vector<std::string> givenBack(const std::vector<ParamsRow>& rows)
{
    std::vector<std::string> sets, presses;
    for (const ParamsRow& r : rows) {
        if (r.type == "button")
            presses.insert(presses.end(), {"--press", r.key});
        else if (r.type != "clip" && r.range != "written by the plug-in")
            sets.insert(sets.end(), {"--set", r.key + "=" + r.defaultValue});
    }
    sets.insert(sets.end(), presses.begin(), presses.end());
    return sets;
}

} // namespace lxtest

#include "ParamsPrinter.h"

#include <set>

#include "lxhost/PagePrinter.h"
#include "lxhost/RadioGroups.h"
#include "lxhost/WideText.h"

namespace lxhost::cli {

namespace {
// One column of a row: tabs and line ends inside a caption would break the row apart.
std::string column(const std::wstring& text)
{
    std::string out = toUtf8(text);
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return out;
}

std::string valueText(const std::optional<ParameterValue>& value)
{
    if (!value)
        return "-";
    return value->type() == ValueType::String ? "\"" + column(value->text()) + "\"" : column(value->text());
}

std::string menuChoices(const PageControl& menu)
{
    std::string out;
    for (size_t i = 0; i < menu.items.size(); ++i)
        out += (i ? ", " : "") + std::to_string(i) + " \"" + column(menu.items[i]) + "\"";
    return out;
}

struct Row {
    std::string key, type, defaultValue, choices, caption;
};

Row rowOf(const PageControl& c)
{
    Row row{column(c.key), PageControl::kindName(c.kind), valueText(c.defaultValue), "", column(c.caption)};
    switch (c.kind) {
    case ControlKind::Slider:
        row.choices = column(floatText(c.minimum)) + ".." + column(floatText(c.maximum));
        if (!c.unit.empty())
            row.choices += " " + column(c.unit);
        break;
    case ControlKind::Toggle: row.choices = "true, false"; break;
    case ControlKind::Menu: row.choices = menuChoices(c); break;
    case ControlKind::Colour: row.choices = "R,G,B in 0..1"; break;
    case ControlKind::TextInput: row.choices = "text"; break;
    case ControlKind::ClipSelector:
        row.defaultValue = "-";
        row.choices = "--clip " + column(c.key) + "=SRC";
        break;
    default: break;
    }
    return row;
}

// The group's members as one row: the member the page starts with (the first that starts
// on, or else the first, as the host turns it on), and the members' keys to choose from
// (--set MEMBER=true turns one on and the others off), with their captions.
Row radioRow(const std::wstring& group, const std::vector<std::wstring>& members,
             const std::vector<PageControl>& controls)
{
    Row row{column(group), "radio", members.empty() ? "-" : column(members.front()), "", ""};
    bool onFound = false;
    for (const std::wstring& key : members) {
        const bool first = row.choices.empty();
        row.choices += (first ? "" : " | ") + column(key);
        for (const PageControl& c : controls) {
            if (c.kind != ControlKind::Toggle || c.key != key)
                continue;
            row.caption += (first ? "" : " | ") + column(c.caption);
            if (!onFound && c.defaultValue && c.defaultValue->asBool().value_or(false)) {
                row.defaultValue = column(key);
                onFound = true;
            }
            break;
        }
    }
    return row;
}
} // namespace

void printParams(const PageBuilder& page, const ParameterStore& parameters, std::ostream& out)
{
    const std::vector<PageControl> controls = page.controls();
    const RadioGroups groups = parameters.radioGroups();
    std::vector<Row> rows;
    std::set<std::wstring> done; // keys and radio groups already shown
    for (const PageControl& c : controls) {
        switch (c.kind) {
        case ControlKind::Box:
        case ControlKind::Label:
        case ControlKind::Button: continue;
        default: break;
        }
        if (c.kind == ControlKind::Toggle && !c.group.empty()) {
            if (done.insert(L"group:" + c.group).second) {
                const std::vector<std::wstring> members = groups.memberKeys(c.group);
                rows.push_back(radioRow(c.group, members, controls));
                done.insert(members.begin(), members.end());
            }
            done.insert(c.key);
            continue;
        }
        if (done.insert(c.key).second)
            rows.push_back(rowOf(c));
    }
    // Parameters the page holds without a control (a pad's coordinates, the effect's own
    // state) take --set too: their value as the page left it, typed by what it holds. The
    // host's own (options, and the reserved __NAME__ keys it fills in) are not settings.
    for (const std::wstring& key : parameters.keys()) {
        const bool reserved = key.size() > 4 && key.rfind(L"__", 0) == 0 && key.compare(key.size() - 2, 2, L"__") == 0;
        if (done.count(key) || reserved || PagePrinter::isHostOption(key) || page.controlForKey(key))
            continue;
        const std::optional<ParameterValue> value = parameters.value(key);
        const std::optional<std::wstring> caption = parameters.caption(key);
        rows.push_back({column(key), value ? ParameterValue::typeName(value->type()) : "-", valueText(value), "-",
                        caption ? column(*caption) : ""});
    }

    out << "key\ttype\tdefault\trange\tcaption\n";
    for (const Row& r : rows)
        out << r.key << "\t" << r.type << "\t" << r.defaultValue << "\t" << (r.choices.empty() ? "-" : r.choices)
            << "\t" << r.caption << "\n";
}

} // namespace lxhost::cli

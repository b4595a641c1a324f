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

// A value as --set takes it back: text as it is, without quotes (the column is the value).
std::string valueText(const std::optional<ParameterValue>& value) { return value ? column(value->text()) : "-"; }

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

// The member of a radio group that is on when the page starts: the first whose toggle
// starts on, or else the first, as the host turns it on.
std::wstring memberOnAtStart(const std::vector<std::wstring>& members, const std::vector<PageControl>& controls)
{
    for (const std::wstring& key : members)
        for (const PageControl& c : controls)
            if (c.kind == ControlKind::Toggle && c.key == key && c.defaultValue &&
                c.defaultValue->asBool().value_or(false))
                return key;
    return members.empty() ? L"" : members.front();
}

// A radio member is a row of its own (--set MEMBER=true turns it on and the others of its
// group off); the range names the group and all its members.
Row memberRow(const PageControl& toggle, const RadioGroups& groups, const std::vector<PageControl>& controls)
{
    const std::vector<std::wstring> members = groups.memberKeys(toggle.group);
    std::string choices = "group " + column(toggle.group) + ":";
    for (size_t i = 0; i < members.size(); ++i)
        choices += (i ? " | " : " ") + column(members[i]);
    const bool on = memberOnAtStart(members, controls) == toggle.key;
    return {column(toggle.key), "radio", on ? "true" : "false", choices, column(toggle.caption)};
}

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
    case ControlKind::Button:
        row.defaultValue = "-";
        row.choices = "--press " + column(c.key);
        break;
    default: break;
    }
    return row;
}
} // namespace

void printParams(const PageBuilder& page, const ParameterStore& parameters, std::ostream& out)
{
    const std::vector<PageControl> controls = page.controls();
    const RadioGroups groups = parameters.radioGroups();
    std::vector<Row> rows;
    std::set<std::wstring> done; // keys already shown
    for (const PageControl& c : controls) {
        if (c.kind == ControlKind::Box || c.key.empty() || !done.insert(c.key).second)
            continue;
        // A key is described by the control --set and --press find it by.
        const std::optional<PageControl> editor = page.controlForKey(c.key);
        if (!editor || editor->kind == ControlKind::Label)
            continue;
        rows.push_back(editor->kind == ControlKind::Toggle && !editor->group.empty()
                           ? memberRow(*editor, groups, controls)
                           : rowOf(*editor));
    }
    // Keys the plug-in writes itself and no control edits (an event's name, a preset's
    // values, state for its render) are shown with the value the page left them, marked as
    // the plug-in's: they are no settings. The host's own (options, and the reserved
    // __NAME__ keys it fills in) are not shown.
    for (const std::wstring& key : parameters.keys()) {
        const bool reserved = key.size() > 4 && key.rfind(L"__", 0) == 0 && key.compare(key.size() - 2, 2, L"__") == 0;
        if (done.count(key) || reserved || PagePrinter::isHostOption(key) || page.controlForKey(key) ||
            !parameters.wasWrittenByPlugin(key))
            continue;
        const std::optional<ParameterValue> value = parameters.value(key);
        const std::optional<std::wstring> caption = parameters.caption(key);
        rows.push_back({column(key), value ? ParameterValue::typeName(value->type()) : "-", valueText(value),
                        "written by the plug-in", caption ? column(*caption) : ""});
    }

    out << "key\ttype\tdefault\trange\tcaption\n";
    for (const Row& r : rows)
        out << r.key << "\t" << r.type << "\t" << r.defaultValue << "\t" << (r.choices.empty() ? "-" : r.choices)
            << "\t" << r.caption << "\n";
}

} // namespace lxhost::cli

#pragma once
// One line per control of a built page, with the arguments the plug-in gave, so that a
// page can be compared with the table of controls it is built from.
#include <sstream>
#include <string>
#include <vector>

#include "lxhost/PageBuilder.h"
#include "lxhost/WideText.h"

namespace repairtest {

inline std::string numberText(float v)
{
    std::ostringstream out;
    out << v;
    return out.str();
}

inline std::string rectText(const tplugin::cRect& r)
{
    return numberText(r.x) + "," + numberText(r.y) + "," + numberText(r.w) + "," + numberText(r.h);
}

inline std::string colourText(const torvane::cColour& c)
{
    return numberText(c.red()) + "," + numberText(c.green()) + "," + numberText(c.blue());
}

// box NAME RECT COLOUR [events]
// label NAME KEY RECT 'TEXT'
// toggle NAME KEY RECT 'CAPTION' on|off group 'G' page 'P' flag F
// slider NAME KEY RECT 'CAPTION' 'UNIT' DEFAULT MIN..MAX DIGITS/DECIMALS SMALL/LARGE TAG
// menu NAME KEY RECT ITEM|ITEM SELECTED
inline std::string describe(const lxhost::PageControl& c)
{
    using lxhost::ControlKind;
    using lxhost::toUtf8;
    const std::string name = toUtf8(c.control) + " ";
    switch (c.kind) {
    case ControlKind::Box:
        return "box " + name + rectText(c.rect) + " " + colourText(c.colour) + (c.boxEvents ? " events" : "");
    case ControlKind::Label:
        return "label " + name + toUtf8(c.key) + " " + rectText(c.rect) + " '" + toUtf8(c.text) + "'";
    case ControlKind::Toggle:
        return "toggle " + name + toUtf8(c.key) + " " + rectText(c.rect) + " '" + toUtf8(c.caption) + "' " +
               (c.defaultValue && c.defaultValue->asBool().value_or(false) ? "on" : "off") + " group '" +
               toUtf8(c.groupText) + "' page '" + toUtf8(c.page) + "' flag " + std::to_string(c.flag);
    case ControlKind::Slider:
        return "slider " + name + toUtf8(c.key) + " " + rectText(c.rect) + " '" + toUtf8(c.caption) + "' '" +
               toUtf8(c.unit) + "' " + numberText(c.defaultValue ? c.defaultValue->asFloat().value_or(-1) : -1) +
               " " + numberText(c.minimum) + ".." + numberText(c.maximum) + " " + std::to_string(c.digits) + "/" +
               std::to_string(c.decimals) + " " + numberText(c.smallStep) + "/" + numberText(c.largeStep) + " " +
               toUtf8(c.animationTag);
    case ControlKind::Menu: {
        std::string items;
        for (const std::wstring& item : c.items)
            items += (items.empty() ? "" : "|") + toUtf8(item);
        return "menu " + name + toUtf8(c.key) + " " + rectText(c.rect) + " " + items + " " +
               std::to_string(c.defaultValue ? c.defaultValue->asInt().value_or(-1) : -1);
    }
    default:
        return "other " + name;
    }
}

inline std::vector<std::string> describePage(const lxhost::PageBuilder& page)
{
    std::vector<std::string> lines;
    for (const lxhost::PageControl& c : page.controls())
        lines.push_back(describe(c));
    return lines;
}

} // namespace repairtest

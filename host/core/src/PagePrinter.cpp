/*
 * Writes out a plugin's identity, its page of controls, its parameters and its timeline events,
 * either as lines of text or as one JSON document. Both forms take the controls from the
 * PageBuilder and the values from the ParameterStore, and both split the store's keys into host
 * options and ordinary parameters through isHostOption. The small helpers turn wide text into
 * UTF-8 and values into their text or JSON shape. Text output leaves out many empty fields, where
 * JSON mostly keeps them, so a new field usually needs adding in both methods.
 */
#include "lxhost/PagePrinter.h"

#include <nlohmann/json.hpp>

#include "lxhost/WideText.h"

namespace lxhost {

namespace {
std::string u(const std::wstring& text) { return toUtf8(text); }

// Puts a backslash before quotes and backslashes, so a"b comes out as "a\"b". Going byte by byte
// is fine in UTF-8, where the bytes of a longer character never equal either of the two.
std::string quote(const std::wstring& text)
{
    std::string out = "\"";
    for (char c : toUtf8(text)) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string rectText(const tplugin::cRect& r)
{
    return u(floatText(r.x)) + "," + u(floatText(r.y)) + "," + u(floatText(r.w)) + "," + u(floatText(r.h));
}

// The type is checked before each dereference, so the matching accessor has a value. A colour
// becomes an array of red, green, blue, alpha, and a time code is written as text like a string. A
// type outside the enum gives JSON null.
nlohmann::ordered_json jsonValue(const ParameterValue& v)
{
    switch (v.type()) {
    case ValueType::Float: return *v.asFloat();
    case ValueType::Int: return *v.asInt();
    case ValueType::Bool: return *v.asBool();
    case ValueType::Colour: {
        const torvane::cColour c = *v.asColour();
        return nlohmann::ordered_json::array({c.red(), c.green(), c.blue(), c.alpha()});
    }
    case ValueType::String:
    case ValueType::TimeCode: return u(v.text());
    }
    return nullptr;
}

// Only strings are quoted, which keeps a string "1" apart from the number 1 in the text output.
std::string valueText(const ParameterValue& v) { return v.type() == ValueType::String ? quote(v.text()) : u(v.text()); }
} // namespace

PagePrinter::PagePrinter(const PluginIdentity& plugin, const PageBuilder& page, const ParameterStore& parameters,
                         const tplugin::tTimeLineEventList& events)
    : m_Plugin(plugin), m_Page(page), m_Parameters(parameters), m_Events(events)
{}

// Keys that are listed under options instead of parameters. The match is exact, including upper
// and lower case.
bool PagePrinter::isHostOption(const std::wstring& key)
{
    return key == L"ForceSingleRenderProcess" || key == L"ResultHasKey" || key == L"extraWideUI";
}

void PagePrinter::printText(std::ostream& out) const
{
    out << "plugin " << m_Plugin.deliverable << " effect " << quote(m_Plugin.effectName) << " developer "
        << quote(m_Plugin.developerName) << "\n";
    out << "controls:\n";
    // controls() returns a copy, so the page isn't locked while the lines are written.
    for (const PageControl& c : m_Page.controls()) {
        out << "  " << PageControl::kindName(c.kind) << " " << u(c.control);
        if (c.kind != ControlKind::Box)
            out << " key=" << u(c.key);
        out << " rect=" << rectText(c.rect);
        // c.defaultValue is dereferenced just for the kinds whose add method sets it: toggle,
        // slider, menu, colour and text input. Clip selectors and buttons have none, so reading it
        // there would be undefined. A new kind has to keep to this here and in printJson.
        switch (c.kind) {
        case ControlKind::Box:
            out << " colour=" << u(ParameterValue::ofColour(c.colour).text());
            if (c.boxEvents)
                out << " events";
            break;
        // A label's words are in c.text; its caption field is never filled.
        case ControlKind::Label: out << " caption=" << quote(c.text); break;
        case ControlKind::Toggle:
            out << " caption=" << quote(c.caption) << " default=" << valueText(*c.defaultValue);
            // This is the group the store settled on. The group text passed to addToggle appears
            // in the JSON alone.
            if (!c.group.empty())
                out << " group=" << u(c.group);
            if (!c.page.empty())
                out << " page=" << u(c.page);
            out << " flag=" << c.flag;
            break;
        case ControlKind::Slider:
            out << " caption=" << quote(c.caption) << " default=" << valueText(*c.defaultValue)
                << " range=" << u(floatText(c.minimum)) << ".." << u(floatText(c.maximum));
            if (!c.unit.empty())
                out << " unit=" << quote(c.unit);
            if (!c.animationTag.empty())
                out << " tag=" << u(c.animationTag);
            out << " digits=" << c.digits << " decimals=" << c.decimals << " steps=" << u(floatText(c.smallStep)) << ","
                << u(floatText(c.largeStep));
            break;
        case ControlKind::Menu: {
            // The default is the index of the selected item, not its text: with the second of two
            // items selected it reads default=1 items=["Off", "On"].
            out << " default=" << valueText(*c.defaultValue) << " items=[";
            for (size_t i = 0; i < c.items.size(); ++i)
                out << (i ? ", " : "") << quote(c.items[i]);
            out << "]";
            break;
        }
        case ControlKind::Colour: out << " default=" << valueText(*c.defaultValue); break;
        case ControlKind::ClipSelector: out << " caption=" << quote(c.caption); break;
        case ControlKind::TextInput: out << " default=" << valueText(*c.defaultValue); break;
        case ControlKind::Button: out << " caption=" << quote(c.caption); break;
        }
        if (!c.visible)
            out << " hidden";
        // Properties come last, one per entry, with the value quoted since it is free text.
        for (const auto& [name, value] : c.properties)
            out << " property:" << u(name) << "=" << quote(value);
        out << "\n";
    }

    out << "options:\n";
    // The keys are gone through twice, once for options and once for the rest, so that each
    // section stands together. Both loops need every listed key to have a value, as the result is
    // dereferenced unchecked.
    for (const std::wstring& key : m_Parameters.keys())
        if (isHostOption(key))
            out << "  " << u(key) << "=" << valueText(*m_Parameters.value(key)) << "\n";
    out << "parameters:\n";
    for (const std::wstring& key : m_Parameters.keys()) {
        if (isHostOption(key))
            continue;
        const ParameterValue v = *m_Parameters.value(key);
        out << "  " << u(key) << "=" << valueText(v) << " (" << ParameterValue::typeName(v.type()) << ")";
        // A curve without keys is treated like no curve. Otherwise each key is written as
        // frame:value after the word keys.
        if (auto curve = m_Parameters.curve(key); curve && !curve->empty()) {
            out << " keys";
            for (const auto& [frame, value] : curve->keys())
                out << " " << u(floatText(frame)) << ":" << u(floatText(value));
        }
        if (auto caption = m_Parameters.caption(key))
            out << " caption=" << quote(*caption);
        out << "\n";
    }
    // The heading is left out when there are no events. Null entries in the list are skipped, here
    // and in the JSON.
    if (!m_Events.empty()) {
        out << "timeline:\n";
        for (const auto& e : m_Events)
            if (e)
                out << "  " << quote(e->getName()) << " frames=" << e->getStartFrame() << "-" << e->getEndFrame()
                    << " fadeUp=" << e->getFadeUp() << " fadeDown=" << e->getFadeDown() << "\n";
    }
}

void PagePrinter::printJson(std::ostream& out) const
{
    using json = nlohmann::ordered_json;
    // The ordered kind of JSON object keeps members in the order they are added, so the order of
    // the statements below is the order in the output.
    json doc;
    // Each inner pair starts with a string, which makes the library read the list as an object and
    // not as an array of arrays. The parameter and event entries below rely on the same rule.
    doc["plugin"] = {{"deliverable", m_Plugin.deliverable},
                     {"effect", u(m_Plugin.effectName)},
                     {"developer", u(m_Plugin.developerName)},
                     {"ui", u(m_Plugin.uiClassId.toString())},
                     {"render", u(m_Plugin.renderClassId.toString())}};
    json controls = json::array();
    for (const PageControl& c : m_Page.controls()) {
        json j;
        j["kind"] = PageControl::kindName(c.kind);
        j["control"] = u(c.control);
        if (c.kind != ControlKind::Box)
            j["key"] = u(c.key);
        j["rect"] = json::array({c.rect.x, c.rect.y, c.rect.w, c.rect.h});
        switch (c.kind) {
        case ControlKind::Box:
            j["colour"] = jsonValue(ParameterValue::ofColour(c.colour));
            j["events"] = c.boxEvents;
            break;
        case ControlKind::Label: j["caption"] = u(c.text); break;
        case ControlKind::Toggle:
            j["caption"] = u(c.caption);
            j["default"] = jsonValue(*c.defaultValue);
            // Written even when empty, unlike in the text form, so a reader finds the same members
            // on each toggle. The slider's unit and tag are treated alike.
            j["group"] = u(c.group);
            j["groupText"] = u(c.groupText);
            j["page"] = u(c.page);
            j["flag"] = c.flag;
            break;
        case ControlKind::Slider:
            j["caption"] = u(c.caption);
            j["default"] = jsonValue(*c.defaultValue);
            j["range"] = json::array({c.minimum, c.maximum});
            j["unit"] = u(c.unit);
            j["tag"] = u(c.animationTag);
            j["digits"] = c.digits;
            j["decimals"] = c.decimals;
            j["steps"] = json::array({c.smallStep, c.largeStep});
            break;
        case ControlKind::Menu: {
            j["default"] = jsonValue(*c.defaultValue);
            json items = json::array();
            for (const auto& item : c.items)
                items.push_back(u(item));
            j["items"] = items;
            break;
        }
        case ControlKind::Colour:
        case ControlKind::TextInput: j["default"] = jsonValue(*c.defaultValue); break;
        case ControlKind::ClipSelector:
        case ControlKind::Button: j["caption"] = u(c.caption); break;
        }
        j["visible"] = c.visible;
        // Properties are an exception: the member is missing when the control has none.
        if (!c.properties.empty()) {
            json props = json::object();
            for (const auto& [name, value] : c.properties)
                props[u(name)] = u(value);
            j["properties"] = props;
        }
        controls.push_back(j);
    }
    doc["controls"] = controls;

    json options = json::object();
    json parameters = json::object();
    // One pass is enough here, since options and parameters collect in separate objects that are
    // attached afterwards.
    for (const std::wstring& key : m_Parameters.keys()) {
        const ParameterValue v = *m_Parameters.value(key);
        if (isHostOption(key)) {
            options[u(key)] = jsonValue(v);
            continue;
        }
        json p = {{"type", ParameterValue::typeName(v.type())}, {"value", jsonValue(v)}};
        if (auto curve = m_Parameters.curve(key); curve && !curve->empty()) {
            json keys = json::array();
            // Each key is a two-element array of frame and value, in the order the curve gives
            // them.
            for (const auto& [frame, value] : curve->keys())
                keys.push_back(json::array({frame, value}));
            p["keys"] = keys;
        }
        if (auto caption = m_Parameters.caption(key))
            p["caption"] = u(*caption);
        parameters[u(key)] = p;
    }
    doc["options"] = options;
    doc["parameters"] = parameters;
    // Stays an empty array when there are no events, so the timeline member is present in each
    // document.
    json events = json::array();
    for (const auto& e : m_Events)
        if (e)
            events.push_back({{"name", u(e->getName())},
                              {"start", e->getStartFrame()},
                              {"end", e->getEndFrame()},
                              {"fadeUp", e->getFadeUp()},
                              {"fadeDown", e->getFadeDown()}});
    doc["timeline"] = events;
    // The stream gets nothing until the whole document is built. dump throws on a string that
    // isn't valid UTF-8, which is why wide texts go through u() first.
    out << doc.dump(2) << "\n";
}

} // namespace lxhost

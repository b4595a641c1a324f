/*
 * Turns one assignment text, KEY=VALUE or KEY@FRAME=VALUE, into a typed value and the action to
 * take with it. ParameterAssignment::parse only splits the text; AssignmentResolver::resolve then
 * picks the value's type from the control that edits the key or, where the page has none, from the
 * form of the text. The parsing helpers return nullopt for text that does not fit, and resolve
 * turns that into a HostError through reject. The ParameterStore is only asked about properties
 * and is not changed: the caller receives a ResolvedAssignment with the outcome and its warnings.
 */
#include "lxhost/ParameterAssignment.h"

#include <cmath>
#include <cstdlib>
#include <cwctype>

#include "lxhost/HostError.h"
#include "lxhost/KeyAtFrame.h"
#include "lxhost/PageBuilder.h"
#include "lxhost/ParameterStore.h"
#include "lxhost/WideText.h"

namespace lxhost {

namespace {
std::wstring lower(const std::wstring& text)
{
    std::wstring out;
    for (wchar_t c : text)
        out += static_cast<wchar_t>(std::towlower(c));
    return out;
}

// The whole text must be one finite number. strtod skips leading blanks and stops at the first
// character it cannot use, so the checks of the front and of end refuse " 5", "5 " and "5px";
// isfinite refuses "nan", "inf" and an overflow such as 1e999.
std::optional<double> parseNumber(const std::wstring& text)
{
    const std::string narrow = toUtf8(text);
    if (narrow.empty() || std::isspace(static_cast<unsigned char>(narrow.front())))
        return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(narrow.c_str(), &end);
    if (end != narrow.c_str() + narrow.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Used for toggles and buttons. A key without a control becomes a bool just for true and false, so
// there "1" or "on" means something else.
std::optional<bool> parseBool(const std::wstring& text)
{
    const std::wstring t = lower(text);
    if (t == L"true" || t == L"1" || t == L"on" || t == L"yes")
        return true;
    if (t == L"false" || t == L"0" || t == L"off" || t == L"no")
        return false;
    return std::nullopt;
}

// Reads three or four comma-separated numbers; with three, alpha is 1. unitRange holds each part,
// alpha included, to 0..1; without it "2,0,0" is a colour too.
std::optional<torvane::cColour> parseColour(const std::wstring& text, bool unitRange)
{
    std::vector<double> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(L',', start);
        auto v = parseNumber(text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start));
        if (!v)
            return std::nullopt;
        if ((unitRange && (*v < 0.0 || *v > 1.0)) || !std::isfinite(static_cast<float>(*v)))
            return std::nullopt;
        parts.push_back(*v);
        if (comma == std::wstring::npos)
            break;
        // After a trailing comma start equals the text's length, where substr still gives an empty
        // part; parseNumber refuses that, so "1,0,0," is no colour.
        start = comma + 1;
    }
    if (parts.size() != 3 && parts.size() != 4)
        return std::nullopt;
    return torvane::cColour(static_cast<float>(parts[0]), static_cast<float>(parts[1]), static_cast<float>(parts[2]),
                            parts.size() == 4 ? static_cast<float>(parts[3]) : 1.0f);
}

// Does not return, so callers can dereference their optional right after the check.
[[noreturn]] void reject(const ParameterAssignment& a, const std::string& why)
{
    throw HostError("--set " + a.text + ": " + why);
}

std::string kindText(const PageControl& c)
{
    return std::string(PageControl::kindName(c.kind)) + " '" + toUtf8(c.control) + "'";
}

// A number as the float the parameter will hold. One beyond the float range would be
// stored as an infinity, which no effect can use: refused.
float storedFloat(const ParameterAssignment& a, double number)
{
    const float stored = static_cast<float>(number);
    if (!std::isfinite(stored))
        reject(a, "'" + a.valueText + "' is beyond what a float parameter holds (about 3.4e38 either way)");
    return stored;
}

// A value outside a slider's range is kept (the user may mean it), with a warning.
// Compared as the float the parameter will hold: the range was given in floats, so
// "1.01" typed for a maximum of 1.01f is inside it.
void warnOutsideSlider(const ParameterAssignment& a, const PageControl& slider, float stored,
                       std::vector<std::string>& warnings)
{
    if (stored < slider.minimum || stored > slider.maximum)
        warnings.push_back("--set " + a.text + ": outside the slider's range " + toUtf8(floatText(slider.minimum)) +
                           ".." + toUtf8(floatText(slider.maximum)));
}
} // namespace

// Splits at the first '=', so the value may hold more of them: "title=a=b" gives the key part
// "title" and the value "a=b". An empty value is accepted here and judged in resolve.
ParameterAssignment ParameterAssignment::parse(const std::string& text)
{
    ParameterAssignment a;
    a.text = text;
    const size_t equals = text.find('=');
    if (equals == std::string::npos)
        throw HostError("--set " + text + ": expected KEY=VALUE or KEY@FRAME=VALUE");
    // valueText keeps the original bytes for messages; value is the wide text that resolve reads.
    a.valueText = text.substr(equals + 1);
    a.value = fromUtf8(a.valueText);
    const KeyAtFrame key = KeyAtFrame::parse(text.substr(0, equals), "--set " + text);
    a.key = key.key;
    a.keyText = key.keyText;
    a.frame = key.frame;
    return a;
}

// Takes one of three paths: a key frame, a key without a control, or a key with one. A path that
// sets no action keeps the one ResolvedAssignment starts with.
ResolvedAssignment AssignmentResolver::resolve(const ParameterAssignment& a, const PageBuilder& page,
                                               const ParameterStore& parameters)
{
    ResolvedAssignment r;
    r.key = a.key;
    const std::optional<PageControl> control = page.controlForKey(a.key);
    r.edited = control.has_value();

    // A frame asks for a float key whatever the value looks like, so this comes before the type is
    // chosen: "true" is refused here instead of becoming a bool. A key without a control is
    // accepted, with no range to compare against.
    if (a.frame) {
        if (control && control->kind != ControlKind::Slider)
            reject(a, "key frames are for float keys, and '" + a.keyText + "' is edited by " + kindText(*control));
        auto number = parseNumber(a.value);
        if (!number)
            reject(a, "'" + a.valueText + "' is not a number");
        const float stored = storedFloat(a, *number);
        if (control)
            warnOutsideSlider(a, *control, stored, r.warnings);
        r.action = ResolvedAssignment::Action::SetKeyFrame;
        r.frame = *a.frame;
        r.value = ParameterValue::ofFloat(stored);
        return r;
    }

    // The order of the tests decides the type. A property takes its text unchanged, even "5";
    // otherwise "true" gives a bool, "0.5" a float, "1,0,0" a colour, and text comes last because
    // it accepts anything.
    if (!control) {
        if (parameters.isProperty(a.key)) {
            r.action = ResolvedAssignment::Action::SetProperty;
            r.value = ParameterValue::ofString(a.value);
        } else if (lower(a.value) == L"true" || lower(a.value) == L"false") {
            r.value = ParameterValue::ofBool(lower(a.value) == L"true");
        } else if (auto number = parseNumber(a.value)) {
            r.value = ParameterValue::ofFloat(storedFloat(a, *number));
        } else if (auto colour = parseColour(a.value, false)) {
            r.value = ParameterValue::ofColour(*colour);
        } else {
            // Text, time codes included: getTimeCode reads "HH:MM:SS:FF" at the clip's rate.
            r.value = ParameterValue::ofString(a.value);
        }
        return r;
    }

    switch (control->kind) {
    case ControlKind::Slider: {
        auto number = parseNumber(a.value);
        if (!number)
            reject(a, "'" + a.keyText + "' is edited by " + kindText(*control) + ": '" + a.valueText +
                          "' is not a number");
        const float stored = storedFloat(a, *number);
        warnOutsideSlider(a, *control, stored, r.warnings);
        r.value = ParameterValue::ofFloat(stored);
        return r;
    }
    case ControlKind::Toggle: {
        auto b = parseBool(a.value);
        if (!b)
            reject(a, "'" + a.keyText + "' is edited by " + kindText(*control) + ": '" + a.valueText +
                          "' is not true or false");
        r.value = ParameterValue::ofBool(*b);
        return r;
    }
    // An index wins over an item's text. With the items "10", "20" and "30", the value 1 selects
    // "20", while 10 is no index there and falls through to the text match, which selects "10".
    case ControlKind::Menu: {
        const auto& items = control->items;
        std::optional<int> index;
        // A fraction or a number out of range leaves index empty instead of failing. Testing the
        // range on the double keeps the cast to int within bounds.
        if (auto number = parseNumber(a.value); number && std::floor(*number) == *number)
            if (*number >= 0 && *number < static_cast<double>(items.size()))
                index = static_cast<int>(*number);
        // An exact match goes ahead of one that ignores case: with the items "a" and "A", the
        // value "A" selects index 1. Of several equal items the first wins.
        for (size_t i = 0; !index && i < items.size(); ++i)
            if (items[i] == a.value)
                index = static_cast<int>(i);
        for (size_t i = 0; !index && i < items.size(); ++i)
            if (lower(items[i]) == lower(a.value))
                index = static_cast<int>(i);
        if (!index) {
            std::string list;
            for (size_t i = 0; i < items.size(); ++i)
                list += (i ? ", " : "") + std::to_string(i) + " \"" + toUtf8(items[i]) + "\"";
            reject(a, "'" + a.keyText + "' is edited by " + kindText(*control) + " whose items are " +
                          (list.empty() ? std::string("none") : list));
        }
        r.value = ParameterValue::ofInt(*index);
        return r;
    }
    case ControlKind::Colour: {
        auto colour = parseColour(a.value, true);
        if (!colour)
            reject(a, "'" + a.keyText + "' is edited by " + kindText(*control) +
                          ": expected R,G,B with each value in 0..1");
        r.value = ParameterValue::ofColour(*colour);
        return r;
    }
    // A press carries no value, only an action, so false is refused just like unreadable text.
    case ControlKind::Button: {
        auto b = parseBool(a.value);
        if (!b || !*b)
            reject(a, "'" + a.keyText + "' is " + kindText(*control) + ": set it to true to press it");
        r.action = ResolvedAssignment::Action::PressButton;
        return r;
    }
    // The text is kept as typed: "5" or "true" stays a string for these controls.
    case ControlKind::Label:
    case ControlKind::TextInput:
    case ControlKind::ClipSelector:
    case ControlKind::Box: r.value = ParameterValue::ofString(a.value); return r;
    }
    return r;
}

} // namespace lxhost

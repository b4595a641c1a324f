/*
 * Keeps parameter values by key, with their curves, menu items, captions and radio groups, and a
 * separate map of text properties. Reads of a value go through valueLocked, where a curve with
 * keys beats the plain value; the typed setters, declareDefault and setValue write through
 * setLocked, which also keeps radio groups exclusive. Typed getters note the key in m_Read and
 * typed setters in m_Written. Public methods lock m_Mutex, and find, valueLocked and setLocked
 * expect it to be held. The mutex is not recursive, so a method holding it must not call another
 * that locks.
 */
#include "lxhost/ParameterStore.h"

#include "lxhost/TimeCodeText.h"

namespace lxhost {

ParameterStore::ParameterStore()
{
    // The eye being rendered; this host renders single pictures.
    m_Properties[L"processEyeState"] = L"mono";
}

// The pointer is good only while the caller holds m_Mutex, since resetParameter can erase the
// entry.
const ParameterStore::Entry* ParameterStore::find(const std::wstring& key) const
{
    auto it = m_Entries.find(key);
    return it == m_Entries.end() ? nullptr : &it->second;
}

// Empty for an unknown key and also for an entry that has only choices or a caption. An animated
// key yields a float, whatever the plain value is.
std::optional<ParameterValue> ParameterStore::valueLocked(const std::wstring& key, double frame) const
{
    const Entry* e = find(key);
    if (!e)
        return std::nullopt;
    if (e->curve && !e->curve->empty())
        return ParameterValue::ofFloat(e->curve->valueAt(frame));
    return e->value;
}

// Storing a float leaves the curve in place, so a caller that wants the plain value to be seen has
// to clear the curve first, as setValue does. Caption and choices survive a change of value.
void ParameterStore::setLocked(const std::wstring& key, const ParameterValue& value)
{
    Entry& e = m_Entries[key];
    e.value = value;
    // A curve yields only floats and would hide the new value from valueLocked.
    if (value.type() != ValueType::Float)
        e.curve.reset();
    // A radio member turned on turns its group's other members off.
    if (value.type() == ValueType::Bool && *value.asBool())
        for (const std::wstring& other : m_Radio.otherKeys(key))
            m_Entries[other].value = ParameterValue::ofBool(false);
}

// Asking whether a key exists counts as reading it. A key with choices but no value does not exist
// in this sense.
bool ParameterStore::hasParameter(const std::wstring& key)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Read.insert(key);
    return valueLocked(key, m_CurrentFrame).has_value();
}

// The fallback serves both a missing value and one that asFloat cannot convert, such as a string.
// An int 3 reads as 3, a bool as 1 or 0.
float ParameterStore::getFloat(const std::wstring& key, float fallback)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Read.insert(key);
    auto v = valueLocked(key, m_CurrentFrame);
    return v ? v->asFloat().value_or(fallback) : fallback;
}

// Looks at another frame, fractional ones included, without moving m_CurrentFrame. A key without a
// curve gives the same value at any frame.
float ParameterStore::getFloatAt(const std::wstring& key, double frame, float fallback)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Read.insert(key);
    auto v = valueLocked(key, frame);
    return v ? v->asFloat().value_or(fallback) : fallback;
}

void ParameterStore::setFloat(const std::wstring& key, float value)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Written.insert(key);
    Entry& e = m_Entries[key];
    // On an animated key the write lands on a key frame at the current frame, as an
    // edit on the timeline would.
    if (e.curve && !e.curve->empty()) {
        e.curve->setKey(m_CurrentFrame, value);
        // The plain value stays as it was; valueLocked ignores it while the curve has keys.
        return;
    }
    setLocked(key, ParameterValue::ofFloat(value));
}

bool ParameterStore::getBool(const std::wstring& key, bool fallback)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Read.insert(key);
    auto v = valueLocked(key, m_CurrentFrame);
    return v ? v->asBool().value_or(fallback) : fallback;
}

void ParameterStore::setBool(const std::wstring& key, bool value)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Written.insert(key);
    setLocked(key, ParameterValue::ofBool(value));
}

// A missing or unconvertible value gives 0, which cannot be told from a stored 0. A float is cut
// toward zero, 2.7 to 2.
int ParameterStore::getInt(const std::wstring& key)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Read.insert(key);
    auto v = valueLocked(key, m_CurrentFrame);
    return v ? v->asInt().value_or(0) : 0;
}

void ParameterStore::setInt(const std::wstring& key, int value)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Written.insert(key);
    setLocked(key, ParameterValue::ofInt(value));
}

std::wstring ParameterStore::getChoiceText(const std::wstring& key)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Read.insert(key);
    const Entry* e = find(key);
    if (!e)
        return L"";
    auto v = valueLocked(key, m_CurrentFrame);
    // -1 means no usable value; it fails the range test below, as does an index past the last
    // item, and the result is empty text.
    const int index = v ? v->asInt().value_or(-1) : -1;
    if (index >= 0 && index < static_cast<int>(e->choices.size()))
        return e->choices[static_cast<size_t>(index)];
    return L"";
}

std::wstring ParameterStore::getString(const std::wstring& key, const std::wstring& fallback)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Read.insert(key);
    const Entry* e = find(key);
    if (!e)
        return fallback;
    // A string value goes ahead of the caption. Other types are not turned into text: a toggle
    // gives its caption, and a number without a caption gives the fallback.
    if (e->value && e->value->type() == ValueType::String)
        return *e->value->asString();
    if (e->caption)
        return *e->caption;
    return fallback;
}

void ParameterStore::setString(const std::wstring& key, const std::wstring& value)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Written.insert(key);
    Entry& e = m_Entries[key];
    // On a toggle's key the text is the toggle's caption; its state stays.
    if (e.value && e.value->type() == ValueType::Bool) {
        e.caption = value;
        return;
    }
    // On any other key the string replaces the value, and setLocked drops a curve.
    setLocked(key, ParameterValue::ofString(value));
}

torvane::cColour ParameterStore::getColour(const std::wstring& key, const torvane::cColour& fallback)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Read.insert(key);
    auto v = valueLocked(key, m_CurrentFrame);
    return v ? v->asColour().value_or(fallback) : fallback;
}

void ParameterStore::setColour(const std::wstring& key, const torvane::cColour& value)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Written.insert(key);
    setLocked(key, ParameterValue::ofColour(value));
}

// A stored time code is returned as it is. Text is parsed on each read at the current m_Fps, so
// setTimeBase affects text that was stored before it. Anything else gives time zero.
torvane::cTimeCode ParameterStore::getTimeCode(const std::wstring& key)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Read.insert(key);
    auto v = valueLocked(key, m_CurrentFrame);
    if (v) {
        if (auto tc = v->asTimeCode())
            return *tc;
        if (auto text = v->asString())
            if (auto parsed = parseTimeCodeText(*text, m_Fps))
                return *parsed;
    }
    return torvane::cTimeCode(0, 0, 0, 0, m_Fps, false);
}

// Properties are apart from parameters: reading one leaves no mark in m_Read.
std::wstring ParameterStore::getProperty(const std::wstring& key, const std::wstring& fallback)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    auto it = m_Properties.find(key);
    return it == m_Properties.end() ? fallback : it->second;
}

// Drops the value, curve, choices and caption together. The marks in m_Read and m_Written stay, as
// does radio membership, and declareDefault can then fill the key again.
void ParameterStore::resetParameter(const std::wstring& key)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Entries.erase(key);
}

// Reads that name no frame use this one, and setFloat on an animated key places its key frame
// here.
void ParameterStore::setCurrentFrame(int frame)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_CurrentFrame = frame;
}

int ParameterStore::currentFrame() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_CurrentFrame;
}

void ParameterStore::setTimeBase(torvane::eFps fps)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Fps = fps;
}

// Fills a key only while it has neither value nor curve, so a value set beforehand survives.
// Choices alone do not count as a value. m_Written is left alone, as a default is not a typed
// write.
void ParameterStore::declareDefault(const std::wstring& key, const ParameterValue& value)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const Entry* e = find(key);
    if (e && (e->value || e->curve))
        return;
    // A radio member that would start on while another member is on starts off: the
    // member that came first keeps the group.
    if (value.type() == ValueType::Bool && *value.asBool()) {
        for (const std::wstring& other : m_Radio.otherKeys(key)) {
            auto v = valueLocked(other, m_CurrentFrame);
            if (v && v->asBool().value_or(false)) {
                // With A on, B declared as true is stored as false. Passing true to setLocked
                // would turn A off instead.
                m_Entries[key].value = ParameterValue::ofBool(false);
                return;
            }
        }
    }
    setLocked(key, value);
}

// Replaces value and animation together. The curve has to go first: setLocked keeps it for a
// float, and valueLocked would go on returning the curve. The key is not noted in m_Written.
void ParameterStore::setValue(const std::wstring& key, const ParameterValue& value)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Entries[key].curve.reset();
    setLocked(key, value);
}

void ParameterStore::setFloatKey(const std::wstring& key, double frame, float value)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    Entry& e = m_Entries[key];
    if (!e.curve)
        e.curve.emplace();
    e.curve->setKey(frame, value);
    // A plain value of another type must not stay behind the curve: getString would still return
    // an old string, and setString would take an old bool for a toggle and write its caption. An
    // existing float is kept.
    if (!e.value || e.value->type() != ValueType::Float)
        e.value = ParameterValue::ofFloat(value);
}

void ParameterStore::setProperty(const std::wstring& key, const std::wstring& value)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Properties[key] = value;
}

bool ParameterStore::wasRead(const std::wstring& key) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Read.count(key) != 0;
}

bool ParameterStore::wasWrittenByPlugin(const std::wstring& key) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Written.count(key) != 0;
}

bool ParameterStore::isProperty(const std::wstring& key) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Properties.count(key) != 0;
}

// May create an entry without a value, so the key still counts as missing and can take a default.
void ParameterStore::setChoices(const std::wstring& key, std::vector<std::wstring> items)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Entries[key].choices = std::move(items);
}

std::vector<std::wstring> ParameterStore::choices(const std::wstring& key) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const Entry* e = find(key);
    return e ? e->choices : std::vector<std::wstring>();
}

std::optional<std::wstring> ParameterStore::caption(const std::wstring& key) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const Entry* e = find(key);
    return e ? e->caption : std::nullopt;
}

std::optional<ParameterValue> ParameterStore::value(const std::wstring& key) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return valueLocked(key, m_CurrentFrame);
}

// Hands out a copy, so key frames set later do not show in it.
std::optional<FloatCurve> ParameterStore::curve(const std::wstring& key) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const Entry* e = find(key);
    return e ? e->curve : std::nullopt;
}

// Entries with only choices or a caption are left out.
std::vector<std::wstring> ParameterStore::keys() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::vector<std::wstring> out;
    for (const auto& [key, entry] : m_Entries)
        if (entry.value || entry.curve)
            out.push_back(key);
    return out;
}

std::map<std::wstring, std::wstring> ParameterStore::properties() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Properties;
}

// Changes membership, not values: toggles that are already on stay on until a later write or
// enforceRadioGroups settles the group.
std::wstring ParameterStore::joinRadioGroup(const std::wstring& control, const std::wstring& key,
                                            const std::wstring& groupText,
                                            const std::map<std::wstring, std::wstring>& toggleKeysByControl)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Radio.addToggle(control, key, groupText, toggleKeysByControl);
}

void ParameterStore::leaveRadioGroup(const std::wstring& control)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Radio.removeControl(control);
}

RadioGroups ParameterStore::radioGroups() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Radio;
}

// Settles each group on one member: the first that is on in memberKeys order, or the first member
// if none is. With A off and B and C on, B stays on and C goes off; with all three off, A goes on.
void ParameterStore::enforceRadioGroups()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (const std::wstring& group : m_Radio.groups()) {
        const std::vector<std::wstring> members = m_Radio.memberKeys(group);
        if (members.empty())
            continue;
        std::wstring on;
        for (const std::wstring& key : members) {
            auto v = valueLocked(key, m_CurrentFrame);
            if (v && v->asBool().value_or(false)) {
                on = key;
                break;
            }
        }
        if (on.empty())
            on = members.front();
        // Writes the entries directly, since the whole group is decided here. A member that had no
        // entry gets one.
        for (const std::wstring& key : members)
            m_Entries[key].value = ParameterValue::ofBool(key == on);
    }
}

} // namespace lxhost

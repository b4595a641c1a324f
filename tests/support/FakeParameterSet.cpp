/*
 * Stores parameter values in one map per type and answers from them, giving the caller's fallback
 * or an empty value for a missing key. The set methods and resetParameter log the operation and
 * key before changing the maps; reads leave no trace. Floats have a second source, key frames,
 * which take precedence over the plain value.
 */
#include "FakeParameterSet.h"

namespace lxtest {

// A key known only through its choices or properties does not count as a parameter.
bool FakeParameterSet::hasParameter(const std::wstring& key)
{
    return m_Floats.count(key) || m_Keys.count(key) || m_Bools.count(key) || m_Ints.count(key) ||
           m_Strings.count(key) || m_Colours.count(key) || m_TimeCodes.count(key);
}

float FakeParameterSet::getFloat(const std::wstring& key, float fallback)
{
    return getFloatAt(key, m_CurrentFrame, fallback);
}

// Key frames win over a plain float, which is used only when the key has none. Between two key
// frames the value is linear: with 0 at frame 10 and 1 at frame 20, frame 15 gives t = 0.5 and the
// result 0.5. Outside their range the nearest end value is held.
float FakeParameterSet::getFloatAt(const std::wstring& key, double frame, float fallback)
{
    auto keys = m_Keys.find(key);
    if (keys != m_Keys.end() && !keys->second.empty()) {
        const auto& k = keys->second;
        // The first key frame at or after the asked frame, so an exact hit on a later key gives t
        // = 1 and that key's own value.
        auto after = k.lower_bound(frame);
        if (after == k.begin())
            return after->second;
        if (after == k.end())
            return std::prev(after)->second;
        // A predecessor exists because begin was handled above, and map keys are distinct, so the
        // divisor below is not zero.
        auto before = std::prev(after);
        const double t = (frame - before->first) / (after->first - before->first);
        return static_cast<float>(before->second + t * (after->second - before->second));
    }
    auto it = m_Floats.find(key);
    return it == m_Floats.end() ? fallback : it->second;
}

// Leaves key frames in place, so a key that has them still reads from them after this write.
void FakeParameterSet::setFloat(const std::wstring& key, float value)
{
    m_Writes.push_back(L"setFloat " + key);
    m_Floats[key] = value;
}

bool FakeParameterSet::getBool(const std::wstring& key, bool fallback)
{
    auto it = m_Bools.find(key);
    return it == m_Bools.end() ? fallback : it->second;
}

void FakeParameterSet::setBool(const std::wstring& key, bool value)
{
    m_Writes.push_back(L"setBool " + key);
    m_Bools[key] = value;
}

int FakeParameterSet::getInt(const std::wstring& key)
{
    auto it = m_Ints.find(key);
    return it == m_Ints.end() ? 0 : it->second;
}

void FakeParameterSet::setInt(const std::wstring& key, int value)
{
    m_Writes.push_back(L"setInt " + key);
    m_Ints[key] = value;
}

std::wstring FakeParameterSet::getChoiceText(const std::wstring& key)
{
    auto items = m_Choices.find(key);
    if (items == m_Choices.end())
        return std::wstring();
    // An unset integer reads as 0 and so selects the first item; a negative index or one past the
    // end gives an empty text.
    const int index = getInt(key);
    return index >= 0 && index < static_cast<int>(items->second.size()) ? items->second[index] : std::wstring();
}

std::wstring FakeParameterSet::getString(const std::wstring& key, const std::wstring& fallback)
{
    auto it = m_Strings.find(key);
    return it == m_Strings.end() ? fallback : it->second;
}

void FakeParameterSet::setString(const std::wstring& key, const std::wstring& value)
{
    m_Writes.push_back(L"setString " + key);
    m_Strings[key] = value;
}

cColour FakeParameterSet::getColour(const std::wstring& key, const cColour& fallback)
{
    auto it = m_Colours.find(key);
    return it == m_Colours.end() ? fallback : it->second;
}

void FakeParameterSet::setColour(const std::wstring& key, const cColour& value)
{
    m_Writes.push_back(L"setColour " + key);
    m_Colours[key] = value;
}

cTimeCode FakeParameterSet::getTimeCode(const std::wstring& key)
{
    auto it = m_TimeCodes.find(key);
    return it == m_TimeCodes.end() ? cTimeCode() : it->second;
}

std::wstring FakeParameterSet::getProperty(const std::wstring& key, const std::wstring& fallback)
{
    auto it = m_Properties.find(key);
    return it == m_Properties.end() ? fallback : it->second;
}

// Removes the value under every type, key frames included, so later reads fall back. Choices and
// properties stay, and the write is logged even when the key held nothing.
void FakeParameterSet::resetParameter(const std::wstring& key)
{
    m_Writes.push_back(L"resetParameter " + key);
    m_Floats.erase(key);
    m_Keys.erase(key);
    m_Bools.erase(key);
    m_Ints.erase(key);
    m_Strings.erase(key);
    m_Colours.erase(key);
    m_TimeCodes.erase(key);
}

} // namespace lxtest

/*
 * Gives tests a parameter store with two ways in: the put methods prepare values silently, while
 * the interface's set methods also enter the write log. A test usually prepares values, runs the
 * code, then compares writes() with the writes it expects. setCurrentFrame fixes the frame at
 * which getFloat evaluates key frames.
 */
#pragma once
// A parameter set for tests: typed values by key, float key frames, properties, and a
// log of every write ("setFloat key", "setInt key", ...) in call order.
#include <map>
#include <string>
#include <vector>

#include "torvane/cRefCount.h"
#include "tplugin/iParameterSet.h"

namespace lxtest {
using torvane::cColour;
using torvane::cTimeCode;

class FakeParameterSet : public tplugin::iParameterSet, public torvane::cRefCount {
public:
    bool hasParameter(const std::wstring& key) override;
    float getFloat(const std::wstring& key, float fallback) override;
    float getFloatAt(const std::wstring& key, double frame, float fallback) override;
    void setFloat(const std::wstring& key, float value) override;
    bool getBool(const std::wstring& key, bool fallback) override;
    void setBool(const std::wstring& key, bool value) override;
    int getInt(const std::wstring& key) override;
    void setInt(const std::wstring& key, int value) override;
    std::wstring getChoiceText(const std::wstring& key) override;
    std::wstring getString(const std::wstring& key, const std::wstring& fallback) override;
    void setString(const std::wstring& key, const std::wstring& value) override;
    cColour getColour(const std::wstring& key, const cColour& fallback) override;
    void setColour(const std::wstring& key, const cColour& value) override;
    cTimeCode getTimeCode(const std::wstring& key) override;
    std::wstring getProperty(const std::wstring& key, const std::wstring& fallback) override;
    void resetParameter(const std::wstring& key) override;

    // Test set-up that does not enter the write log.
    void putFloat(const std::wstring& key, float value) { m_Floats[key] = value; }
    // Key frames may be put in any order, as the inner map sorts them by frame; a second value for
    // the same frame replaces the first.
    void putKeyFrame(const std::wstring& key, double frame, float value) { m_Keys[key][frame] = value; }
    void putBool(const std::wstring& key, bool value) { m_Bools[key] = value; }
    void putInt(const std::wstring& key, int value) { m_Ints[key] = value; }
    // The position in items is the zero-based integer stored under the same key, so pair this with
    // putInt unless the first item is wanted.
    void putChoices(const std::wstring& key, std::vector<std::wstring> items) { m_Choices[key] = std::move(items); }
    void putString(const std::wstring& key, const std::wstring& value) { m_Strings[key] = value; }
    void putColour(const std::wstring& key, const cColour& value) { m_Colours[key] = value; }
    void putTimeCode(const std::wstring& key, const cTimeCode& value) { m_TimeCodes[key] = value; }
    void putProperty(const std::wstring& key, const std::wstring& value) { m_Properties[key] = value; }
    // Affects getFloat only; getFloatAt uses the frame it is given.
    void setCurrentFrame(double frame) { m_CurrentFrame = frame; }

    // Refers to the live log, so copy it if the entries are needed after clearWrites or further
    // writes.
    const std::vector<std::wstring>& writes() const { return m_Writes; }
    void clearWrites() { m_Writes.clear(); }

private:
    // The types do not share values: one key may hold a float and an integer at once, and getBool
    // does not see what setInt stored.
    std::map<std::wstring, float> m_Floats;
    // From key to frame to value. The inner map must stay ordered, because getFloatAt finds
    // neighbouring key frames with lower_bound.
    std::map<std::wstring, std::map<double, float>> m_Keys;
    std::map<std::wstring, bool> m_Bools;
    std::map<std::wstring, int> m_Ints;
    std::map<std::wstring, std::vector<std::wstring>> m_Choices;
    std::map<std::wstring, std::wstring> m_Strings;
    std::map<std::wstring, cColour> m_Colours;
    std::map<std::wstring, cTimeCode> m_TimeCodes;
    std::map<std::wstring, std::wstring> m_Properties;
    std::vector<std::wstring> m_Writes;
    // Until a test moves it, getFloat evaluates key frames at frame 1.
    double m_CurrentFrame = 1.0;
};

} // namespace lxtest

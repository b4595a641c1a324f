#pragma once
// One stored parameter value of one of the host's six types. Reading a value as another
// type converts where the meaning is plain (numbers and bools among themselves); anything
// else answers the caller's fallback.
#include <optional>
#include <string>
#include <variant>

#include "torvane/cColour.h"
#include "torvane/cTimeCode.h"

namespace lxhost {

enum class ValueType { Float, Int, Bool, Colour, String, TimeCode };

class ParameterValue {
public:
    ParameterValue() = default;
    static ParameterValue ofFloat(float v) { return ParameterValue(Storage(std::in_place_index<0>, v)); }
    static ParameterValue ofInt(int v) { return ParameterValue(Storage(std::in_place_index<1>, v)); }
    static ParameterValue ofBool(bool v) { return ParameterValue(Storage(std::in_place_index<2>, v)); }
    static ParameterValue ofColour(const torvane::cColour& v)
    {
        return ParameterValue(Storage(std::in_place_index<3>, v));
    }
    static ParameterValue ofString(std::wstring v)
    {
        return ParameterValue(Storage(std::in_place_index<4>, std::move(v)));
    }
    static ParameterValue ofTimeCode(const torvane::cTimeCode& v)
    {
        return ParameterValue(Storage(std::in_place_index<5>, v));
    }

    ValueType type() const { return static_cast<ValueType>(m_Value.index()); }
    static const char* typeName(ValueType type);

    std::optional<float> asFloat() const; // float, int, bool
    std::optional<int> asInt() const;     // int, float (truncated), bool
    std::optional<bool> asBool() const;   // bool, int, float (non-zero)
    std::optional<torvane::cColour> asColour() const;
    std::optional<std::wstring> asString() const;
    std::optional<torvane::cTimeCode> asTimeCode() const;

    // The value as the page listing and getValueText show it: floats shortest, bools
    // "true"/"false", colours "r,g,b" (",a" when not opaque), time codes "HH:MM:SS:FF".
    std::wstring text() const;

    bool operator==(const ParameterValue& other) const;

private:
    using Storage = std::variant<float, int, bool, torvane::cColour, std::wstring, torvane::cTimeCode>;
    explicit ParameterValue(Storage v) : m_Value(std::move(v)) {}
    Storage m_Value{std::in_place_index<0>, 0.0f};
};

// Shortest text that reads back as the same float.
std::wstring floatText(double value);

} // namespace lxhost

/*
 * Converts a typed parameter value to other types and to text. The as... methods return nullopt
 * where no conversion exists: float, int and bool convert among themselves, while colour, string
 * and time code are given out only as their own type. The positions 0 to 5 in m_Value stand for
 * float, int, bool, colour, string and time code, so their order must match type().
 */
#include "lxhost/ParameterValue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lxhost {

// Finds the fewest digits, from 6 up, that read back as the same float. 0.1f gives "0.1" at once;
// 16777216 needs 8 digits, because 6 give 1.67772e+07, which is another float. NaN is handled
// first since it never equals itself.
std::wstring floatText(double value)
{
    if (std::isnan(value))
        return L"nan";
    char buffer[64];
    for (int precision = 6; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (static_cast<float>(std::strtod(buffer, nullptr)) == static_cast<float>(value))
            break;
    }
    std::wstring out;
    for (const char* p = buffer; *p; ++p)
        out += static_cast<wchar_t>(*p);
    return out;
}

const char* ParameterValue::typeName(ValueType type)
{
    switch (type) {
    case ValueType::Float: return "float";
    case ValueType::Int: return "int";
    case ValueType::Bool: return "bool";
    case ValueType::Colour: return "colour";
    case ValueType::String: return "string";
    case ValueType::TimeCode: return "timecode";
    }
    return "?";
}

// An int beyond 2^24 may be rounded: 16777217 becomes 16777216.
std::optional<float> ParameterValue::asFloat() const
{
    switch (type()) {
    case ValueType::Float: return std::get<0>(m_Value);
    case ValueType::Int: return static_cast<float>(std::get<1>(m_Value));
    case ValueType::Bool: return std::get<2>(m_Value) ? 1.0f : 0.0f;
    default: return std::nullopt;
    }
}

std::optional<int> ParameterValue::asInt() const
{
    switch (type()) {
    case ValueType::Float: {
        const float f = std::get<0>(m_Value);
        // Converting a float outside int's range is undefined in C++. The upper test is >= because
        // 2147483647 has no exact float, whereas -2147483648 has one and is allowed.
        if (!std::isfinite(f) || f >= 2147483648.0f || f < -2147483648.0f)
            return std::nullopt;
        // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
        return static_cast<int>(f);
    }
    case ValueType::Int: return std::get<1>(m_Value);
    case ValueType::Bool: return std::get<2>(m_Value) ? 1 : 0;
    default: return std::nullopt;
    }
}

std::optional<bool> ParameterValue::asBool() const
{
    switch (type()) {
    case ValueType::Float: return std::get<0>(m_Value) != 0.0f;
    case ValueType::Int: return std::get<1>(m_Value) != 0;
    case ValueType::Bool: return std::get<2>(m_Value);
    default: return std::nullopt;
    }
}

std::optional<torvane::cColour> ParameterValue::asColour() const
{
    if (type() == ValueType::Colour)
        return std::get<3>(m_Value);
    return std::nullopt;
}

std::optional<std::wstring> ParameterValue::asString() const
{
    if (type() == ValueType::String)
        return std::get<4>(m_Value);
    return std::nullopt;
}

std::optional<torvane::cTimeCode> ParameterValue::asTimeCode() const
{
    if (type() == ValueType::TimeCode)
        return std::get<5>(m_Value);
    return std::nullopt;
}

std::wstring ParameterValue::text() const
{
    switch (type()) {
    case ValueType::Float: return floatText(std::get<0>(m_Value));
    case ValueType::Int: return std::to_wstring(std::get<1>(m_Value));
    case ValueType::Bool: return std::get<2>(m_Value) ? L"true" : L"false";
    case ValueType::Colour: {
        const torvane::cColour& c = std::get<3>(m_Value);
        std::wstring out = floatText(c.red()) + L"," + floatText(c.green()) + L"," + floatText(c.blue());
        // Alpha is left out when it is 1, which is also what parseColour assumes for three parts.
        if (c.alpha() != 1.0f)
            out += L"," + floatText(c.alpha());
        return out;
    }
    case ValueType::String: return std::get<4>(m_Value);
    case ValueType::TimeCode: return std::get<5>(m_Value).toString();
    }
    return L"";
}

// The type counts as well: a float 1 and an int 1 are not equal.
bool ParameterValue::operator==(const ParameterValue& other) const { return m_Value == other.m_Value; }

} // namespace lxhost

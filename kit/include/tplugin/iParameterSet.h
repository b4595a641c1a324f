#pragma once
#include <string>

#include "torvane/Export.h"
#include "torvane/cColour.h"
#include "torvane/cTimeCode.h"

namespace tplugin {
using torvane::cColour;
using torvane::cTimeCode;

// An effect's parameters, addressed by key. A key the host does not hold answers the
// caller's fallback. Floats may be key-framed: getFloat answers at the frame being
// rendered (or shown), getFloatAt at any frame.
class TORVANE_API iParameterSet {
public:
    virtual ~iParameterSet();
    virtual bool hasParameter(const std::wstring& key) = 0;

    virtual float getFloat(const std::wstring& key, float fallback) = 0;
    virtual float getFloatAt(const std::wstring& key, double frame, float fallback) = 0;
    virtual void setFloat(const std::wstring& key, float value) = 0;

    virtual bool getBool(const std::wstring& key, bool fallback) = 0;
    virtual void setBool(const std::wstring& key, bool value) = 0;

    // Index of the selected item of a menu or radio value (0 when not held).
    virtual int getInt(const std::wstring& key) = 0;
    virtual void setInt(const std::wstring& key, int value) = 0;
    // Text of the selected item.
    virtual std::wstring getChoiceText(const std::wstring& key) = 0;

    virtual std::wstring getString(const std::wstring& key, const std::wstring& fallback) = 0;
    // A label shows the text; on a toggle's key it becomes the toggle's caption.
    virtual void setString(const std::wstring& key, const std::wstring& value) = 0;

    virtual cColour getColour(const std::wstring& key, const cColour& fallback) = 0;
    virtual void setColour(const std::wstring& key, const cColour& value) = 0;

    virtual cTimeCode getTimeCode(const std::wstring& key) = 0;

    // A text the host supplies about the render, such as "processEyeState".
    virtual std::wstring getProperty(const std::wstring& key, const std::wstring& fallback) = 0;

    // Forgets the key's value (before a menu's items are rebuilt).
    virtual void resetParameter(const std::wstring& key) = 0;
};

} // namespace tplugin

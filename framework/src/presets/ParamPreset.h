#pragma once
// A named set of parameter values (floats, choice indices, booleans, colours by key) that
// can be written to the host parameters, read back from them, and kept in hidden host
// parameters named "<preset>_<key>_lxp" so that a stored look travels with the project.
#include <map>
#include <string>

#include "torvane/cColour.h"
#include "torvane/cPtr.h"
#include "tplugin/iParameterSet.h"

namespace allplugins {
using torvane::cColour;
using torvane::cPtr;

class ParamPreset {
public:
    explicit ParamPreset(std::wstring name);

    std::wstring getName() const { return name; }

    void setFloat(const std::wstring& key, float value) { floatValues[key] = value; }
    void setInt(const std::wstring& key, int value) { intValues[key] = value; }
    void setBool(const std::wstring& key, bool value) { boolValues[key] = value; }
    void setColour(const std::wstring& key, const cColour& value) { colourValues[key] = value; }

    void apply(cPtr<tplugin::iParameterSet>& parameters) { transfer(parameters, false, true); }
    void capture(cPtr<tplugin::iParameterSet>& parameters) { transfer(parameters, true, true); }
    void saveToHidden(cPtr<tplugin::iParameterSet>& parameters) { transfer(parameters, false, false); }
    void loadFromHidden(cPtr<tplugin::iParameterSet>& parameters) { transfer(parameters, true, false); }
    // Whether the host holds a value under any of the preset's keys: an effect that applies
    // a look only to parameters that have none yet leaves values a user set in place.
    bool anyKeyHeld(const cPtr<tplugin::iParameterSet>& parameters) const;

    // Visits floats, ints, bools, colours, each in ascending key order. Reading keeps an
    // int or bool the host does not hold; floats and colours fall back to their own value.
    void transfer(cPtr<tplugin::iParameterSet>& parameters, bool read, bool plainKeys);

    std::wstring hiddenKey(const std::wstring& key) const { return name + L"_" + key + L"_lxp"; }

    const std::map<std::wstring, float>& floats() const { return floatValues; }
    const std::map<std::wstring, int>& ints() const { return intValues; }
    const std::map<std::wstring, bool>& bools() const { return boolValues; }
    const std::map<std::wstring, cColour>& colours() const { return colourValues; }

private:
    std::wstring name;
    std::map<std::wstring, float> floatValues;
    std::map<std::wstring, cColour> colourValues;
    std::map<std::wstring, bool> boolValues;
    std::map<std::wstring, int> intValues;
};

} // namespace allplugins

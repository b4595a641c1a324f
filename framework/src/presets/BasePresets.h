#pragma once
// A bank of presets by name. An effect's bank adds its looks by name in its constructor
// and then calls fill, which its override uses to set their values.
#include <map>
#include <memory>
#include <string>

#include "presets/ParamPreset.h"

namespace allplugins {

class BasePresets {
public:
    BasePresets();
    // Not virtual: a bank is destroyed as the type it was made as.
    ~BasePresets();
    BasePresets(const BasePresets&) = delete;
    BasePresets& operator=(const BasePresets&) = delete;

    virtual void fill() {}

    // Makes a preset of the name, replacing any stored under it, and returns it.
    ParamPreset* addPreset(std::wstring name);
    // The preset of the name, or null; never adds one.
    ParamPreset* getPreset(std::wstring name);

    // Applies the preset whose name equals the name (the key of the control just pressed).
    bool applyPreset(cPtr<tplugin::iParameterSet>& parameters, std::wstring name);
    bool applyPresetByName(cPtr<tplugin::iParameterSet>& parameters, std::wstring name)
    {
        return applyPreset(parameters, std::move(name));
    }
    // Takes the current values into the preset of the name and keeps them hidden.
    bool storePreset(cPtr<tplugin::iParameterSet>& parameters, std::wstring name);
    bool storePresetByName(cPtr<tplugin::iParameterSet>& parameters, std::wstring name)
    {
        return storePreset(parameters, std::move(name));
    }
    void loadAllFromHidden(cPtr<tplugin::iParameterSet>& parameters);
    void saveAllToHidden(cPtr<tplugin::iParameterSet>& parameters);

    size_t size() const { return presets.size(); }

private:
    ParamPreset* find(const std::wstring& name);

    std::map<std::wstring, std::unique_ptr<ParamPreset>> presets;
};

} // namespace allplugins

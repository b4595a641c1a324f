/*
 * Copies a preset's four value maps to or from the host's parameters. Applying, capturing and the
 * two hidden-copy calls all run through transfer, whose flags choose the direction and the form of
 * the key. Reading refreshes values only for keys already in the maps, so the setters alone decide
 * which parameters a preset covers.
 */
#include "presets/ParamPreset.h"

#include <utility>

namespace allplugins {

ParamPreset::ParamPreset(std::wstring presetName) : name(std::move(presetName)) {}

void ParamPreset::transfer(cPtr<tplugin::iParameterSet>& parameters, bool read, bool plainKeys)
{
    if (!parameters)
        return;
    tplugin::iParameterSet& host = *parameters;
    // For a preset "Warm", the key "size" stays "size" when plain and becomes "Warm_size_lxp" when
    // hidden.
    auto keyOf = [&](const std::wstring& key) { return plainKeys ? key : hiddenKey(key); };

    for (auto& [key, value] : floatValues) {
        const std::wstring h = keyOf(key);
        if (read)
            value = host.getFloat(h, value);
        else
            host.setFloat(h, value);
    }
    for (auto& [key, value] : intValues) {
        const std::wstring h = keyOf(key);
        if (!read)
            host.setInt(h, value);
        else if (host.hasParameter(h))
            value = host.getInt(h);
    }
    for (auto& [key, value] : boolValues) {
        const std::wstring h = keyOf(key);
        if (!read)
            host.setBool(h, value);
        else if (host.hasParameter(h))
            value = host.getBool(h, value);
    }
    for (auto& [key, value] : colourValues) {
        const std::wstring h = keyOf(key);
        if (read)
            value = host.getColour(h, value);
        else
            host.setColour(h, value);
    }
}

// Looks under plain keys and stops at the first hit.
bool ParamPreset::anyKeyHeld(const cPtr<tplugin::iParameterSet>& parameters) const
{
    if (!parameters)
        return false;
    auto held = [&](const auto& values) {
        for (const auto& entry : values)
            if (parameters->hasParameter(entry.first))
                return true;
        return false;
    };
    return held(floatValues) || held(intValues) || held(boolValues) || held(colourValues);
}

} // namespace allplugins

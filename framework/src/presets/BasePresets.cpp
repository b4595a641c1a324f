/*
 * Keeps a bank of named presets and passes parameter sets to them for applying, capturing, loading
 * and saving. Applying and storing look a preset up by its own name through find(), while
 * getPreset() uses the key it was added under.
 */
#include "presets/BasePresets.h"

namespace allplugins {

BasePresets::BasePresets() = default;
BasePresets::~BasePresets() = default;

ParamPreset* BasePresets::addPreset(std::wstring name)
{
    auto preset = std::make_unique<ParamPreset>(name);
    // The pointer is taken before the move empties the local one. Adding a name again replaces the
    // earlier preset, so pointers handed out for it before must no longer be used.
    ParamPreset* stored = preset.get();
    presets[name] = std::move(preset);
    return stored;
}

ParamPreset* BasePresets::getPreset(std::wstring name)
{
    auto it = presets.find(name);
    return it == presets.end() ? nullptr : it->second.get();
}

// Walks the bank in name order for the first preset whose own name is the one asked.
ParamPreset* BasePresets::find(const std::wstring& name)
{
    for (auto& entry : presets)
        if (entry.second->getName() == name)
            return entry.second.get();
    return nullptr;
}

bool BasePresets::applyPreset(cPtr<tplugin::iParameterSet>& parameters, std::wstring name)
{
    ParamPreset* preset = find(name);
    if (!preset)
        return false;
    preset->apply(parameters);
    return true;
}

bool BasePresets::storePreset(cPtr<tplugin::iParameterSet>& parameters, std::wstring name)
{
    ParamPreset* preset = find(name);
    if (!preset)
        return false;
    // Capture comes first so that the save works on the newly captured state.
    preset->capture(parameters);
    preset->saveToHidden(parameters);
    return true;
}

void BasePresets::loadAllFromHidden(cPtr<tplugin::iParameterSet>& parameters)
{
    for (auto& entry : presets)
        entry.second->loadFromHidden(parameters);
}

void BasePresets::saveAllToHidden(cPtr<tplugin::iParameterSet>& parameters)
{
    for (auto& entry : presets)
        entry.second->saveToHidden(parameters);
}

} // namespace allplugins

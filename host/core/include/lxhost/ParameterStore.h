#pragma once
// The effect's parameter set as the host keeps it: typed values by key, linear key
// frames for floats, the item lists of menus, toggle captions, host properties and the
// reserved time-code keys. One store serves the effect's user-interface and render objects.
//
// Values the plug-in writes through iParameterSet are stored and nothing more: the host
// reports onParamChange only for changes the user makes (EffectSession does that), so a
// plug-in never hears back about its own writes.
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "lxhost/FloatCurve.h"
#include "lxhost/ParameterValue.h"
#include "lxhost/RadioGroups.h"
#include "torvane/cRefCount.h"
#include "tplugin/iParameterSet.h"

namespace lxhost {

class ParameterStore : public tplugin::iParameterSet, public torvane::cRefCount {
public:
    ParameterStore();

    // iParameterSet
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
    torvane::cColour getColour(const std::wstring& key, const torvane::cColour& fallback) override;
    void setColour(const std::wstring& key, const torvane::cColour& value) override;
    torvane::cTimeCode getTimeCode(const std::wstring& key) override;
    std::wstring getProperty(const std::wstring& key, const std::wstring& fallback) override;
    void resetParameter(const std::wstring& key) override;

    // The frame getFloat answers at (the frame being rendered or shown).
    void setCurrentFrame(int frame);
    int currentFrame() const;
    // Rate of time codes written as text, and of a time-code key the host holds no value for.
    void setTimeBase(torvane::eFps fps);

    // Host side: a value the page gives as default (kept when the key holds one already),
    // and a value set by the host or the user.
    void declareDefault(const std::wstring& key, const ParameterValue& value);
    void setValue(const std::wstring& key, const ParameterValue& value);
    void setFloatKey(const std::wstring& key, double frame, float value);
    void setProperty(const std::wstring& key, const std::wstring& value);
    bool isProperty(const std::wstring& key) const;
    // Whether the plug-in has asked for the key's value (any getter) since the store was made.
    bool wasRead(const std::wstring& key) const;
    // Whether the plug-in has written the key (any setter) since the store was made.
    bool wasWrittenByPlugin(const std::wstring& key) const;

    void setChoices(const std::wstring& key, std::vector<std::wstring> items);
    std::vector<std::wstring> choices(const std::wstring& key) const;
    std::optional<std::wstring> caption(const std::wstring& key) const;

    // The value now (a key-framed float at the current frame); nothing when absent.
    std::optional<ParameterValue> value(const std::wstring& key) const;
    std::optional<FloatCurve> curve(const std::wstring& key) const;
    std::vector<std::wstring> keys() const; // sorted
    std::map<std::wstring, std::wstring> properties() const;

    // Radio groups of the page: a member turned on turns the others off; enforce() leaves
    // exactly one member on in every group (the first one that is on, else the first).
    std::wstring joinRadioGroup(const std::wstring& control, const std::wstring& key, const std::wstring& groupText,
                                const std::map<std::wstring, std::wstring>& toggleKeysByControl);
    void leaveRadioGroup(const std::wstring& control);
    RadioGroups radioGroups() const;
    void enforceRadioGroups();

private:
    struct Entry {
        std::optional<ParameterValue> value;
        std::optional<FloatCurve> curve;
        std::vector<std::wstring> choices;
        std::optional<std::wstring> caption;
    };

    const Entry* find(const std::wstring& key) const;
    std::optional<ParameterValue> valueLocked(const std::wstring& key, double frame) const;
    void setLocked(const std::wstring& key, const ParameterValue& value);

    mutable std::mutex m_Mutex;
    std::map<std::wstring, Entry> m_Entries;
    std::map<std::wstring, std::wstring> m_Properties;
    std::set<std::wstring> m_Read;
    std::set<std::wstring> m_Written; // by the plug-in
    RadioGroups m_Radio;
    int m_CurrentFrame = 1;
    torvane::eFps m_Fps = torvane::kFps25;
};

} // namespace lxhost

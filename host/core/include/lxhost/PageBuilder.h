#pragma once
// The host's page builder (iUiBuilder). Every call is recorded in order with its
// arguments; the controls are kept in the order they were added, a control added under a
// name already used replacing the first. Each control's default goes into the parameter
// set unless the key holds a value already. Every box gets a widget with real pixels,
// GRID_UNIT pixels to a grid unit. Toggles form radio groups (see RadioGroups).
#include "lxhost/KitTypes.h"
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "lxhost/HostWidget.h"
#include "lxhost/PageControl.h"
#include "lxhost/ParameterStore.h"
#include "tplugin/iUiBuilder.h"

namespace lxhost {

class PageBuilder : public tplugin::iUiBuilder, public torvane::cRefCount {
public:
    static constexpr float kGridUnit = 20.0f;

    explicit PageBuilder(cPtr<ParameterStore> parameters);

    void addBox(const std::wstring& name, const tplugin::cRect& rect, const torvane::cColour& colour) override;
    void addLabel(const std::wstring& control, const std::wstring& key, const tplugin::cRect& rect,
                  const std::wstring& text) override;
    void addToggle(const std::wstring& control, const std::wstring& key, bool initial, const std::wstring& group,
                   const std::wstring& page, const tplugin::cRect& rect, const std::wstring& caption,
                   int flag) override;
    void addSlider(const std::wstring& control, const std::wstring& key, const tplugin::cRect& rect,
                   const std::wstring& animationTag, const std::wstring& caption, const std::wstring& unit,
                   float defaultValue, float minimum, float maximum, int digits, int decimals, float smallStep,
                   float largeStep) override;
    void addMenu(const std::wstring& control, const std::wstring& key, const tplugin::cRect& rect,
                 const std::vector<std::wstring>& items, int selected) override;
    void addColour(const std::wstring& control, const std::wstring& key, const tplugin::cRect& rect,
                   const torvane::cColour& defaultColour) override;
    void addClipSelector(const std::wstring& control, const std::wstring& key, const tplugin::cRect& rect,
                         const std::wstring& caption) override;
    void addTextInput(const std::wstring& control, const std::wstring& key, const tplugin::cRect& rect,
                      const std::wstring& defaultText) override;
    void addButton(const std::wstring& control, const std::wstring& key, const tplugin::cRect& rect,
                   const std::wstring& caption) override;
    void enableBoxEvents(const std::wstring& box) override;
    cPtr<tplugin::iWidget> getWidget(const std::wstring& box) override;
    void show(const std::wstring& control, bool visible) override;
    void setProperty(const std::wstring& control, const std::wstring& property, const std::wstring& value) override;
    std::wstring getValueText(const std::wstring& key) override;

    std::vector<PageCall> calls() const;
    std::vector<PageControl> controls() const;
    std::optional<PageControl> control(const std::wstring& name) const;
    // The control that edits a key (the last one added for it), if any.
    std::optional<PageControl> controlForKey(const std::wstring& key) const;
    cPtr<HostWidget> boxWidget(const std::wstring& name) const;

private:
    void recordLocked(const char* method, std::vector<std::wstring> arguments);
    // Appends the control, replacing one of the same name.
    void putLocked(PageControl control);
    std::map<std::wstring, std::wstring> toggleKeysLocked() const;
    PageControl* findLocked(const std::wstring& name);

    cPtr<ParameterStore> m_Parameters;
    mutable std::mutex m_Mutex;
    std::vector<PageCall> m_Calls;
    std::vector<PageControl> m_Controls;
    std::map<std::wstring, cPtr<HostWidget>> m_Boxes;
};

} // namespace lxhost

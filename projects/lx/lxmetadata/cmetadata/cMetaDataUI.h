#pragma once
// The metadata overlay's settings page: it discovers the clip's metadata keys and offers them in the rows' and
// lamps' drop-downs, lays out the eight overlay rows, the five lamps with their searches, the thirteen position
// pads and the stereo, lamp and logo sliders, and hands the render the discovered key names in hidden fields.
// Its reaction keeps each row's colour swatch and colour in step with the row's colour drop-down.
#include <string>

#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

struct DiscoveredKeys;

class cMetaDataUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cMetaDataUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;
    void onParamChange(const std::wstring& key) override;

private:
    // The page, in the order the host shows it.
    void addFrame(LXPage& page);
    void addRows(LXPage& page);
    void addBoxAndTextOptions(LXPage& page);
    void addLampRows(LXPage& page);
    void showChosenSwatches(LXPage& page);
    void addPads(LXPage& page);
    void addKeyFields(LXPage& page, const DiscoveredKeys& keys);
    void addSlotMenus(LXPage& page, const DiscoveredKeys& keys);
    void addChoicesAndSliders(LXPage& page);
};

} // namespace allplugins

#pragma once
// The world clock's settings page: clock size and spacing, start time, look and position, and five cities, each
// with its switch, name and time offset; and an info page. Changes need no reaction beyond the base's.
#include "module/LXClassRegistration.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

class cWorldClockUI : public LXBasePluginUI {
    LX_UI_CLASS_IDENTITY(cWorldClockUI)
public:
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override;

private:
    void addRadios(LXPage& page);
    void addStartTime(LXPage& page);
    void addSwitches(LXPage& page);
    void addCities(LXPage& page);
};

} // namespace allplugins

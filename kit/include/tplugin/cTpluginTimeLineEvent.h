#pragma once
#include <string>
#include <vector>

#include "torvane/cPtr.h"
#include "torvane/cRefCount.h"

namespace tplugin {

// A named range on the timeline handed to the host: start and end frames and the
// lengths of its fade up and fade down.
class TORVANE_API cTpluginTimeLineEvent : public torvane::cRefCount {
public:
    cTpluginTimeLineEvent(std::wstring name, int startFrame, int endFrame, int fadeUp, int fadeDown)
        : m_Name(std::move(name)), m_Start(startFrame), m_End(endFrame), m_FadeUp(fadeUp), m_FadeDown(fadeDown)
    {}
    ~cTpluginTimeLineEvent() override;

    const std::wstring& getName() const noexcept { return m_Name; }
    int getStartFrame() const noexcept { return m_Start; }
    int getEndFrame() const noexcept { return m_End; }
    int getFadeUp() const noexcept { return m_FadeUp; }
    int getFadeDown() const noexcept { return m_FadeDown; }

private:
    std::wstring m_Name;
    int m_Start;
    int m_End;
    int m_FadeUp;
    int m_FadeDown;
};

using tTimeLineEventList = std::vector<torvane::cPtr<cTpluginTimeLineEvent>>;

} // namespace tplugin

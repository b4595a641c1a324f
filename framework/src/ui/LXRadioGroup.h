#pragma once
// A radio group whose toggles are made apart: on more than one page, or among other
// controls whose order on the page must be kept. The group is stated once, where it is
// opened; each member is added where the page makes it:
//
//   LXRadioGroup mode(page, L"Page1W");
//   mode.add({.control = L"Page1W_simpleStrobeC", ...}); // leads: passes "Page1W"
//   ...
//   mode.add({.control = L"Page3W_framesMoveC", ...});   // passes "Page1W_simpleStrobeC"
//
// Toggles made one after another are one LXPage::radioGroup call instead.
#include <string>

#include "ui/LXPage.h"

namespace allplugins {

class LXRadioGroup {
public:
    // The first toggle added leads the group and passes leaderGroup as its group text (the
    // host takes an empty one as the leader's own name); every later one passes the
    // leader's control name. A member's own .group is not read. The page must outlive the
    // group.
    explicit LXRadioGroup(LXPage& page, std::wstring leaderGroup = {});

    void add(const LXPage::Toggle& member);

private:
    LXPage* m_Page;
    std::wstring m_LeaderGroup;
    bool m_Led = false;
    std::wstring m_Leader;
};

} // namespace allplugins

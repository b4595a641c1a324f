/*
 * Adds toggles to a page one at a time, remembering the first one's control name so that later
 * ones can join its group.
 */
#include "ui/LXRadioGroup.h"

#include <utility>

namespace allplugins {

LXRadioGroup::LXRadioGroup(LXPage& page, std::wstring leaderGroup)
    : m_Page(&page), m_LeaderGroup(std::move(leaderGroup))
{}

void LXRadioGroup::add(const LXPage::Toggle& member)
{
    LXPage::Toggle made = member;
    if (m_Led) {
        made.group = m_Leader;
    } else {
        made.group = m_LeaderGroup;
        m_Leader = member.control;
        m_Led = true;
    }
    m_Page->toggle(made);
}

} // namespace allplugins

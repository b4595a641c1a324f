/*
 * Keeps track of which toggle controls form a radio group, so that the keys of the other members
 * can be found from one member's key. A group bears the name of the control that founded it. Three
 * containers must change together: the members by group, the group by control, and the order in
 * which groups were founded. join() and removeControl() are where they change.
 */
#include "lxhost/RadioGroups.h"

#include <algorithm>

namespace lxhost {

void RadioGroups::join(const std::wstring& group, const std::wstring& control, const std::wstring& key)
{
    if (!m_Groups.count(group))
        m_Order.push_back(group);
    m_Groups[group].push_back({control, key});
    m_GroupOfControl[control] = group;
}

// Returns the name of the group joined, or an empty string for none. If B names A and A has no
// group yet, group "A" is founded with A and then B; if C then names B, it joins "A" too, since
// B's own group is looked up.
std::wstring RadioGroups::addToggle(const std::wstring& control, const std::wstring& key, const std::wstring& groupText,
                                    const std::map<std::wstring, std::wstring>& toggleKeysByControl)
{
    // Adding a control again moves it: without this it would be listed twice or stay in its former
    // group.
    removeControl(control);
    if (groupText.empty())
        return L"";

    auto named = toggleKeysByControl.find(groupText);
    if (groupText != control && named != toggleKeysByControl.end()) {
        auto existing = m_GroupOfControl.find(groupText);
        std::wstring group;
        if (existing != m_GroupOfControl.end()) {
            group = existing->second;
        } else {
            // The first member passed an empty group: it founds the group now.
            group = groupText;
            join(group, groupText, named->second);
        }
        join(group, control, key);
        return group;
    }
    // A group of its own, named after the founding control; a stale group of that name
    // (left by a page built before) is taken over.
    join(control, control, key);
    return control;
}

void RadioGroups::removeControl(const std::wstring& control)
{
    auto it = m_GroupOfControl.find(control);
    if (it == m_GroupOfControl.end())
        return;
    auto& members = m_Groups[it->second];
    members.erase(std::remove_if(members.begin(), members.end(), [&](const Member& m) { return m.control == control; }),
                  members.end());
    if (members.empty()) {
        m_Groups.erase(it->second);
        m_Order.erase(std::remove(m_Order.begin(), m_Order.end(), it->second), m_Order.end());
    }
    // Erased last, because it->second supplies the group's name to the steps above.
    m_GroupOfControl.erase(it);
}

std::wstring RadioGroups::groupOfKey(const std::wstring& key) const
{
    for (const auto& [group, members] : m_Groups)
        for (const Member& m : members)
            if (m.key == key)
                return group;
    return L"";
}

std::vector<std::wstring> RadioGroups::memberKeys(const std::wstring& group) const
{
    std::vector<std::wstring> keys;
    auto it = m_Groups.find(group);
    if (it != m_Groups.end())
        for (const Member& m : it->second)
            keys.push_back(m.key);
    return keys;
}

std::vector<std::wstring> RadioGroups::groups() const { return m_Order; }

// A key without a group gives an empty list, the same answer as for the only member of a group.
std::vector<std::wstring> RadioGroups::otherKeys(const std::wstring& key) const
{
    std::vector<std::wstring> others;
    const std::wstring group = groupOfKey(key);
    if (group.empty())
        return others;
    for (const std::wstring& k : memberKeys(group))
        if (k != key)
            others.push_back(k);
    return others;
}

} // namespace lxhost

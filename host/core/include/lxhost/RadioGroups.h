#pragma once
// Radio groups of page toggles. A toggle whose group text names an existing toggle's
// control joins that toggle's group (the named toggle becomes a member if it was not
// yet); any other non-empty group text starts a new group. Groups are followed by the
// toggles' keys, which is what the parameter set sees.
#include <map>
#include <string>
#include <vector>

namespace lxhost {

class RadioGroups {
public:
    // Records a toggle and returns the group it belongs to (empty when none).
    // toggleKeysByControl maps the page's existing toggle controls to their keys.
    std::wstring addToggle(const std::wstring& control, const std::wstring& key, const std::wstring& groupText,
                           const std::map<std::wstring, std::wstring>& toggleKeysByControl);
    // Forgets a toggle control (it was replaced by another control of the same name).
    void removeControl(const std::wstring& control);

    // The group of a key, empty when it is in none.
    std::wstring groupOfKey(const std::wstring& key) const;
    // Keys of the group's members, in the order they joined.
    std::vector<std::wstring> memberKeys(const std::wstring& group) const;
    std::vector<std::wstring> groups() const;
    // The other members' keys of the key's group.
    std::vector<std::wstring> otherKeys(const std::wstring& key) const;

private:
    struct Member {
        std::wstring control;
        std::wstring key;
    };
    std::map<std::wstring, std::vector<Member>> m_Groups; // by group name
    std::vector<std::wstring> m_Order;                    // group names in creation order
    std::map<std::wstring, std::wstring> m_GroupOfControl;

    void join(const std::wstring& group, const std::wstring& control, const std::wstring& key);
};

} // namespace lxhost

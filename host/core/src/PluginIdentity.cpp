/*
 * Reads a plug-in's naming details from text: labelled values out of a class comment, and the
 * deliverable name out of a library path.
 */
#include "lxhost/PluginIdentity.h"

namespace lxhost {

namespace {
// Takes the text between the label and the next '>'; value stays untouched when either is absent.
bool field(const std::wstring& comment, const std::wstring& label, std::wstring& value)
{
    const size_t at = comment.find(label);
    if (at == std::wstring::npos)
        return false;
    const size_t start = at + label.size();
    const size_t end = comment.find(L'>', start);
    if (end == std::wstring::npos)
        return false;
    value = comment.substr(start, end - start);
    return true;
}
} // namespace

bool PluginIdentity::parseComment(const std::wstring& comment, std::wstring& developer, std::wstring& effect)
{
    // Both lookups run before the "or", so finding a developer does not skip the effect.
    const bool hasDeveloper = field(comment, L"DeveloperName:<", developer);
    const bool hasEffect = field(comment, L"EffectName:<", effect);
    return hasDeveloper || hasEffect;
}

std::string PluginIdentity::deliverableOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.size() > 3 && name.compare(name.size() - 3, 3, ".so") == 0)
        name.resize(name.size() - 3);
    return name;
}

} // namespace lxhost

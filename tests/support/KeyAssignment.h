#pragma once
// A value for one of a plug-in's key constants written as lxhost's --set takes it
// ("KEY=VALUE"), so that tests name keys by the constants the plug-in declares.
#include <string>

namespace lxtest {

// Keys are plain ASCII.
inline std::string assign(const std::wstring& key, const std::string& value)
{
    std::string text;
    for (wchar_t c : key)
        text += static_cast<char>(c);
    return text + "=" + value;
}

} // namespace lxtest

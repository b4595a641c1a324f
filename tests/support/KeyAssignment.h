#pragma once
// A value for one of a plug-in's key constants written as lxhost's --set takes it
// ("KEY=VALUE"), so that tests name keys by the constants the plug-in declares.
#include <string>

#include "NarrowText.h"

namespace lxtest {

// Keys are plain ASCII.
inline std::string assign(const std::wstring& key, const std::string& value) { return narrow(key) + "=" + value; }

} // namespace lxtest

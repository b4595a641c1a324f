#pragma once
// A benchmark of a plug-in over the colour bars at 1920x1080 with its page defaults (and
// one optional "KEY=VALUE"), one frame an iteration, the frame moving on through a clip of
// 100 so that time effects see motion.
#include <string>

namespace lxbench {

void registerBarsBenchmark(const char* name, const std::string& pluginPath, const char* assignment = nullptr);

} // namespace lxbench

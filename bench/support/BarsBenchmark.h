#pragma once
// A benchmark of a plug-in over the colour bars at 1920x1080 with its page defaults (and
// "KEY=VALUE" texts), one frame an iteration, the frame moving on through a clip of
// 100 so that time effects see motion.
#include <string>
#include <vector>

namespace lxbench {

void registerBarsBenchmark(const char* name, const std::string& pluginPath, const char* assignment = nullptr);
// The same with any number of "KEY=VALUE" texts, applied in order.
void registerBarsBenchmark(const char* name, const std::string& pluginPath, std::vector<std::string> assignments);

} // namespace lxbench

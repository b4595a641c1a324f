#pragma once
// A benchmark program's main for benchmarks that draw text: the project's fonts, as the tests and lxhost use them.
namespace lxbench {

int runWithProjectFonts(int argc, char** argv);

} // namespace lxbench

#pragma once
// Symbols of the shared kernel library are visible to every module of the process;
// everything else in a module stays hidden (the build's default).
#define TORVANE_API __attribute__((visibility("default")))

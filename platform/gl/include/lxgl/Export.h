#pragma once
// Symbols of the GL platform library are visible to every module of the process.
#define LXGL_API __attribute__((visibility("default")))

#pragma once
// The installed font families as fontconfig reports them (every family name of every font), read once per
// process, and the families that the generic names resolve to.
#include <string>
#include <vector>

namespace lx2d::detail {

// Sorted by name (case-insensitive, then case-sensitive), without duplicates.
const std::vector<std::wstring>& installedFamilies();

// The installed spelling of a family name (compared without regard to case), or empty when not installed.
std::wstring findInstalledFamily(const std::wstring& name);

enum class GenericFamily { SansSerif, Serif, Monospace };

// The installed family that the generic name resolves to (empty only when no font is installed).
const std::wstring& genericFamilyName(GenericFamily family);

} // namespace lx2d::detail

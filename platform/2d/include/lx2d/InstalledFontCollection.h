#pragma once
// The installed font families, sorted by name. With a family that carries several names (for example a font
// also known under a second name), each name is listed.
#include <lx2d/FontFamily.h>
#include <lx2d/Status.h>

namespace lx2d {

class InstalledFontCollection {
public:
    InstalledFontCollection() = default;

    int GetFamilyCount() const;
    // Fills up to numSought families, in order, and tells how many were filled.
    Status GetFamilies(int numSought, FontFamily* families, int* numFound) const;
};

} // namespace lx2d

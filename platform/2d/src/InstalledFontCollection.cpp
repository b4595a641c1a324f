/*
 * Counts the installed font families and copies them out as FontFamily objects, both from the list
 * detail::installedFamilies gives.
 */
#include <lx2d/InstalledFontCollection.h>

#include "FontCatalog.h"

namespace lx2d {

int InstalledFontCollection::GetFamilyCount() const { return int(detail::installedFamilies().size()); }

Status InstalledFontCollection::GetFamilies(int numSought, FontFamily* families, int* numFound) const
{
    if (numSought < 0 || !numFound || (numSought > 0 && !families))
        return InvalidParameter;
    const auto& names = detail::installedFamilies();
    // Asking for fewer families than there are, even none with a null array, still succeeds.
    int n = 0;
    for (; n < numSought && n < int(names.size()); ++n)
        families[n] = FontFamily(names[std::size_t(n)].c_str());
    *numFound = n;
    return Ok;
}

} // namespace lx2d

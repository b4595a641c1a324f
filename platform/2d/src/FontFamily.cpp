/*
 * Wraps an installed family name, looked up without regard to case and stored in its installed
 * spelling, or a status when there is none. The generic families are built from the catalogue's
 * resolved names.
 */
#include <lx2d/FontFamily.h>

#include <algorithm>
#include <cwchar>

#include "FontCatalog.h"

namespace lx2d {

FontFamily::FontFamily() = default;

FontFamily::FontFamily(const wchar_t* name)
{
    if (!name) {
        status_ = InvalidParameter;
        return;
    }
    name_ = detail::findInstalledFamily(name);
    if (name_.empty())
        status_ = FontFamilyNotFound;
}

const FontFamily* FontFamily::GenericSansSerif()
{
    // One shared object per process, built on first use; callers must not delete it.
    static const FontFamily family(detail::genericFamilyName(detail::GenericFamily::SansSerif).c_str());
    return &family;
}

const FontFamily* FontFamily::GenericSerif()
{
    static const FontFamily family(detail::genericFamilyName(detail::GenericFamily::Serif).c_str());
    return &family;
}

const FontFamily* FontFamily::GenericMonospace()
{
    static const FontFamily family(detail::genericFamilyName(detail::GenericFamily::Monospace).c_str());
    return &family;
}

Status FontFamily::GetFamilyName(wchar_t name[LF_FACESIZE], unsigned short) const
{
    if (!name)
        return InvalidParameter;
    // Longer names are cut to LF_FACESIZE - 1 characters, which leaves room for the terminator.
    const std::size_t n = std::min<std::size_t>(name_.size(), LF_FACESIZE - 1);
    std::wmemcpy(name, name_.data(), n);
    name[n] = L'\0';
    return Ok;
}

} // namespace lx2d

/*
 * Reads the family names from fontconfig into one sorted list and answers name lookups from it by
 * binary search. Generic names are resolved by fontconfig's matching and then looked up in the
 * same list, so they come back in a spelling that it contains. The list and the three generic
 * results are function-local statics, filled on first use and kept for the life of the process;
 * fonts installed later are not noticed.
 */
#include "FontCatalog.h"

#include <algorithm>
#include <cwctype>

#include <fontconfig/fontconfig.h>

#include "Utf.h"

namespace lx2d::detail {

namespace {

// Negative, zero or positive like strcmp, folding case one character at a time; a name that is a
// prefix of the other sorts first.
int compareNoCase(const std::wstring& a, const std::wstring& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const wint_t ca = std::towlower(wint_t(a[i]));
        const wint_t cb = std::towlower(wint_t(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return 0;
}

std::vector<std::wstring> listFamilies()
{
    std::vector<std::wstring> names;
    FcPattern* pattern = FcPatternCreate();
    // The cast matters: the argument list is variadic and must end with a null of pointer type.
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr));
    FcFontSet* fonts = (pattern && objects) ? FcFontList(nullptr, pattern, objects) : nullptr;
    if (fonts) {
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8* family = nullptr;
            for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &family) == FcResultMatch; ++k)
                names.push_back(fromUtf8(reinterpret_cast<const char*>(family)));
        }
        FcFontSetDestroy(fonts);
    }
    if (objects)
        FcObjectSetDestroy(objects);
    if (pattern)
        FcPatternDestroy(pattern);

    // Case-insensitive order comes first because findInstalledFamily searches by it. The
    // case-sensitive tie-break puts identical names side by side, as std::unique needs, while
    // "Arial" and "ARIAL" both stay.
    std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
        const int c = compareNoCase(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::wstring resolveGeneric(const char* genericName)
{
    std::wstring result;
    // Built by hand: in fontconfig's name syntax a dash would start a size.
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return result;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(genericName));
    // Both substitutions must precede FcFontMatch: they apply the configured aliases and defaults
    // that turn a generic name into real candidates.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult matchResult = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &matchResult);
    if (match) {
        // The string belongs to the matched pattern, so it is converted before that is destroyed.
        FcChar8* family = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
            result = findInstalledFamily(fromUtf8(reinterpret_cast<const char*>(family)));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    // Without a usable match the first family in the list serves, so the result is empty only when
    // the list is.
    if (result.empty() && !installedFamilies().empty())
        result = installedFamilies().front();
    return result;
}

} // namespace

const std::vector<std::wstring>& installedFamilies()
{
    static const std::vector<std::wstring> families = listFamilies();
    return families;
}

std::wstring findInstalledFamily(const std::wstring& name)
{
    if (name.empty())
        return {};
    const auto& families = installedFamilies();
    // Lands on the first of the names that differ only in case. The loop walks that run for the
    // exact spelling and otherwise settles for its first entry.
    auto it = std::lower_bound(families.begin(), families.end(), name,
                               [](const std::wstring& a, const std::wstring& b) { return compareNoCase(a, b) < 0; });
    std::wstring first;
    for (; it != families.end() && compareNoCase(*it, name) == 0; ++it) {
        if (*it == name)
            return *it;
        if (first.empty())
            first = *it;
    }
    return first;
}

const std::wstring& genericFamilyName(GenericFamily family)
{
    // The first call resolves all three, whichever was asked for.
    static const std::wstring sans = resolveGeneric("sans-serif");
    static const std::wstring serif = resolveGeneric("serif");
    static const std::wstring mono = resolveGeneric("monospace");
    switch (family) {
    case GenericFamily::Serif: return serif;
    case GenericFamily::Monospace: return mono;
    default: return sans;
    }
}

} // namespace lx2d::detail

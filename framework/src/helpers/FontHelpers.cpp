/*
 * Fills font menus, picks a default family, draws shadowed text and finds image encoders through
 * the lx2d layer. defaultFontName builds on listFontFamilies and keeps its answer in a string
 * shared by all threads under a mutex. A failed family query leaves the list short, while a failed
 * encoder query gives -1.
 */
#include "helpers/FontHelpers.h"

#include <cstdlib>
#include <cwchar>
#include <mutex>
#include <vector>

#include <lx2d/Brush.h>
#include <lx2d/FontFamily.h>
#include <lx2d/InstalledFontCollection.h>

namespace allplugins {

void listFontFamilies(StringList& list, const std::wstring& filter)
{
    if (filter == L"?") {
        list.push_back(L" <<--- select initial please");
        return;
    }
    // Added before the layer is asked, so the menu has this entry even when no family can be
    // listed.
    list.push_back(L"select font...");
    const lx2d::InstalledFontCollection installed;
    const int count = installed.GetFamilyCount();
    if (count <= 0)
        return;
    std::vector<lx2d::FontFamily> families(static_cast<std::size_t>(count));
    int found = 0;
    if (installed.GetFamilies(count, families.data(), &found) != lx2d::Ok)
        return;
    for (int i = 0; i < found; ++i) {
        wchar_t name[lx2d::LF_FACESIZE];
        if (families[std::size_t(i)].GetFamilyName(name) != lx2d::Ok)
            continue;
        // Compares just the filter's length, which makes this a prefix test; a length of 0 matches
        // every name.
        if (std::wcsncmp(name, filter.c_str(), filter.size()) == 0)
            list.push_back(name);
    }
}

namespace {

// Guards defaultFont, and is held through the whole search so that concurrent first callers do not
// search twice.
std::mutex defaultFontMutex;
std::wstring defaultFont; // per loaded library, filled once found

} // namespace

std::wstring defaultFontName()
{
    std::lock_guard<std::mutex> lock(defaultFontMutex);
    if (defaultFont.empty()) {
        StringList families;
        listFontFamilies(families, L"");
        // Candidates are tried in order of preference, whatever their order in the installed list.
        for (const wchar_t* candidate : {L"Gulim", L"Times New Roman"}) {
            bool installed = false;
            // Starts at 1 because entry 0 is the "select font..." prompt, not a family.
            for (std::size_t i = 1; i < families.size() && !installed; ++i)
                installed = families[i] == candidate;
            if (installed) {
                defaultFont = candidate;
                break;
            }
        }
    }
    return defaultFont;
}

void drawShadowText(lx2d::Graphics& graphics, const std::wstring& text, lx2d::PointF& origin, lx2d::ARGB colour,
                    const lx2d::Font& font)
{
    graphics.SetTextRenderingHint(lx2d::TextRenderingHintSystemDefault);
    graphics.SetCompositingMode(lx2d::CompositingModeSourceCopy);
    const lx2d::SolidBrush shadow(lx2d::Color(255, 0, 0, 0));
    graphics.DrawString(text.c_str(), int(text.size()), &font, origin, &shadow);
    // The shadow is already drawn at the old origin, so the coloured text lands up and to the
    // left, over it: an origin of (10, 10) puts the shadow there and the face at (9, 9).
    origin.X -= 1.0f;
    origin.Y -= 1.0f;
    const lx2d::SolidBrush face{lx2d::Color(colour)};
    graphics.DrawString(text.c_str(), int(text.size()), &font, origin, &face);
}

int encoderClsid(const wchar_t* mimeType, lx2d::Clsid* clsid)
{
    unsigned count = 0, size = 0;
    if (!mimeType || !clsid || lx2d::GetImageEncodersSize(&count, &size) != lx2d::Ok || size == 0)
        return -1;
    // size is the byte count the layer asked for, not a number of encoders, so it goes to malloc
    // as it is.
    auto* encoders = static_cast<lx2d::ImageCodecInfo*>(std::malloc(size));
    if (!encoders)
        return -1;
    int index = -1;
    if (lx2d::GetImageEncoders(count, size, encoders) == lx2d::Ok) {
        for (unsigned i = 0; i < count; ++i) {
            if (std::wcscmp(encoders[i].MimeType, mimeType) == 0) {
                *clsid = encoders[i].ClassId;
                index = int(i);
                break;
            }
        }
    }
    std::free(encoders);
    return index;
}

} // namespace allplugins

/*
 * Validates a font request at construction and keeps either an installed family name or an error
 * status, which GetFamily returns and GetHeight turns into 0. Metrics are looked up by family,
 * pixel size and style.
 */
#include <lx2d/Font.h>

#include <cmath>

#include "FontCatalog.h"
#include "TextLayout.h"

namespace lx2d {

namespace {

bool validSize(float emSize, Unit unit)
{
    // A NaN already fails the first comparison; isfinite is there for infinity.
    return emSize > 0.0f && std::isfinite(emSize) && (unit == UnitWorld || unit == UnitPixel || unit == UnitPoint);
}

} // namespace

Font::Font(const FontFamily* family, float emSize, int style, Unit unit) : size_(emSize), style_(style), unit_(unit)
{
    if (!family || !family->IsAvailable() || !validSize(emSize, unit)) {
        status_ = InvalidParameter;
        return;
    }
    family_ = family->name();
}

Font::Font(const wchar_t* familyName, float emSize, int style, Unit unit) : size_(emSize), style_(style), unit_(unit)
{
    if (!familyName || !validSize(emSize, unit)) {
        status_ = InvalidParameter;
        return;
    }
    family_ = detail::findInstalledFamily(familyName);
    // An unknown name falls back to the generic sans-serif family, so the constructor fails for a
    // missing font only if that is empty too.
    if (family_.empty())
        family_ = FontFamily::GenericSansSerif()->name();
    if (family_.empty())
        status_ = FontFamilyNotFound;
}

Status Font::GetFamily(FontFamily* family) const
{
    if (!family)
        return InvalidParameter;
    if (status_ != Ok)
        return status_;
    *family = FontFamily(family_.c_str());
    return family->GetLastStatus();
}

// 12 points become 16 pixels; world and pixel sizes go in unconverted.
double Font::pixelSize() const { return detail::drawablePixelSize(unit_ == UnitPoint ? size_ * 96.0f / 72.0f : size_); }

float Font::GetHeight(const Graphics*) const
{
    if (status_ != Ok)
        return 0.0f;
    return float(detail::fontMetrics(detail::FontKey{family_, pixelSize(), style_}).lineSpacing);
}

} // namespace lx2d

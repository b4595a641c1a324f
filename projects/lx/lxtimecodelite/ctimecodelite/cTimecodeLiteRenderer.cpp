#include "cTimecodeLiteRenderer.h"

#include <lx2d/Font.h>
#include <lx2d/Geometry.h>
#include <lx2d/Graphics.h>

#include "BurnInTimes.h"
#include "Caption.h"
#include "FrameInfos.h"
#include "helpers/FontHelpers.h"
#include "helpers/NumberConversions.h"
#include "helpers/TextFormat.h"

namespace allplugins {

namespace {
constexpr lx2d::PointF kNameOrigin{96.0f, 993.6f};
constexpr lx2d::PointF kShadowOffset{2.0f, 2.0f};
constexpr CaptionStyle kTimeCodeStyle{.box = 0xFF000000, .shadow = 0xED101010, .text = 0xEDEDFFED};
} // namespace

cTimecodeLiteRenderer::cTimecodeLiteRenderer()
{
    m_UseGL = false;
    m_Use2D = true;
}

void cTimecodeLiteRenderer::render2D(lx2d::Graphics* graphics)
{
    if (!graphics)
        return;
    // Without the result's format information there is no time code and no name: the frame stays as it came.
    const FrameInfos infos = frameInfos(*this);
    if (!infos.result)
        return;
    tplugin::iFormatInfo& info = *infos.result;
    const torvane::cTimeCode timeCode = frameDestTimeCode(info, burnInRate(info, m_SharedData));
    wchar_t caption[255];
    formatToBuffer(caption, L"DST. %ls", timeCode.toString().c_str());

    applyAspectScale(graphics, m_Height);
    const float fontSize = static_cast<float>(truncToInt(m_Height)) * 0.04f;
    const std::wstring family = defaultFontName();
    const lx2d::Font nameFont(family.c_str(), fontSize, lx2d::FontStyleRegular, lx2d::UnitPixel);
    const lx2d::Font timeCodeFont(family.c_str(), fontSize, lx2d::FontStyleRegular, lx2d::UnitPixel);
    graphics->SetTextRenderingHint(lx2d::TextRenderingHintAntiAlias);

    const lx2d::PointF origin = toDrawPoint({0.4f * m_Width, 0.85f * m_Height});
    CaptionStyle timeCodeStyle = kTimeCodeStyle;
    timeCodeStyle.shadowOffset = toDrawPoint(kShadowOffset);

    wchar_t name[255];
    formatToBuffer(name, L"%ls", info.getName().c_str());
    drawNameBox(*graphics, name, nameFont);
    drawCaption(*graphics, caption, timeCodeFont, origin, timeCodeStyle);
    // Once more, so that the name's box lies over the time code's where the two meet.
    drawNameBox(*graphics, name, nameFont);
}

void cTimecodeLiteRenderer::drawNameBox(lx2d::Graphics& graphics, const std::wstring& name, const lx2d::Font& font)
{
    wchar_t text[100];
    formatToBuffer(text, L"%ls", name.c_str());
    // Dark text under light text moved up and left: raised lettering.
    const CaptionStyle raised{.box = 0xFF585858,
                              .shadow = 0xFF000000,
                              .shadowOffset = {0.0f, 0.0f},
                              .text = 0xFFFFFFFF,
                              .textOffset = {-1.0f, -1.0f}};
    drawCaption(graphics, text, font, toDrawPoint(kNameOrigin), raised);
}

} // namespace allplugins

#pragma once
// The metadata overlay's renderer: one per render call, holding that frame's metadata record. Its 2-D pass burns
// the time-code box with its progress line, the clip details, the user text, the five metadata rows, the lit
// lamps and the logo over the input picture, every setting read from the parameters each frame.
#include <array>
#include <cstdint>
#include <string>

#include <lx2d/Geometry.h>

#include "MetaDataRecord.h"
#include "render/OpenglRenderer.h"
#include "torvane/cTimeCode.h"

namespace lx2d {
class Font;
class Graphics;
} // namespace lx2d

namespace allplugins {

// A 32-bit ARGB colour of the alpha and the low three bytes of rgb.
inline std::uint32_t withAlpha(std::uint8_t alpha, std::uint32_t rgb)
{
    return (static_cast<std::uint32_t>(alpha) << 24) | (rgb & 0x00FFFFFFu);
}

class cMetaDataRenderer : public OpenglRenderer {
public:
    explicit cMetaDataRenderer(const MetaDataRecord& record);

    void render2D(lx2d::Graphics* graphics) override;

    const MetaDataRecord& record() const { return m_Record; }

    // What one text row is drawn with: anchor in output pixels before the aspect correction, colours as 32-bit
    // ARGB parts, justification 1 left, 2 centre, 3 right (anything else left). A null font draws nothing.
    struct RowStyle {
        float x = 0.0f;
        float y = 0.0f;
        std::uint32_t textColour = 0;
        std::uint8_t textAlpha = 0;
        std::uint8_t boxAlpha = 0;
        int justification = 0;
        const lx2d::Font* font = nullptr;
    };
    // The user-text row (shadow 2 pixels down and right) and a metadata row (3 pixels).
    void drawUserTextBox(lx2d::Graphics& graphics, const std::wstring& text, const RowStyle& style);
    void drawMetadataLine(lx2d::Graphics& graphics, const std::wstring& text, const RowStyle& style);

    struct ClipDetails {
        torvane::cTimeCode lastFrameCode;
        torvane::cTimeCode clipIn;
        int width = 0;
        int height = 0;
        bool frames = false;
        int lastFrame = 0;
        float rateShown = 0.0f;
        std::wstring clipName;
        bool allData = false;
    };
    // The anchor of the style is already corrected for the aspect.
    void drawClipDetails(lx2d::Graphics& graphics, const ClipDetails& details, const RowStyle& style);
    struct TimeCodeBox {
        lx2d::PointF anchor;
        RowStyle style;
        std::array<unsigned char, 3> rgb{}; // the row's colour
        torvane::cTimeCode source;
        torvane::cTimeCode destination;
    };
    // The destination and source lines with the progress line under the first; what shows, the prefix, frame
    // numbers and inverted colours as the time-code keys say. The anchor is corrected and scaled already.
    void drawTimeCodeBox(lx2d::Graphics& graphics, const TimeCodeBox& box);
    // Lamp picture 1 to 7 centred on (x, y), side pixels square; any other picture draws nothing.
    void drawLed(lx2d::Graphics& graphics, int x, int y, int side, int picture);

private:
    void drawTextLine(lx2d::Graphics& graphics, const std::wstring& text, const RowStyle& style, int bufferSize,
                      float shadowOffset);
    // Box from 4 pixels above p, the shadow at p, the text up and left of it by the shadow offset.
    void drawBoxedRow(lx2d::Graphics& graphics, const std::wstring& text, const RowStyle& style, const lx2d::PointF& p,
                      float shadowOffset);

    MetaDataRecord m_Record;
};

} // namespace allplugins

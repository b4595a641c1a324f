/*
 * Burns the viewfinder into the frame in one 2-D pass. The parameters are read afresh for each
 * frame, turned into a ViewfinderClock and a ViewfinderLayout, and drawn in a fixed order:
 * recording light and clock, then the optional battery and tape marks, with the brackets on top.
 * The style decides between the REC panel and a word with a round lamp. The base class's
 * parameters, size and frame number must be set before render2D runs.
 */
#include "cCamcorderRenderer.h"

#include <memory>
#include <string>

#include "CamcorderKeys.h"
#include "ViewfinderClock.h"
#include "ViewfinderLayout.h"
#include "ViewfinderMarks.h"
#include "ViewfinderPictures.h"
#include "helpers/FontHelpers.h"
#include "helpers/NumberConversions.h"
#include "logging/LXLog.h"
#include "lx2d/Bitmap.h"
#include "lx2d/Brush.h"
#include "lx2d/Font.h"
#include "lx2d/Graphics.h"
#include "lx2d/ImageAttributes.h"
#include "shared/LXSharedData.h"

namespace allplugins {

namespace {
constexpr lx2d::ARGB kClockColour = 0xEDEDED;
constexpr lx2d::ARGB kRecColour = 0xED1919;
constexpr lx2d::ARGB kStandbyColour = 0x00B400;

lx2d::Color withAlpha(std::uint8_t alpha, lx2d::ARGB rgb) { return lx2d::Color(lx2d::ARGB(alpha) << 24 | rgb); }

// Draws a whole picture scaled into the rectangle through a colour matrix: the identity, its alpha taken down
// to the viewfinder's opacity, and blue dropped when asked (the lamp is a pure red and yellow light).
void drawPicture(lx2d::Graphics& graphics, std::unique_ptr<lx2d::Bitmap> picture, const lx2d::Rect& where,
                 std::uint8_t alpha, bool dropBlue)
{
    // A panel number out of range yields no bitmap. The unique_ptr deletes the bitmap, which the
    // getters leave to their caller, once it is drawn.
    if (!picture)
        return;
    lx2d::ColorMatrix matrix{};
    for (int i = 0; i < 5; ++i)
        matrix.m[i][i] = 1.0f;
    // Entry 3,3 scales alpha: 191 becomes about 0.75, so transparent parts of the picture stay
    // transparent.
    matrix.m[3][3] = alpha / 255.0f;
    // The lit lamp's upper colour, red 255, green 74, blue 58, comes out as 255, 74, 0.
    if (dropBlue)
        matrix.m[2][2] = 0.0f;
    lx2d::ImageAttributes attributes;
    attributes.SetColorMatrix(&matrix, lx2d::ColorMatrixFlagsDefault, lx2d::ColorAdjustTypeBitmap);
    graphics.DrawImage(picture.get(), where, 0, 0, static_cast<int>(picture->GetWidth()),
                       static_cast<int>(picture->GetHeight()), lx2d::UnitPixel, &attributes);
}

void drawText(lx2d::Graphics& graphics, const std::wstring& text, const lx2d::Font& font, float x, float y,
              lx2d::Color colour)
{
    const lx2d::SolidBrush brush(colour);
    graphics.DrawString(text.c_str(), -1, &font, lx2d::PointF(x, y), &brush);
}
} // namespace

cCamcorderRenderer::cCamcorderRenderer()
{
    setUseGL(false);
    setUse2D(true);
}

// The cycle is shifted by 12, so frame 0 already shows panel 12. Frames 0 to 6 hold it, frame 7
// gives 11, frame 17 gives 1, and frame 18 starts brightening from 1 again. The sum is made in
// long long so that a frame near the int limit cannot overflow.
int cCamcorderRenderer::recPanelAt(int frame)
{
    // A remainder that is never negative: frames before 0 must still pick one of the twelve panels.
    const int k = static_cast<int>(((static_cast<long long>(frame) + 12) % 30 + 30) % 30);
    if (k < kRecPanelCount)
        return k + 1;
    // k = 11 has already given panel 12, so with 12 to 18 the brightest stretch is eight frames.
    if (k <= 18)
        return kRecPanelCount;
    return 30 - k;
}

// Dark on frames 10 to 19, 50 to 59 and so on. Division truncates towards zero, so the remainder
// is not positive before frame 0 and the lamp stays lit there.
bool cCamcorderRenderer::lampDarkAt(int frame) { return (frame / 10) % 4 == 1; }

void cCamcorderRenderer::render2D(lx2d::Graphics* graphics)
{
    if (graphics && m_Parameters)
        drawViewfinder(*graphics);
}

void cCamcorderRenderer::drawViewfinder(lx2d::Graphics& graphics)
{
    using namespace camcorder;
    tplugin::iParameterSet& parameters = *m_Parameters;
    const float thickness = parameters.getFloat(kWidth, 0.0f);
    const float spread = parameters.getFloat(kSpread, 0.0f);
    const float length = parameters.getFloat(kLength, 0.0f);
    const float opacity = parameters.getFloat(kOpacity, 0.0f);
    const bool recording = parameters.getBool(kRecording, true);
    const bool tapeEnd = parameters.getBool(kTapeEnd, false);
    const bool battery = parameters.getBool(kBatteryShown, false);

    LXSharedData* shared = existingModuleSharedData();
    ViewfinderClock clock;
    clock.timeCodeStart = parameters.getTimeCode(kTimeCodeStart);
    clock.hours = truncToInt(parameters.getFloat(kHours, 4.0f));
    clock.minutes = truncToInt(parameters.getFloat(kMinutes, 30.0f));
    clock.seconds = truncToInt(parameters.getFloat(kSeconds, 56.0f));
    float batteryLife = parameters.getFloat(kBatteryLife, 0.0f);
    // Written as a negation so that a NaN also becomes 10. At exactly 10 the gauge's bar blinks.
    if (!(batteryLife > 10.0f))
        batteryLife = 10.0f;
    const int style = parameters.getInt(kStyle);
    // The value works against its key's name: non-zero selects the twelve-hour clock, zero the
    // 24-hour one.
    clock.twelveHour = parameters.getInt(kIs24Hour) != 0;
    clock.showSeconds = style == kRoundLightSeconds;
    // Without shared data the clock counts at 25 frames a second, unless the host's rate parameter
    // says otherwise.
    const int moduleRate = shared ? shared->getFps() : 25;
    clock.rate = clockRate(parameters.getFloat(kHostFps, static_cast<float>(moduleRate)), moduleRate);
    clock.dropFrame = parameters.getBool(kHostFlag1001, shared && shared->getSourceFlag1001());

    logInfo(L"****** width %f", static_cast<double>(m_Width));

    const ViewfinderLayout layout = ViewfinderLayout::of(m_Width, m_Height, m_Frame, opacity, thickness, spread,
                                                         length);
    const float cx = layout.centreX, cy = layout.centreY, dx = layout.offsetX, dy = layout.offsetY;
    const float c = layout.armLength, A = layout.halfThickness, K = layout.unit;
    // Sized in pixels, so the text follows the layout and not the display's resolution.
    const lx2d::Font font(defaultFontName().c_str(), layout.fontSize, lx2d::FontStyleBold, lx2d::UnitPixel);
    graphics.SetTextRenderingHint(lx2d::TextRenderingHintAntiAlias);

    if (style == kSquareLightMinutes) {
        // When not recording, the panel rests at its darkest instead of pulsing.
        const int panel = recording ? recPanelAt(m_Frame) : 1;
        // The panel is two units wide and one high, like its 200 x 100 picture, and ends half a
        // unit left of the top-right bracket's arm.
        const lx2d::Rect where(ViewfinderLayout::pixel(static_cast<double>(cx + dx) - static_cast<double>(K) * 2.5 -
                                                       static_cast<double>(c)),
                               ViewfinderLayout::pixel(cy - dy - K * 0.25f - A * 0.5f), truncToInt(K * 2.0f),
                               truncToInt(K));
        drawPicture(graphics, std::unique_ptr<lx2d::Bitmap>(recPanelBitmap(panel)), where, layout.alpha, false);
    }

    // The clock hangs below the end of the lower-left bracket's horizontal arm, over a shadow a pixel away.
    const std::wstring time = clock.textAt(m_Frame);
    // The black copy goes first, so the clock's own letters cover all but its edge.
    drawText(graphics, time, font, cx - dx + c + 1.0f, cy + dy + 1.0f, withAlpha(layout.alpha, 0));
    drawText(graphics, time, font, cx - dx + c, cy + dy, withAlpha(layout.alpha, kClockColour));

    if (style != kSquareLightMinutes) {
        // Measured leftwards from the top-right corner: past the arm, the font size, the half
        // thickness and a ninth of centreX. The last 20 pixels are fixed and do not scale with the
        // frame.
        const float textX = (cx + dx) - (layout.fontSize + c) - A - cx / 9.0f - 20.0f;
        const float textY = static_cast<float>(static_cast<double>(layout.fontSize) / 3.5) + (cy - dy) + A - 2.0f;
        // Stays true in standby, so the green word has an unlit lamp beside it.
        bool dark = true;
        if (recording) {
            drawText(graphics, L"REC", font, textX, textY, withAlpha(layout.alpha, kRecColour));
            dark = lampDarkAt(m_Frame);
        } else {
            drawText(graphics, L"STBY  ", font, textX, textY, withAlpha(layout.alpha, kStandbyColour));
        }
        const int side = truncToInt(K);
        // The lamp starts a quarter unit plus the half thickness left of the arm's end and hangs a
        // sixth of a unit below the arm's lower edge.
        const lx2d::Rect where(ViewfinderLayout::pixel(cx + dx - c - A - K * 0.25f),
                               ViewfinderLayout::pixel(K / 6.0f + (cy - dy) + A), side, side);
        drawPicture(graphics, std::unique_ptr<lx2d::Bitmap>(dark ? darkLampBitmap() : litLampBitmap()), where,
                    layout.alpha, true);
    }

    if (battery)
        drawBatteryIndicator(graphics, layout, batteryLife);
    if (tapeEnd)
        drawTapeEndIndicator(graphics, layout);
    // Drawn last, so the brackets lie over any mark that reaches them at extreme settings.
    drawCornerBrackets(graphics, layout);
}

} // namespace allplugins

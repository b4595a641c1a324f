/*
 * Draws a row of analogue clocks over the output frame through the 2-D layer. Each pass of
 * drawWorldClocks reads the page's parameters anew, loads the pictures of the chosen look into
 * m_Face, and works out one base time from the frame number. It then walks the city table, and
 * each city switched on adds its own offset to that time. All cities share the one m_Face, so it
 * has to be positioned again before each clock is drawn.
 */
#include "cWorldClockRenderer.h"

#include <array>
#include <optional>
#include <string>

#include "ClockPictures.h"
#include "ClockTime.h"
#include "WorldClockKeys.h"
#include "helpers/FrameRate.h"
#include "helpers/NumberConversions.h"
#include "lx2d/Graphics.h"
#include "shared/LXSharedData.h"

namespace allplugins {

using namespace worldclock;

namespace {
// The pictures of one look; no cap for the looks without one.
struct FaceStyle {
    ClockPicture face, hour, minute, second;
    std::optional<ClockPicture> cap;
};

// Indexed by style code - 1. Only the plain and classic looks have pictures of their own for the dark variant;
// the others differ in their caption colours alone.
using P = ClockPicture;
// The rows come in light and dark pairs, and the looks without dark pictures repeat their row to
// keep the pairing. Red & chrome is look 3, so its codes 5 and 6 pick rows 4 and 5, which are
// equal.
constexpr std::array<FaceStyle, 12> kFaceStyles = {{
    {P::PlainLightFace, P::PlainLightHour, P::PlainLightMinute, P::PlainLightSecond, P::PlainLightCap},
    {P::PlainDarkFace, P::PlainDarkHour, P::PlainDarkMinute, P::PlainDarkSecond, P::PlainDarkCap},
    {P::ClassicLightFace, P::ClassicHour, P::ClassicMinute, P::RedSecond, std::nullopt},
    {P::ClassicDarkFace, P::CreamHour, P::CreamMinute, P::RedSecond, std::nullopt},
    {P::RedChromeFace, P::CreamHour, P::CreamMinute, P::RedSecond, std::nullopt},
    {P::RedChromeFace, P::CreamHour, P::CreamMinute, P::RedSecond, std::nullopt},
    {P::GreenChromeFace, P::CreamHour, P::CreamMinute, P::RedSecond, std::nullopt},
    {P::GreenChromeFace, P::CreamHour, P::CreamMinute, P::RedSecond, std::nullopt},
    {P::RomanRosewoodFace, P::RomanHour, P::RomanMinute, P::RomanSecond, P::RomanCap},
    {P::RomanRosewoodFace, P::RomanHour, P::RomanMinute, P::RomanSecond, P::RomanCap},
    {P::RomanGoldFace, P::RomanHour, P::RomanMinute, P::RomanSecond, P::RomanCap},
    {P::RomanGoldFace, P::RomanHour, P::RomanMinute, P::RomanSecond, P::RomanCap},
}};

// The pivot is taken from the same table entry as the picture, so a hand always turns about the
// point that belongs to its own image.
void loadPicture(ClockLayer& layer, ClockPicture picture)
{
    const ClockPictureShape& shape = clockPictureShape(picture);
    layer.setImage(clockPictureBitmap(picture), shape.pivotX, shape.pivotY);
}

// Caption colours, 32-bit ARGB: a half-transparent box under solid text.
struct CaptionColours {
    lx2d::ARGB box, text;
};
constexpr CaptionColours kLightCaption = {0x7FEDEDEDu, 0xFF101010u};
constexpr CaptionColours kDarkCaption = {0x7F101010u, 0xFFEDEDEDu};

// A caption holds at most this many characters; a longer name is cut there.
constexpr std::size_t kCaptionLength = 55;

// Face radius plus the space above the caption line, in world units.
constexpr float kCaptionDrop = 155.0f;
constexpr float kClockWidth = 300.0f;

// The choice of a radio group: the value of the last member that is on, else the first value.
float radioChoice(tplugin::iParameterSet& parameters, const std::array<const wchar_t*, 4>& keys,
                  const std::array<float, 4>& values)
{
    // Later members overwrite earlier ones: with size2 and size4 both on, the scale is 0.25.
    float choice = values[0];
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (parameters.getBool(keys[i], false))
            choice = values[i];
    return choice;
}
} // namespace

cWorldClockRenderer::cWorldClockRenderer()
{
    m_Face.clear();
    // All the drawing happens in render2D, so only the 2-D pass is switched on.
    setUseGL(false);
    setUse2D(true);
}

void cWorldClockRenderer::loadFaceStyle(int code)
{
    // Keeps the index code - 1 within 0 to 11. The pictures already loaded stay in place for a
    // code outside the table.
    if (code < 1 || code > static_cast<int>(kFaceStyles.size()))
        return;
    const FaceStyle& style = kFaceStyles[code - 1];
    loadPicture(m_Face.layer(ClockFace::Face), style.face);
    loadPicture(m_Face.layer(ClockFace::HourHand), style.hour);
    loadPicture(m_Face.layer(ClockFace::MinuteHand), style.minute);
    loadPicture(m_Face.layer(ClockFace::SecondHand), style.second);
    // m_Face keeps its layers between calls, so a look without a cap has to release the one an
    // earlier look may have loaded.
    if (style.cap)
        loadPicture(m_Face.layer(ClockFace::CentreCap), *style.cap);
    else
        m_Face.layer(ClockFace::CentreCap).releaseImage();
}

int cWorldClockRenderer::frameRate()
{
    // Without shared data the first rate is 0, which makes usableFrameRate fall back to the
    // module's rate.
    return usableFrameRate(m_SharedData ? m_SharedData->getFps() : 0, moduleSharedData().getFps());
}

void cWorldClockRenderer::drawWorldClocks(lx2d::Graphics* graphics)
{
    if (!graphics || !m_Parameters)
        return;
    tplugin::iParameterSet& parameters = *m_Parameters;
    const float aspect = getInputAspect();
    const float scale = radioChoice(parameters, kSizeKeys, {1.0f, 0.75f, 0.5f, 0.25f});

    lx2d::Font font(L"Arial", 60.0f, lx2d::FontStyleBold, lx2d::UnitPixel); // the generic sans-serif without it
    graphics->SetTextRenderingHint(lx2d::TextRenderingHintAntiAlias);
    graphics->SetInterpolationMode(lx2d::InterpolationModeHighQualityBilinear);
    graphics->SetSmoothingMode(lx2d::SmoothingModeAntiAlias);

    // The gap is in world units, so it shrinks along with the clocks: 100 at scale 0.5 and aspect
    // 1 comes to 50 pixels.
    const float gap = radioChoice(parameters, kGapKeys, {10.0f, 50.0f, 100.0f, 150.0f});
    const float padX = parameters.getFloat(kClockPosX, 0.0f);
    const float padY = parameters.getFloat(kClockPosY, 0.0f);

    // From here on one world unit is scale / aspect pixels across and scale pixels down.
    graphics->ScaleTransform(toDrawX(scale / aspect), toDrawY(scale));

    // Both switches default to true here because the page stores nothing for them until they are
    // pressed.
    const bool dark = parameters.getBool(kDarkFace, true);
    const bool sweep = parameters.getBool(kSweepSeconds, true);
    // Turns the menu index 0 to 5 into look 1 to 6. Index 1, classic, gives look 2, which loads
    // code 4 when dark and code 3 when light.
    const int style = parameters.getInt(kStyle) + 1;
    if (style >= 1 && style <= 6)
        loadFaceStyle(dark ? 2 * style : 2 * style - 1);
    const CaptionColours colours = style >= 1 && style <= 6 && dark ? kDarkCaption : kLightCaption;

    // The sliders deliver fractions, and only the whole part counts: 7.9 hours starts the clock at
    // 7.
    const ClockTime time = clockTimeAtFrame(getFrame(), frameRate(), truncToInt(parameters.getFloat(kHours, 0.0f)),
                                            truncToInt(parameters.getFloat(kMinutes, 0.0f)),
                                            truncToInt(parameters.getFloat(kSeconds, 0.0f)), sweep);

    // The position is in frame pixels, so it is divided by the scale that the transform will apply
    // again. With 300 at scale 0.5 and aspect 1, x is 601 world units.
    float x = padX / scale * aspect + 1.0f;
    const float y = padY / scale;
    const float captionTop = toDrawY(y + kCaptionDrop);
    // Distance from one clock's centre to the next: 310 with the smallest gap, 450 with the
    // largest.
    const float step = kClockWidth + gap;
    const lx2d::SolidBrush boxBrush{lx2d::Color(colours.box)};
    const lx2d::SolidBrush textBrush{lx2d::Color(colours.text)};
    for (const CityKeys& city : kCities) {
        // Skipping a city also skips the move to the right at the loop's end, so the clocks that
        // are shown stand together without a hole.
        if (!parameters.getBool(city.shown, false))
            continue;
        const std::wstring caption = parameters.getString(city.name, L"not_found").substr(0, kCaptionLength);
        // Only the menu's last item subtracts; the other two both give a factor of 1.
        const int sign = parameters.getInt(city.sign) == kSignMinus ? -1 : 1;
        const int hours = sign * parameters.getInt(city.hours);
        // The menu gives an index, not minutes: index 1 with a step of 45 is 45 minutes, or -45
        // under a minus sign.
        const int minutes = sign * parameters.getInt(city.minutes) * city.minuteStep;

        lx2d::RectF box;
        graphics->MeasureString(caption.c_str(), -1, &font, lx2d::RectF(x, captionTop, 0.0f, 0.0f), &box);
        // Centres the box, and with it the text, under the clock: a box 200 wide at x 601 starts
        // at 501.
        const float left = x - box.Width / 2.0f;
        graphics->FillRectangle(&boxBrush, left, captionTop, box.Width, box.Height);
        m_Face.setPosition(x, y);
        // The sums are passed on unwrapped, so they can leave the dial's range: base hour 2 with
        // an offset of -5 hands over -3.
        drawClock(m_Face, *graphics, static_cast<int>(time.hour) + hours, static_cast<int>(time.minute) + minutes,
                  static_cast<int>(time.second), static_cast<int>(time.millisecond));
        // The text goes on after the box and the clock, so neither can cover it.
        graphics->DrawString(caption.c_str(), -1, &font, lx2d::PointF(left, captionTop), &textBrush);
        x += step;
    }
}

} // namespace allplugins

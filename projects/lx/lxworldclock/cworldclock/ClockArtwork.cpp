/*
 * Paints one picture of the clock at a time with 2-D drawing calls, all sizes in picture pixels.
 * paintClockPicture picks the routine: hands and caps go to the baton, leaf, needle and cap
 * helpers or are drawn in place, and what has no case of its own is painted as a face. A face
 * takes its colours from faceLook, then stacks discs, minute marks and, on the roman dials,
 * numerals, turning the drawing about the dial centre for each mark. Hand coordinates must agree
 * with the sizes and pivots in the picture table, since a hand is later turned about that pivot.
 */
#include "ClockArtwork.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "lx2d/Graphics.h"
#include "lx2d/LinearGradientBrush.h"

namespace allplugins::worldclock {

namespace {
using lx2d::Color;
using lx2d::Graphics;
using lx2d::PointF;
using lx2d::RectF;

// Half the 300-pixel side of a face and equal to its pivot in the table, so a face of another size
// needs another value here.
constexpr float kCentre = 150.0f;

// Colours are ARGB with the alpha in the top byte. Equal dial colours give a flat dial, as on the
// plain faces.
struct FaceLook {
    std::uint32_t bezelTop, bezelBottom; // the rim, lit from above
    std::uint32_t dialTop, dialBottom;
    std::uint32_t marks;
    bool roman;
};

// The default also catches a value that is no face, so a picture added without a case of its own
// comes out as the gold face.
FaceLook faceLook(ClockPicture face)
{
    switch (face) {
    case ClockPicture::PlainLightFace: return {0xFFC4C4C4u, 0xFF9A9A9Au, 0xFFE4E4E4u, 0xFFE4E4E4u, 0xFF262626u, false};
    case ClockPicture::PlainDarkFace: return {0xFF343434u, 0xFF0C0C0Cu, 0xFF141414u, 0xFF141414u, 0xFFE2E2E2u, false};
    case ClockPicture::ClassicLightFace:
        return {0xFFF6F6F6u, 0xFF8A8A8Au, 0xFFDDE0E3u, 0xFFB7BBC0u, 0xFF3A3A3Au, false};
    case ClockPicture::ClassicDarkFace: return {0xFFB4B4B4u, 0xFF4E4E4Eu, 0xFF7C7C7Cu, 0xFF5C5C5Cu, 0xFFF3E9CFu, false};
    case ClockPicture::RedChromeFace: return {0xFFFAFAFAu, 0xFF6C6C6Cu, 0xFFB81E1Eu, 0xFF760E0Eu, 0xFFF6F1E7u, false};
    case ClockPicture::GreenChromeFace: return {0xFFFAFAFAu, 0xFF6C6C6Cu, 0xFF22803Au, 0xFF0E4A1Eu, 0xFFF6F1E7u, false};
    case ClockPicture::RomanRosewoodFace:
        return {0xFF5C2F1Bu, 0xFF2C130Au, 0xFFA0603Eu, 0xFF7A4028u, 0xFFF2DEB2u, true};
    default: // RomanGoldFace
        return {0xFFEACB64u, 0xFF88681Au, 0xFFE8C96Eu, 0xFFC7A044u, 0xFF2A1E0Au, true};
    }
}

// The gradient runs from one pixel above the disc to one below, so the smoothed rim stays within
// its span: radius 150 about 150 gives -1 to 301.
void fillDisc(Graphics& g, float cx, float cy, float radius, std::uint32_t top, std::uint32_t bottom)
{
    lx2d::LinearGradientBrush brush(PointF(cx, cy - radius - 1.0f), PointF(cx, cy + radius + 1.0f), Color(top),
                                    Color(bottom));
    g.FillEllipse(&brush, cx - radius, cy - radius, 2.0f * radius, 2.0f * radius);
}

// Runs `draw` with the origin on the dial centre, turned clockwise by the angle (0: 12 o'clock up).
template <class Draw>
void atAngle(Graphics& g, float degrees, Draw draw)
{
    // The transform is put back after each draw; otherwise the turns of successive marks would add
    // up. Inside `draw`, negative y points outward to the mark.
    lx2d::Matrix saved;
    g.GetTransform(&saved);
    g.TranslateTransform(kCentre, kCentre);
    g.RotateTransform(degrees);
    draw();
    g.SetTransform(&saved);
}

// A roman numeral of strokes, centred on (0, centreY), upright when the dial is turned to its hour.
void drawNumeral(Graphics& g, std::wstring_view numeral, float centreY, Color colour)
{
    const lx2d::Pen pen(colour, 3.0f);
    constexpr float kHeight = 22.0f, kNarrow = 2.0f, kWide = 11.0f, kSpace = 3.5f;
    // Each letter adds its width and a space, and the last space is taken off again. "VI" gives 11
    // + 3.5 + 2 + 3.5 - 3.5 = 16.5, so its strokes start at x = -8.25.
    float width = 0.0f;
    for (wchar_t letter : numeral)
        width += (letter == L'I' ? kNarrow : kWide) + kSpace;
    width -= kSpace;
    const float top = centreY - kHeight / 2.0f, bottom = centreY + kHeight / 2.0f;
    float x = -width / 2.0f;
    for (wchar_t letter : numeral) {
        if (letter == L'I') {
            g.DrawLine(&pen, x + kNarrow / 2.0f, top, x + kNarrow / 2.0f, bottom);
            x += kNarrow + kSpace;
            continue;
        }
        if (letter == L'V') {
            g.DrawLine(&pen, x, top, x + kWide / 2.0f, bottom);
            g.DrawLine(&pen, x + kWide, top, x + kWide / 2.0f, bottom);
        } else { // X
            g.DrawLine(&pen, x, top, x + kWide, bottom);
            g.DrawLine(&pen, x + kWide, top, x, bottom);
        }
        x += kWide + kSpace;
    }
    // Thin rules above and below, as engraved numerals have.
    const lx2d::Pen rule(colour, 1.2f);
    g.DrawLine(&rule, -width / 2.0f - 2.0f, top - 1.0f, width / 2.0f + 2.0f, top - 1.0f);
    g.DrawLine(&rule, -width / 2.0f - 2.0f, bottom + 1.0f, width / 2.0f + 2.0f, bottom + 1.0f);
}

void paintFace(Graphics& g, ClockPicture face)
{
    const FaceLook look = faceLook(face);
    // Largest disc first: each smaller one covers the middle of the last, leaving a rim 9 pixels
    // wide (150 to 141) and an inner one of 5 (141 to 136).
    fillDisc(g, kCentre, kCentre, 150.0f, look.bezelTop, look.bezelBottom);
    // A second, inverted rim gives the bezel its turned edge.
    fillDisc(g, kCentre, kCentre, 141.0f, look.bezelBottom, look.bezelTop);
    fillDisc(g, kCentre, kCentre, 136.0f, look.dialTop, look.dialBottom);

    lx2d::SolidBrush marks{Color(look.marks)};
    lx2d::Pen ring(Color(look.marks), 1.0f);
    // The ring has radius 131, the distance at which the marks below begin before running inward.
    g.DrawEllipse(&ring, kCentre - 131.0f, kCentre - 131.0f, 262.0f, 262.0f);
    for (int minute = 0; minute < 60; ++minute) {
        const bool hour = minute % 5 == 0;
        atAngle(g, minute * 6.0f, [&] {
            // A roman dial keeps its hour marks as short as the minute marks, only twice as wide,
            // to leave room for the numerals. Other dials get bars 24 long, and 30 at 12 o'clock.
            if (look.roman || !hour)
                g.FillRectangle(&marks, hour ? -1.5f : -0.75f, -131.0f, hour ? 3.0f : 1.5f, 7.0f);
            else
                g.FillRectangle(&marks, -3.5f, -131.0f, 7.0f, minute == 0 ? 30.0f : 24.0f);
        });
    }
    if (!look.roman)
        return;
    static constexpr std::wstring_view kNumerals[12] = {L"XII", L"I",   L"II",   L"III", L"IIII", L"V",
                                                        L"VI",  L"VII", L"VIII", L"IX",  L"X",    L"XI"};
    // Centred at -106, a numeral 22 high spans -117 to -95, clear of the marks, which end at -124.
    for (int hour = 0; hour < 12; ++hour)
        atAngle(g, hour * 30.0f, [&] { drawNumeral(g, kNumerals[hour], -106.0f, Color(look.marks)); });
}

void fillPolygon(Graphics& g, std::uint32_t colour, const std::vector<PointF>& points)
{
    lx2d::SolidBrush brush{Color(colour)};
    g.FillPolygon(&brush, points.data(), static_cast<int>(points.size()));
}

// A baton with a pointed tip, from the left edge to the right, on the row y.
void paintBaton(Graphics& g, float width, float y, float halfWidth, std::uint32_t colour)
{
    // The tip stops half a pixel short of the right edge, leaving room for smoothing. At width 84
    // and half-width 3.5 the tip is at 83.5 and the taper starts at 74.75.
    const float tip = width - 0.5f;
    fillPolygon(g, colour,
                {PointF(0.0f, y - halfWidth), PointF(tip - 2.5f * halfWidth, y - halfWidth), PointF(tip, y),
                 PointF(tip - 2.5f * halfWidth, y + halfWidth), PointF(0.0f, y + halfWidth)});
}

// A leaf hand: a short tail behind the pivot, widest a quarter of the way out, tapering to the tip.
void paintLeaf(Graphics& g, float width, float pivotX, float y, std::uint32_t colour, std::uint32_t edge)
{
    // Measured from the pivot, not from the tail: width 77 with pivot 12 puts the widest point at
    // 12 + 65 x 0.25 = 28.25.
    const float widest = pivotX + (width - pivotX) * 0.25f;
    const std::vector<PointF> outline = {PointF(0.5f, y - 1.5f),  PointF(pivotX, y - 2.5f), PointF(widest, y - 4.2f),
                                         PointF(width - 0.5f, y), PointF(widest, y + 4.2f), PointF(pivotX, y + 2.5f),
                                         PointF(0.5f, y + 1.5f)};
    fillPolygon(g, colour, outline);
    // Passing the fill colour as the edge means no outline.
    if (edge != colour) {
        lx2d::Pen pen(Color(edge), 1.0f);
        g.DrawPolygon(&pen, outline.data(), static_cast<int>(outline.size()));
    }
}

void paintCap(Graphics& g, float size, std::uint32_t top, std::uint32_t bottom, std::uint32_t dot)
{
    // Size serves both axes, so a cap must be square. The disc keeps a one-pixel margin: size 36
    // gives radius 17 and a dot 9 across.
    const float c = size / 2.0f;
    fillDisc(g, c, c, c - 1.0f, top, bottom);
    lx2d::SolidBrush centre{Color(dot)};
    g.FillEllipse(&centre, c - size / 8.0f, c - size / 8.0f, size / 4.0f, size / 4.0f);
}

// A thin needle from the left edge to the tip, with a disc on it at discX.
void paintNeedle(Graphics& g, float width, float y, float thickness, float discX, float discRadius,
                 std::uint32_t colour)
{
    lx2d::SolidBrush brush{Color(colour)};
    g.FillRectangle(&brush, 0.0f, y - thickness / 2.0f, width - 0.5f, thickness);
    g.FillEllipse(&brush, discX - discRadius, y - discRadius, 2.0f * discRadius, 2.0f * discRadius);
}

// Opaque hand colours. The plain ones contrast with the dial: the light clock takes the dark
// colour and the dark clock the light one.
constexpr std::uint32_t kPlainDark = 0xFF1C1C1Cu;
constexpr std::uint32_t kPlainLight = 0xFFEEEEEEu;
constexpr std::uint32_t kClassicGrey = 0xFF383838u;
constexpr std::uint32_t kCream = 0xFFF3E9CFu;
constexpr std::uint32_t kCreamEdge = 0xFF6A604Cu;
constexpr std::uint32_t kSecondRed = 0xFFD41A1Au;
constexpr std::uint32_t kRomanDark = 0xFF1E1410u;
constexpr std::uint32_t kRomanGrey = 0xFF8C8C8Cu;
} // namespace

void paintClockPicture(ClockPicture picture, lx2d::Bitmap& bitmap)
{
    // Nothing here clears the bitmap, so it must arrive transparent and in the size the table
    // gives.
    Graphics g(&bitmap);
    g.SetSmoothingMode(lx2d::SmoothingModeAntiAlias);
    const ClockPictureShape& shape = clockPictureShape(picture);
    const float w = static_cast<float>(shape.width);
    switch (picture) {
    case ClockPicture::PlainLightHour:
    case ClockPicture::PlainDarkHour: // same shape; the dark one turns further in
        // The row 5 repeats the table's pivotY for these hands; if the two differ, the hand no
        // longer passes through the clock centre.
        paintBaton(g, w, 5.0f, 3.5f, picture == ClockPicture::PlainLightHour ? kPlainDark : kPlainLight);
        break;
    case ClockPicture::PlainLightMinute:
    case ClockPicture::PlainDarkMinute:
        paintBaton(g, w, 5.0f, 3.0f, picture == ClockPicture::PlainLightMinute ? kPlainDark : kPlainLight);
        break;
    case ClockPicture::PlainLightSecond:
    case ClockPicture::PlainDarkSecond:
        paintNeedle(g, w, 8.0f, 2.0f, w - 12.0f, 5.5f,
                    picture == ClockPicture::PlainLightSecond ? kPlainDark : kPlainLight);
        break;
    case ClockPicture::PlainLightCap: paintCap(g, w, 0xFF3A3A3Au, 0xFF101010u, 0xFF8A8A8Au); break;
    case ClockPicture::PlainDarkCap: paintCap(g, w, 0xFFFFFFFFu, 0xFFBDBDBDu, 0xFF4A4A4Au); break;
    case ClockPicture::ClassicHour:
    case ClockPicture::ClassicMinute: paintLeaf(g, w, shape.pivotX, shape.pivotY, kClassicGrey, kClassicGrey); break;
    case ClockPicture::CreamHour:
    case ClockPicture::CreamMinute: paintLeaf(g, w, shape.pivotX, shape.pivotY, kCream, kCreamEdge); break;
    case ClockPicture::RedSecond: {
        // The disc lies on the pivot, and the tail thickens the needle's first 7 pixels from 1.6
        // to 4.
        paintNeedle(g, w, shape.pivotY, 1.6f, shape.pivotX, 3.5f, kSecondRed);
        lx2d::SolidBrush tail{Color(kSecondRed)};
        g.FillRectangle(&tail, 0.0f, shape.pivotY - 2.0f, 7.0f, 4.0f);
        break;
    }
    case ClockPicture::RomanHour: {
        // A spade hand: a stem, an open ring and a pointed tip.
        lx2d::SolidBrush brush{Color(kRomanDark)};
        // These numbers are fixed to the 80 x 16 shape, all centred on its pivot row 8. The tip
        // starts at 66, inside the ring's right edge at 67, so no gap shows.
        g.FillRectangle(&brush, 0.0f, 6.0f, 56.0f, 4.0f);
        lx2d::Pen ring(Color(kRomanDark), 2.5f);
        g.DrawEllipse(&ring, 56.0f, 2.5f, 11.0f, 11.0f);
        fillPolygon(g, kRomanDark, {PointF(66.0f, 4.0f), PointF(79.5f, 8.0f), PointF(66.0f, 12.0f)});
        break;
    }
    case ClockPicture::RomanMinute:
        // With its pivot at x = 0 this hand has no tail and is widest, 6 pixels, at the clock
        // centre.
        fillPolygon(g, kRomanDark, {PointF(0.0f, 2.0f), PointF(w - 0.5f, 5.0f), PointF(0.0f, 8.0f)});
        break;
    case ClockPicture::RomanSecond:
        // The counterweight sits on the tail behind the pivot.
        paintNeedle(g, w, shape.pivotY, 1.6f, 14.0f, 9.5f, kRomanGrey);
        break;
    case ClockPicture::RomanCap: paintCap(g, w, 0xFFF0D27Au, 0xFF86661Eu, 0xFF5A4410u); break;
    default: paintFace(g, picture); break;
    }
}

} // namespace allplugins::worldclock

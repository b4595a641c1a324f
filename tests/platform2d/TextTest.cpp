// Fonts and text: the installed families, measuring conventions, and glyph outlines that land where the drawn
// glyphs do. Metrics are the Liberation fonts' (the same as those of the families they stand in for).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cwctype>
#include <string>
#include <thread>

#include "Canvas.h"

using namespace lx2d;
using lx2dtest::Canvas;

namespace {

std::wstring familyName(const FontFamily& f)
{
    wchar_t name[LF_FACESIZE];
    f.GetFamilyName(name);
    return name;
}

RectF measure(const wchar_t* text, const Font& font, PointF origin = PointF(0, 0))
{
    Bitmap b(1, 1, PixelFormat32bppARGB);
    Graphics g(&b);
    RectF box;
    EXPECT_EQ(g.MeasureString(text, -1, &font, origin, &box), Ok);
    return box;
}

constexpr double kArialLineSpacing = 2355.0 / 2048.0; // ascender + descender + line gap, in em
constexpr double kArialDigitAdvance = 1139.0 / 2048.0;
constexpr double kArialAscent = 1854.0 / 2048.0;

} // namespace

TEST(FontFamilyTest, InstalledFamiliesAreSortedAndHoldTheStandInNames)
{
    InstalledFontCollection installed;
    const int count = installed.GetFamilyCount();
    ASSERT_GT(count, 0);
    std::vector<FontFamily> families(static_cast<std::size_t>(count));
    int found = 0;
    ASSERT_EQ(installed.GetFamilies(count, families.data(), &found), Ok);
    ASSERT_EQ(found, count);
    std::vector<std::wstring> names;
    for (const FontFamily& f : families)
        names.push_back(familyName(f));
    for (const std::wstring wanted :
         {L"Times New Roman", L"Arial", L"Courier New", L"Liberation Serif", L"DejaVu Sans"})
        EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end())
            << std::string(wanted.begin(), wanted.end());
    auto lower = [](std::wstring s) {
        for (auto& c : s)
            c = wchar_t(std::towlower(wint_t(c)));
        return s;
    };
    for (std::size_t i = 1; i < names.size(); ++i) {
        EXPECT_LE(lower(names[i - 1]), lower(names[i]));
        EXPECT_NE(names[i - 1], names[i]);
    }
}

TEST(FontFamilyTest, MissingFamiliesFailAndGenericOnesExist)
{
    FontFamily missing(L"Gulim");
    EXPECT_EQ(missing.GetLastStatus(), FontFamilyNotFound);
    EXPECT_FALSE(missing.IsAvailable());

    FontFamily anyCase(L"times new roman");
    EXPECT_TRUE(anyCase.IsAvailable());
    EXPECT_EQ(familyName(anyCase), L"Times New Roman");

    const FontFamily* sans = FontFamily::GenericSansSerif();
    ASSERT_NE(sans, nullptr);
    EXPECT_TRUE(sans->IsAvailable());
    EXPECT_TRUE(FontFamily::GenericSerif()->IsAvailable());
    EXPECT_TRUE(FontFamily::GenericMonospace()->IsAvailable());

    // A font made from a missing family name falls back on the generic sans-serif family;
    // one made from a missing family object fails.
    Font byName(L"Gulim", 20.0f, FontStyleRegular, UnitPixel);
    EXPECT_TRUE(byName.IsAvailable());
    FontFamily used;
    ASSERT_EQ(byName.GetFamily(&used), Ok);
    EXPECT_EQ(familyName(used), familyName(*sans));
    Font byFamily(&missing, 20.0f, FontStyleRegular, UnitPixel);
    EXPECT_EQ(byFamily.GetLastStatus(), InvalidParameter);
    Font zero(L"Arial", 0.0f, FontStyleRegular, UnitPixel);
    EXPECT_FALSE(zero.IsAvailable());
}

TEST(MeasureStringTest, PaddingTrailingSpacesAndLineSpacing)
{
    const Font font(L"Arial", 60.0f, FontStyleRegular, UnitPixel);
    const RectF one = measure(L"0", font, PointF(7, 9));
    const RectF two = measure(L"00", font);
    EXPECT_FLOAT_EQ(one.X, 7.0f);
    EXPECT_FLOAT_EQ(one.Y, 9.0f);
    const double advance = two.Width - one.Width;
    EXPECT_NEAR(advance, 60.0 * kArialDigitAdvance, 0.05);
    EXPECT_NEAR((one.Width - advance) / 2.0, 60.0 / 6.0, 0.01); // 1/6 em at each end

    // Trailing spaces are not measured; leading ones are.
    EXPECT_FLOAT_EQ(measure(L"0   ", font).Width, one.Width);
    EXPECT_GT(measure(L"  0", font).Width, one.Width + 30.0f);

    // Height: the line spacing for each line; width: the widest line.
    EXPECT_NEAR(one.Height, 60.0 * kArialLineSpacing, 0.1);
    EXPECT_NEAR(font.GetHeight(), one.Height, 0.01);
    const RectF three = measure(L"0\n00\n0", font);
    EXPECT_NEAR(three.Height, 3.0 * one.Height, 0.01);
    EXPECT_FLOAT_EQ(three.Width, two.Width);
    EXPECT_NEAR(measure(L"0\n", font).Height, 2.0 * one.Height, 0.01);

    const RectF empty = measure(L"", font, PointF(3, 4));
    EXPECT_EQ(empty.Width, 0.0f);
    EXPECT_EQ(empty.Height, 0.0f);

    const Font bold(L"Arial", 60.0f, FontStyleBold, UnitPixel);
    EXPECT_GT(measure(L"Hello", bold).Width, measure(L"Hello", font).Width);

    Bitmap b(1, 1, PixelFormat32bppARGB);
    Graphics g(&b);
    RectF box;
    EXPECT_EQ(g.MeasureString(L"0", -1, &font, RectF(0, 0, 100, 0), &box), NotImplemented);
    EXPECT_EQ(g.MeasureString(L"0", -1, &font, RectF(5, 6, 0, 0), &box), Ok);
    EXPECT_FLOAT_EQ(box.Width, one.Width);
}

// A size beyond what the text libraries take (a caption's height typed far outside its slider) is laid out at
// the nearest end of the drawable range, in any unit, and text added to a path alike: the measures are those
// the font's metrics give at that end, not the wreck of a size the libraries refuse.
TEST(MeasureStringTest, SizesBeyondTheDrawableRangeAreHeldAtItsEnds)
{
    const double largest = Font::kLargestPixelSize, smallest = Font::kSmallestPixelSize;
    const struct {
        float size;
        Unit unit;
        double pixels; // the size the text is laid out at
    } cases[] = {
        {float(largest), UnitPixel, largest}, {float(2.0 * largest), UnitPixel, largest},
        {1e9f, UnitPixel, largest},           {1e9f, UnitWorld, largest},
        {1e9f, UnitPoint, largest},           {3.4e38f, UnitPixel, largest},
        {1e-9f, UnitPixel, smallest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " in unit " << c.unit);
        const Font font(L"Arial", c.size, FontStyleRegular, c.unit);
        ASSERT_TRUE(font.IsAvailable());
        const RectF one = measure(L"0", font), two = measure(L"00", font);
        // Layout counts in 1/1024 pixel.
        const double tolerance = c.pixels * 1e-3 + 2.0 / 1024.0;
        EXPECT_NEAR(two.Width - one.Width, c.pixels * kArialDigitAdvance, tolerance);
        EXPECT_NEAR(one.Height, c.pixels * kArialLineSpacing, tolerance);
        EXPECT_NEAR(font.GetHeight(), one.Height, tolerance);
    }

    // Outlines at a size beyond the range are those at its end.
    const FontFamily arial(L"Arial");
    GraphicsPath atEnd, beyond;
    ASSERT_EQ(atEnd.AddString(L"0", -1, &arial, FontStyleRegular, float(largest), PointF(0, 0)), Ok);
    ASSERT_EQ(beyond.AddString(L"0", -1, &arial, FontStyleRegular, 1e9f, PointF(0, 0)), Ok);
    RectF endBounds, beyondBounds;
    ASSERT_EQ(atEnd.GetBounds(&endBounds), Ok);
    ASSERT_EQ(beyond.GetBounds(&beyondBounds), Ok);
    EXPECT_GT(endBounds.Height, 0.5 * largest);
    EXPECT_EQ(beyond.GetPointCount(), atEnd.GetPointCount());
    EXPECT_FLOAT_EQ(beyondBounds.Width, endBounds.Width);
    EXPECT_FLOAT_EQ(beyondBounds.Height, endBounds.Height);
}

TEST(DrawStringTest, GlyphsSitInsideTheBoxFromTheirBaseline)
{
    const Font font(L"Arial", 60.0f, FontStyleRegular, UnitPixel);
    Canvas c(120, 100, PixelFormat32bppARGB);
    Graphics g(&c.bitmap());
    SolidBrush white(Color(255, 255, 255, 255));
    ASSERT_EQ(g.DrawString(L"H", -1, &font, PointF(20, 10), &white), Ok);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ASSERT_TRUE(lx2dtest::inkBox(c, 128, &x0, &y0, &x1, &y1));
    // The glyph starts 1/6 em in from the origin (plus the H's own side bearing, a few pixels).
    EXPECT_GE(x0, 20 + 10);
    EXPECT_LE(x0, 20 + 10 + 6);
    // The H stands on the baseline, the font's ascent below the origin.
    EXPECT_NEAR(double(y1) + 1.0, 10 + 60.0 * kArialAscent, 1.0);
    EXPECT_GT(y0, 10);

    // Underline style: ink below the baseline.
    const Font underlined(L"Arial", 60.0f, FontStyleUnderline, UnitPixel);
    Canvas u(120, 100, PixelFormat32bppARGB);
    Graphics gu(&u.bitmap());
    gu.DrawString(L"H", -1, &underlined, PointF(20, 10), &white);
    int ux0 = 0, uy0 = 0, ux1 = 0, uy1 = 0;
    ASSERT_TRUE(lx2dtest::inkBox(u, 128, &ux0, &uy0, &ux1, &uy1));
    EXPECT_GT(uy1, y1 + 2);

    // One bit per pixel: every glyph pixel fully in or out.
    Canvas mono(120, 100, PixelFormat32bppARGB);
    Graphics gm(&mono.bitmap());
    gm.SetTextRenderingHint(TextRenderingHintSingleBitPerPixelGridFit);
    gm.DrawString(L"Ag", -1, &font, PointF(5, 5), &white);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 120; ++x) {
            const unsigned a = mono.at(x, y).a;
            EXPECT_TRUE(a == 0 || a == 255) << x << "," << y;
        }
}

// A string drawn right after another (on any bitmap of the same thread) looks exactly as it does drawn first on a
// thread of its own, whether or not the two are the same outline a whole number of pixels apart.
TEST(DrawStringTest, AStringDrawnAfterAnotherLooksAsItDoesAlone)
{
    struct Drawing {
        const wchar_t* text;
        PointF origin;
        float scale;
        TextRenderingHint hint;
    };
    struct Case {
        const char* name;
        Drawing first, second;
    };
    constexpr TextRenderingHint aa = TextRenderingHintAntiAlias;
    const Case cases[] = {
        {"whole pixels apart",
         {L"DST. 10:00:00:00", PointF(10.0f, 20.0f), 1.0f, aa},
         {L"DST. 10:00:00:00", PointF(13.0f, 22.0f), 1.0f, aa}},
        {"the same place", {L"Ag\nqy", PointF(4.25f, 3.5f), 1.0f, aa}, {L"Ag\nqy", PointF(4.25f, 3.5f), 1.0f, aa}},
        {"half a pixel apart",
         {L"DST. 10:00:00:00", PointF(10.0f, 20.0f), 1.0f, aa},
         {L"DST. 10:00:00:00", PointF(10.5f, 20.0f), 1.0f, aa}},
        {"another text of the same size",
         {L"10:00:00:01", PointF(10.0f, 20.0f), 1.0f, aa},
         {L"10:00:00:07", PointF(10.0f, 20.0f), 1.0f, aa}},
        {"one bit a pixel after anti-aliased",
         {L"Lumivex", PointF(10.0f, 20.0f), 1.0f, aa},
         {L"Lumivex", PointF(10.0f, 20.0f), 1.0f, TextRenderingHintSingleBitPerPixelGridFit}},
        {"a whole user unit apart under a scale",
         {L"Lumivex", PointF(10.0f, 20.0f), 1.5f, aa},
         {L"Lumivex", PointF(11.0f, 20.0f), 1.5f, aa}},
        {"cut by the edge", {L"W@g", PointF(10.0f, 20.0f), 1.0f, aa}, {L"W@g", PointF(-13.0f, 20.0f), 1.0f, aa}},
    };
    const Font font(L"Times New Roman", 30.0f, FontStyleRegular, UnitPixel);
    const SolidBrush white(Color(255, 255, 255, 255));
    auto draw = [&](Canvas& canvas, const Drawing& d) {
        Graphics g(&canvas.bitmap());
        g.ScaleTransform(d.scale, d.scale);
        g.SetTextRenderingHint(d.hint);
        ASSERT_EQ(g.DrawString(d.text, -1, &font, d.origin, &white), Ok);
    };
    for (const Case& k : cases) {
        Canvas first(300, 90, PixelFormat32bppARGB), second(300, 90, PixelFormat32bppARGB);
        draw(first, k.first);
        draw(second, k.second);
        Canvas alone(300, 90, PixelFormat32bppARGB);
        std::thread([&] { draw(alone, k.second); }).join();
        EXPECT_TRUE(second.memory() == alone.memory()) << k.name;
    }
}

// A string drawn again on the same thread, after one drawn twice that shares some but not all of what decides its
// pixels (text, length, place, font, hint, transform, the bitmap's size) or after more other strings than a thread
// keeps, looks and measures exactly as it does drawn first on a thread of its own.
TEST(DrawStringTest, AStringDrawnAgainLooksAndMeasuresAsItDoesAlone)
{
    struct Drawing {
        const wchar_t* text;
        int length = -1;
        PointF origin{10.0f, 20.0f};
        float size = 30.0f;
        int style = FontStyleRegular;
        TextRenderingHint hint = TextRenderingHintAntiAlias;
        float scale = 1.0f;
        int width = 300;
    };
    struct Case {
        const char* name;
        Drawing first;
        int othersBetween;
        Drawing second;
    };
    const Case cases[] = {
        {"the same again", {L"Camera: A"}, 0, {L"Camera: A"}},
        {"the same after many others", {L"Camera: A"}, 200, {L"Camera: A"}},
        {"a bitmap that cuts it", {L"Camera: A"}, 0, {.text = L"Camera: A", .width = 90}},
        {"a quarter pixel away", {L"Camera: A"}, 0, {.text = L"Camera: A", .origin = PointF(10.25f, 20.0f)}},
        {"one size larger", {L"Camera: A"}, 0, {.text = L"Camera: A", .size = 31.0f}},
        {"bold", {L"Camera: A"}, 0, {.text = L"Camera: A", .style = FontStyleBold}},
        {"one bit a pixel", {L"Camera: A"}, 0, {.text = L"Camera: A", .hint = TextRenderingHintSingleBitPerPixel}},
        {"under a scale", {L"Camera: A"}, 0, {.text = L"Camera: A", .scale = 1.5f}},
        {"a longer text", {L"Camera: A"}, 0, {L"Camera: AB"}},
        {"the same first letters of another text", {L"Camera: B", 6}, 0, {L"Camera: A", 6}},
        {"cut shorter", {L"Camera: A"}, 0, {L"Camera: A", 6}},
        {"a line more", {L"in\nout"}, 0, {L"in\nout\n"}},
    };
    const SolidBrush white(Color(255, 255, 255, 255));
    auto draw = [&](Canvas& canvas, const Drawing& d, RectF* measured) {
        const Font font(L"Times New Roman", d.size, d.style, UnitPixel);
        Graphics g(&canvas.bitmap());
        g.ScaleTransform(d.scale, d.scale);
        g.SetTextRenderingHint(d.hint);
        ASSERT_EQ(g.DrawString(d.text, d.length, &font, d.origin, &white), Ok);
        ASSERT_EQ(g.MeasureString(d.text, d.length, &font, d.origin, measured), Ok);
    };
    for (const Case& k : cases) {
        Canvas first(k.first.width, 90, PixelFormat32bppARGB), second(k.second.width, 90, PixelFormat32bppARGB);
        RectF measuredFirst, measuredSecond;
        for (int time = 0; time < 2; ++time)
            draw(first, k.first, &measuredFirst);
        for (int n = 0; n < k.othersBetween; ++n) {
            Canvas other(300, 90, PixelFormat32bppARGB);
            const std::wstring text = L"row " + std::to_wstring(n);
            RectF ignored;
            draw(other, {.text = text.c_str()}, &ignored);
        }
        draw(second, k.second, &measuredSecond);
        Canvas alone(k.second.width, 90, PixelFormat32bppARGB);
        RectF measuredAlone;
        std::thread([&] { draw(alone, k.second, &measuredAlone); }).join();
        EXPECT_TRUE(second.memory() == alone.memory()) << k.name;
        EXPECT_EQ(measuredSecond.Width, measuredAlone.Width) << k.name;
        EXPECT_EQ(measuredSecond.Height, measuredAlone.Height) << k.name;
    }
}

// A string whose coverage was filled ahead on another thread (PrepareStringFill) looks exactly as it does drawn
// alone; a fill prepared for anything that decides other pixels (place, transform, pixel offset, hint, the
// bitmap's size, the text) is not taken, and a job never run changes nothing.
TEST(DrawStringTest, AStringFilledAheadOnAnotherThreadLooksAsItDoesAlone)
{
    struct Drawing {
        const wchar_t* text = L"Lap time: 30.08 secs.";
        PointF origin{10.25f, 20.5f};
        float scale = 1.0f;
        PixelOffsetMode offset = PixelOffsetModeDefault;
        TextRenderingHint hint = TextRenderingHintAntiAlias;
        int width = 300;
    };
    struct Case {
        const char* name;
        Drawing prepared;
        bool run;
        Drawing drawn;
    };
    const Case cases[] = {
        {"the same string", {}, true, {}},
        {"the same string, the job not run", {}, false, {}},
        {"a quarter pixel away", {.origin = PointF(10.5f, 20.5f)}, true, {}},
        {"under a scale", {.scale = 1.25f}, true, {}},
        {"half a pixel offset", {.offset = PixelOffsetModeHalf}, true, {}},
        {"one bit a pixel", {.hint = TextRenderingHintSingleBitPerPixel}, true, {}},
        {"on a narrower bitmap", {.width = 120}, true, {}},
        {"another text", {.text = L"Lap time: 30.12 secs."}, true, {}},
    };
    const Font font(L"Times New Roman", 30.0f, FontStyleRegular, UnitPixel);
    const SolidBrush white(Color(255, 255, 255, 255));
    auto setUp = [](Graphics& g, const Drawing& d) {
        g.ScaleTransform(d.scale, d.scale);
        g.SetPixelOffsetMode(d.offset);
        g.SetTextRenderingHint(d.hint);
    };
    for (const Case& k : cases) {
        Canvas drawn(k.drawn.width, 90, PixelFormat32bppARGB), alone(k.drawn.width, 90, PixelFormat32bppARGB);
        // A thread of its own for each case, so nothing kept from another case is drawn from.
        std::thread([&] {
            Canvas target(k.prepared.width, 90, PixelFormat32bppARGB);
            Graphics ahead(&target.bitmap());
            setUp(ahead, k.prepared);
            const std::function<void()> fill = ahead.PrepareStringFill(k.prepared.text, -1, &font, k.prepared.origin);
            ASSERT_TRUE(fill) << k.name;
            if (k.run)
                std::thread(fill).join();
            Graphics g(&drawn.bitmap());
            setUp(g, k.drawn);
            ASSERT_EQ(g.DrawString(k.drawn.text, -1, &font, k.drawn.origin, &white), Ok);
        }).join();
        std::thread([&] {
            Graphics g(&alone.bitmap());
            setUp(g, k.drawn);
            ASSERT_EQ(g.DrawString(k.drawn.text, -1, &font, k.drawn.origin, &white), Ok);
        }).join();
        EXPECT_TRUE(drawn.memory() == alone.memory()) << k.name;
        EXPECT_NE(std::count(alone.memory().begin(), alone.memory().end(), 0), std::ptrdiff_t(alone.memory().size()))
            << k.name << ": nothing drawn";
    }
}

// Outlines from AddString filled with the same brush give the ink of DrawString, to within a pixel, also under a
// turned, stretched or mirrored world transform and where the text runs off the bitmap's edges (no glyph is cut
// short of the bitmap's own edge).
TEST(AddStringTest, OutlinesLandWhereDrawStringPutsTheGlyphs)
{
    enum class Turn { None, TurnedAndStretched, Mirrored, QuarterTurn };
    struct Case {
        const wchar_t* family;
        int style;
        float size;
        const wchar_t* text;
        Turn turn;
        PointF origin;
    };
    const Case cases[] = {
        {L"Times New Roman", FontStyleBold, 40.0f, L"Lumivex 42", Turn::None, PointF(12.5f, 8.0f)},
        {L"Arial", FontStyleItalic, 28.0f, L"Ag 12.5\nsecond line", Turn::None, PointF(12.5f, 8.0f)},
        {L"DejaVu Sans", FontStyleRegular, 30.0f, L"00:01:02", Turn::TurnedAndStretched, PointF(12.5f, 8.0f)},
        // Off the left and top edges, and past the right and bottom ones.
        {L"Times New Roman", FontStyleRegular, 50.0f, L"Jgy|Q", Turn::None, PointF(-17.25f, -21.5f)},
        {L"Arial", FontStyleBold, 60.0f, L"W@g", Turn::None, PointF(175.75f, 71.0f)},
        {L"Arial", FontStyleRegular, 36.0f, L"mirrored", Turn::Mirrored, PointF(-240.0f, 20.0f)},
        {L"DejaVu Sans", FontStyleItalic, 26.0f, L"up\nthe side", Turn::QuarterTurn, PointF(6.0f, -250.0f)},
    };
    for (const Case& k : cases) {
        const FontFamily family(k.family);
        ASSERT_TRUE(family.IsAvailable());
        const Font font(&family, k.size, k.style, UnitPixel);
        const PointF origin = k.origin;
        Canvas drawn(260, 120, PixelFormat32bppARGB), filled(260, 120, PixelFormat32bppARGB);
        Graphics gd(&drawn.bitmap()), gf(&filled.bitmap());
        for (Graphics* g : {&gd, &gf}) {
            g->SetSmoothingMode(SmoothingModeAntiAlias);
            g->SetTextRenderingHint(TextRenderingHintAntiAlias);
            switch (k.turn) {
            case Turn::None: break;
            case Turn::TurnedAndStretched:
                g->TranslateTransform(20.0f, 10.0f);
                g->RotateTransform(8.0f);
                g->ScaleTransform(1.4f, 0.8f);
                break;
            case Turn::Mirrored: g->ScaleTransform(-1.0f, 1.0f); break;
            case Turn::QuarterTurn: g->RotateTransform(90.0f); break;
            }
        }
        SolidBrush white(Color(255, 255, 255, 255));
        ASSERT_EQ(gd.DrawString(k.text, -1, &font, origin, &white), Ok);
        GraphicsPath path(FillModeWinding);
        ASSERT_EQ(path.AddString(k.text, -1, &family, k.style, k.size, origin), Ok);
        ASSERT_EQ(gf.FillPath(&white, &path), Ok);

        int a[4] = {}, b[4] = {};
        ASSERT_TRUE(lx2dtest::inkBox(drawn, 128, &a[0], &a[1], &a[2], &a[3]));
        ASSERT_TRUE(lx2dtest::inkBox(filled, 128, &b[0], &b[1], &b[2], &b[3]));
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(a[i], b[i], 1) << "box side " << i;
        int differing = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 260; ++x) {
                if (std::abs(int(drawn.at(x, y).a) - int(filled.at(x, y).a)) > 2)
                    ++differing;
            }
        EXPECT_EQ(differing, 0) << std::string(k.text, k.text + wcslen(k.text));
    }

    GraphicsPath path;
    const FontFamily missing(L"Gulim");
    EXPECT_EQ(path.AddString(L"x", -1, &missing, 0, 20.0f, PointF(0, 0)), InvalidParameter);
    EXPECT_EQ(path.GetPointCount(), 0);
}

// The framework's font and encoder helpers on the drawing layer.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include <lx2d/lx2d.h>

#include "Canvas.h"
#include "helpers/FontHelpers.h"

using namespace lx2d;
using namespace allplugins;
using lx2dtest::Canvas;

TEST(ListFontFamilies, PromptFilterAndFullList)
{
    // A filter of "?" gives the prompt line alone, with no heading and no families.
    StringList prompt;
    listFontFamilies(prompt, L"?");
    ASSERT_EQ(prompt.size(), 1u);
    EXPECT_EQ(prompt[0], L" <<--- select initial please");

    StringList all;
    listFontFamilies(all, L"");
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all[0], L"select font...");
    // The extra one is the heading at index 0, which is not a family: 40 installed families would
    // give 41 entries.
    EXPECT_EQ(int(all.size()), InstalledFontCollection().GetFamilyCount() + 1);

    StringList t;
    listFontFamilies(t, L"T");
    EXPECT_EQ(t[0], L"select font...");
    // The rest needs at least one family beginning with T. The loop starts at 1 because the
    // heading itself begins with a small s.
    ASSERT_GE(t.size(), 2u);
    for (std::size_t i = 1; i < t.size(); ++i)
        EXPECT_EQ(t[i][0], L'T');
    EXPECT_NE(std::find(t.begin(), t.end(), L"Times New Roman"), t.end());

    StringList lower;
    listFontFamilies(lower, L"t"); // case-sensitive: no family begins with a small t
    EXPECT_EQ(lower.size(), 1u);
}

TEST(DefaultFontName, FindsTimesNewRomanOnceEvenUnderConcurrentFirstCalls)
{
    // Sized before the threads start and not resized, so each thread writes its own element
    // without a lock.
    std::vector<std::wstring> results(8);
    std::vector<std::thread> threads;
    std::atomic<bool> go{false};
    for (std::size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] {
            // Each thread spins here until go is set, after all eight exist, so that their calls
            // overlap instead of running one after another.
            while (!go)
                std::this_thread::yield();
            results[i] = defaultFontName();
        });
    go = true;
    for (auto& t : threads)
        t.join();
    for (const auto& r : results)
        EXPECT_EQ(r, L"Times New Roman");
    EXPECT_EQ(defaultFontName(), L"Times New Roman");
}

// With neither candidate installed the answer is empty, every time it is asked.
TEST(DefaultFontName, EmptyWhenNeitherCandidateIsInstalled)
{
    // The threadsafe style runs the test program again for the child, so no font state already
    // loaded in this process carries over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string conf = ::testing::TempDir() + "lx2d_dejavu_only.conf";
    {
        // The inner scope closes the stream, flushing the file to disk before fontconfig reads it.
        std::ofstream out(conf);
        out << "<?xml version=\"1.0\"?>\n<fontconfig>\n"
               "<dir>/usr/share/fonts/truetype/dejavu</dir>\n"
               "<cachedir>"
            << ::testing::TempDir() << "lx2d_dejavu_only_cache</cachedir>\n</fontconfig>\n";
    }
    // The statement runs in the child, so the changed variable does not reach later tests. Exit
    // code 0 means that both calls gave an empty name.
    EXPECT_EXIT(
        {
            setenv("FONTCONFIG_FILE", conf.c_str(), 1);
            const bool empty = defaultFontName().empty() && defaultFontName().empty();
            std::exit(empty ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(DrawShadowText, ColourAboveLeftOfABlackShadowWithTheModesLeftSet)
{
    Canvas c(80, 60, PixelFormat32bppARGB);
    Graphics g(&c.bitmap());
    g.SetTextRenderingHint(TextRenderingHintAntiAlias);
    const Font font(L"Arial", 40.0f, FontStyleBold, UnitPixel);
    // Not const, because the helper moves the caller's point: (10, 5) comes back as (9, 4).
    PointF origin(10.0f, 5.0f);
    drawShadowText(g, L"I", origin, 0xFFFF0000u, font);
    EXPECT_FLOAT_EQ(origin.X, 9.0f);
    EXPECT_FLOAT_EQ(origin.Y, 4.0f);
    EXPECT_EQ(g.GetCompositingMode(), CompositingModeSourceCopy);
    EXPECT_EQ(g.GetTextRenderingHint(), TextRenderingHintSystemDefault);

    // The same as black text at the origin and coloured text a pixel up and left, drawn with source copy.
    Canvas manual(80, 60, PixelFormat32bppARGB);
    // This Graphics keeps its default text hint, whereas g was set to antialias first; the memory
    // comparison needs both to yield the same pixels.
    Graphics gm(&manual.bitmap());
    gm.SetCompositingMode(CompositingModeSourceCopy);
    const SolidBrush black(Color(255, 0, 0, 0)), red(Color(255, 255, 0, 0));
    gm.DrawString(L"I", -1, &font, PointF(10.0f, 5.0f), &black);
    // Red goes second so that it covers the black where the two overlap.
    gm.DrawString(L"I", -1, &font, PointF(9.0f, 4.0f), &red);
    EXPECT_EQ(c.memory(), manual.memory());

    // Both show: opaque red face pixels, and black shadow pixels along its lower and right edges.
    bool face = false, shadow = false;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            const auto s = c.at(x, y);
            face = face || (s.a == 255 && s.r == 255 && s.g == 0 && s.b == 0);
            // The alpha test keeps untouched transparent pixels, whose colour channels are also
            // zero, from counting as shadow.
            shadow = shadow || (s.a >= 128 && s.r == 0 && s.g == 0 && s.b == 0);
        }
    EXPECT_TRUE(face);
    EXPECT_TRUE(shadow);
}

TEST(EncoderClsid, FindsPngByItsExactMimeType)
{
    Clsid id;
    EXPECT_EQ(encoderClsid(L"image/png", &id), 0);
    unsigned count = 0, size = 0;
    GetImageEncodersSize(&count, &size);
    // The size is in bytes, and the records live in this buffer, so it must outlast the encoders
    // pointer.
    std::vector<std::uint8_t> memory(size);
    auto* encoders = reinterpret_cast<ImageCodecInfo*>(memory.data());
    GetImageEncoders(count, size, encoders);
    EXPECT_EQ(id, encoders[0].ClassId);

    // Starts zeroed so that the last check can show that failed lookups, including one differing
    // only in case, leave it alone.
    Clsid untouched{};
    EXPECT_EQ(encoderClsid(L"image/jpeg", &untouched), -1);
    EXPECT_EQ(encoderClsid(L"IMAGE/PNG", &untouched), -1);
    EXPECT_EQ(untouched, Clsid{});
}

// Host widgets: the record of drawing calls, real pixels, and pictures named by path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TemporaryFolder.h"
#include "lxhost/HostWidget.h"
#include "lxhost/PictureFile.h"

using namespace lxhost;
using torvane::cColour;

namespace {
// Checks a host widget in three ways: by the list of calls it recorded, by the pixels left after
// drawing, and by a picture that it loads when the drawn text is a path. Two helpers support the
// pixel checks. One packs a pixel into a 0xAARRGGBB number so that an expectation reads as a
// colour, and the other writes a small bitmap whose every byte is known. Each test makes its own
// widget, so no drawing carries over from one to the next.
uint32_t argbAt(HostWidget& w, int x, int y)
{
    cPtr<tplugin::iImage> image = w.getImage();
    // Pixels are four bytes in the order blue, green, red, alpha, and rows are stepped by the
    // pitch, which may exceed width * 4.
    const uint8_t* p = image->getPixels() + y * image->getPitch() + x * 4;
    return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

// A 24-bit BMP, bottom-up as usual: rows given top first as blue, green, red.
void writeBmp(const std::string& path, int w, int h, const std::vector<uint8_t>& topFirst)
{
    // BMP rows are padded to a multiple of four bytes: two pixels take 6 bytes, so the stride is
    // 8.
    const int stride = (w * 3 + 3) & ~3;
    // The 54 bytes are the 14-byte file header and the 40-byte info header. Zero filling also sets
    // the fields not written below, among them compression 0, which means plain pixels.
    std::vector<uint8_t> file(54 + static_cast<size_t>(stride * h), 0);
    // Writes the low byte first, as the format demands, whatever the byte order of the machine.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<uint32_t>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(w));
    put32(22, static_cast<uint32_t>(h));
    file[26] = 1;
    file[28] = 24;
    for (int y = 0; y < h; ++y)
        std::copy(topFirst.begin() + y * w * 3, topFirst.begin() + (y + 1) * w * 3,
                  file.begin() + 54 + static_cast<size_t>(stride * (h - 1 - y)));
    // The temporary stream is closed at the end of this statement, so the file is complete when
    // the function returns.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}
} // namespace

TEST(HostWidget, CallsSinceTheLastClearAreRecordedWithTheirArguments)
{
    cPtr<HostWidget> w(new HostWidget(L"overlay", 40, 30, cColour(0, 0, 0, 0)));
    w->drawLine({1, 2}, {3, 4}, cColour::kRed);
    w->clear(true, true);
    w->drawTriangle({0, 0}, {10, 0}, {5, 8}, cColour::kGreen, cColour::kBlue);
    w->drawDot({20, 15}, 5, cColour::kWhite);
    w->drawText(1, 2, 30, 10, L"label");
    w->update();
    const auto calls = w->calls();
    // The line drawn before the clear is gone, while the clear itself counts: clear, triangle,
    // dot, text and update make five.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].op, "clear");
    EXPECT_EQ(calls[1].op, "drawTriangle");
    EXPECT_EQ(calls[1].numbers, (std::vector<float>{0, 0, 10, 0, 5, 8}));
    EXPECT_EQ(calls[1].colours.size(), 2u);
    EXPECT_EQ(calls[2].describe(), "drawDot 20,15,5 (1,1,1,1)");
    EXPECT_EQ(calls[3].text, L"label");
    EXPECT_EQ(w->clearCount(), 1);
    EXPECT_EQ(w->updateCount(), 1);
    int width = 0, height = 0;
    w->getSize(width, height);
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 30);
}

TEST(HostWidget, ClearFillsWithTheBackgroundAndShapesReachThePixels)
{
    cPtr<HostWidget> box(new HostWidget(L"box", 20, 10, cColour(0, 0, 1)));
    box->clear(true, true);
    EXPECT_EQ(argbAt(*box, 3, 3), 0xFF0000FFu);
    // The slanted edge runs where x/20 + y/10 = 1. Point (2,2) gives 0.3 and is inside; (18,8)
    // gives 1.7 and is outside.
    box->fillTriangle({0, 0}, {20, 0}, {0, 10}, cColour::kRed);
    EXPECT_EQ(argbAt(*box, 2, 2), 0xFFFF0000u);  // well inside
    EXPECT_EQ(argbAt(*box, 18, 8), 0xFF0000FFu); // outside: still the background
}

TEST(HostWidget, APicturePathDrawsThePictureScaledIntoTheRect)
{
    lxtest::TemporaryFolder folder("lxhost-widget");
    const std::string dir = folder.path();
    std::filesystem::create_directories(dir + "/UI");
    // 2x1: red then green.
    writeBmp(dir + "/UI/on.bmp", 2, 1, {0, 0, 255, 0, 255, 0});
    auto loaded = PictureFile::load(dir + "/UI/on.bmp");
    ASSERT_TRUE(loaded);
    // Index 2 is the red of pixel 0, 3 its alpha and 5 the green of pixel 1. The file holds no
    // alpha, so the loader has to supply 255.
    EXPECT_EQ((std::vector<int>{loaded->row8(0)[2], loaded->row8(0)[3], loaded->row8(0)[5]}),
              (std::vector<int>{255, 255, 255}));

    cPtr<HostWidget> box(new HostWidget(L"toggle", 40, 20, cColour::kBlack));
    // Widening char by char is correct only for an ASCII folder path.
    const std::wstring path = std::wstring(dir.begin(), dir.end()) + L"/UI\\on.bmp"; // as a plug-in writes it
    EXPECT_TRUE(PictureFile::looksLikePicture(path));
    // Each of the two source pixels covers 20 columns. The probes at 5 and 35 stay far from the
    // seam at 20, where scaling might blend the colours.
    box->drawText(0, 0, 40, 20, path);
    EXPECT_EQ(argbAt(*box, 5, 10), 0xFFFF0000u);  // left half red
    EXPECT_EQ(argbAt(*box, 35, 10), 0xFF00FF00u); // right half green
}

// The page illustrations: five 200 x 120 pictures, opaque, each with its protected strip lit
// where that strip lies, so that no two are alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "StripStretchPictures.h"
#include "lx2d/Bitmap.h"
#include "lx2d/Startup.h"

namespace {

// Copies row by row through row(), so the result is tightly packed and two pictures can be
// compared as plain vectors, whatever the spacing of the bitmap's rows.
std::vector<uint32_t> pixelsOf(lx2d::Bitmap& picture)
{
    std::vector<uint32_t> pixels(picture.GetWidth() * picture.GetHeight());
    for (unsigned y = 0; y < picture.GetHeight(); ++y)
        std::memcpy(&pixels[y * picture.GetWidth()], picture.row(static_cast<int>(y)), 4 * picture.GetWidth());
    return pixels;
}

TEST(StripStretchPictures, FiveOpaqueFramedPicturesThatDiffer)
{
    std::uintptr_t token = 0;
    lx2d::startup(&token);
    std::vector<std::vector<uint32_t>> seen;
    for (const int strip : {4, 7, 9, 11, 14}) {
        // The test owns each returned picture; the pointer releases it at the end of its pass, so
        // no bitmap outlives the shutdown call below.
        std::unique_ptr<lx2d::Bitmap> picture(allplugins::stripStretchPicture(strip));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->GetWidth(), 200u);
        EXPECT_EQ(picture->GetHeight(), 120u);
        const std::vector<uint32_t> pixels = pixelsOf(*picture);
        for (const uint32_t argb : pixels)
            ASSERT_EQ(argb >> 24, 0xFFu) << "strip " << strip;
        // Each picture is compared with all the earlier ones, which covers all ten pairs of the
        // five.
        for (const auto& other : seen)
            EXPECT_NE(pixels, other) << "strip " << strip;
        seen.push_back(pixels);
    }
    lx2d::shutdown(token);
}

} // namespace

// The graduated filter rendered by a host that holds none of its keys (no page was ever
// built): the drawing's own fallbacks apply, which differ from the page's on purpose.
#include "PluginHostTest.h"

namespace {
using namespace lxplugintest;

class GradFilterFallback : public GpuPluginTest {};
} // namespace

TEST_F(GradFilterFallback, WithoutItsKeysEveryBandIsOpaqueRed)
{
    // Four red colours of alpha 1 at strength 100, laid as c * a + p * (1 - c): red turns
    // full, green and blue keep the picture's value, alpha stays full. Both lines fall on
    // the centre, so the top and bottom bands cover the whole frame between them.
    start("Lumivex_LXGradFilter", flatPicture(6, 40, Rgba{30, 140, 220, 255}), false, {});
    const Picture out = render();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_PIXEL_NEAR(out, x, y, (Rgba{255, 140, 220, 255}));
}

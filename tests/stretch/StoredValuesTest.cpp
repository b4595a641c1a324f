// Stretch and DoubleStretch on values a stored project holds, which no page has put in
// order: several protect buttons set at once, and keys that hold no value at all. The
// stand-in host's objects are driven in-process here, since lxhost builds the page (and
// keeps its radio groups) before it renders.
#include <gtest/gtest.h>

#include "PluginHostTest.h"
#include "DoubleStretchKeys.h"
#include "StretchKeys.h"
#include "StripStretchKeys.h"
#include "StripStretchModel.h"

namespace stretchtest {
namespace {
namespace keys = allplugins::stripstretch;
namespace stretch = allplugins::stretch;
namespace doublestretch = allplugins::doublestretch;

class StoredValues : public lxplugintest::PluginHostTest {
protected:
    // Renders the ramp through the plug-in with the stored values only.
    Frame render(const std::string& deliverable, const std::vector<std::pair<const wchar_t*, float>>& floats,
                 const std::vector<const wchar_t*>& setButtons)
    {
        const Frame ramp = rampFrame(200, 2);
        lxhost::Picture picture(ramp.width, ramp.height, false);
        std::copy(ramp.bytes.begin(), ramp.bytes.end(), picture.bytes());
        start(std::string(LX_PLUGIN_DIR) + "/" + deliverable + ".so", std::move(picture));
        for (const auto& [key, value] : floats)
            setFloat(key, value);
        for (const wchar_t* key : setButtons)
            setBool(key, true);
        Frame out(ramp.width, ramp.height);
        const lxhost::Picture rendered = session->render(1);
        std::copy(rendered.bytes(), rendered.bytes() + rendered.byteCount(), out.bytes.begin());
        TearDown();
        return out;
    }
};

TEST_F(StoredValues, AmongSeveralSetButtonsTheLastExaminedDecides)
{
    struct Case {
        const char* label;
        std::string plugin;
        std::vector<const wchar_t*> buttons;
        int strip;
    };
    // Stretch examines bias3, 1, 2, 4, 5; DoubleStretch bias5, 1, 2, 3, 4, 6, 7, 8, 9.
    const Case cases[] = {
        {"Stretch bias3 and bias1", "Lumivex_LXStretch", {keys::kBias3, keys::kBias1}, 4},
        {"Stretch bias1 and bias5", "Lumivex_LXStretch", {keys::kBias1, keys::kBias5}, 14},
        {"Stretch bias2 and bias3", "Lumivex_LXStretch", {keys::kBias2, keys::kBias3}, 7},
        {"Stretch none", "Lumivex_LXStretch", {}, 9},
        {"DoubleStretch bias1 and bias9", "Lumivex_LXDoubleStretch", {keys::kBias1, keys::kBias9}, 14},
        {"DoubleStretch bias5 and bias4", "Lumivex_LXDoubleStretch", {keys::kBias5, keys::kBias4}, 8},
        {"DoubleStretch bias5 and bias1", "Lumivex_LXDoubleStretch", {keys::kBias5, keys::kBias1}, 4},
        {"DoubleStretch none", "Lumivex_LXDoubleStretch", {}, 9},
    };
    for (const Case& c : cases) {
        const bool isStretch = c.plugin == "Lumivex_LXStretch";
        const Model model = isStretch ? Model{.left = 6, .right = 6, .protectedStrip = c.strip, .squeeze = 1}
                                      : Model{.growthBase = 1.25,
                                              .growthScale = 1.0,
                                              .left = 6,
                                              .right = 6,
                                              .protectedStrip = c.strip,
                                              .squeeze = 1};
        const Frame out = isStretch ? render(c.plugin, {{stretch::kStretch, 30.0f}, {keys::kSqueeze, 1.0f}}, c.buttons)
                                    : render(c.plugin,
                                             {{doublestretch::kStretchBoth, 100.0f},
                                              {doublestretch::kStretchLeft, -30.0f},
                                              {doublestretch::kStretchRight, 30.0f},
                                              {keys::kSqueeze, 1.0f}},
                                             c.buttons);
        expectRampMatches(out, model, c.label);
    }
}

TEST_F(StoredValues, KeysWithoutValuesDrawTheFrameUnstretchedAtThreeQuarters)
{
    // The draw's fallbacks, not the page's defaults: no amounts, no trim, no growth, a 0.75
    // squeeze and strip 9.
    for (const std::string plugin : {"Lumivex_LXStretch", "Lumivex_LXDoubleStretch"})
        expectRampMatches(render(plugin, {}, {}), Model{.squeeze = 0.75}, plugin);
}

} // namespace
} // namespace stretchtest

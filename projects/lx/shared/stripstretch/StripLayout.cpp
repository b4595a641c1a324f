/*
 * Turns a frame's parameters into strip edges in two stages: readStripLayout fills a layout, whose
 * growth table comes from growthTable, and stripEdges then displaces evenly spaced edges by it.
 * The functions share no state, so a layout can also be filled by hand and passed to stripEdges.
 */
#include "StripLayout.h"

#include "StripStretchKeys.h"

namespace allplugins {

namespace {
// An exact integer power: the table must not depend on how pow rounds.
double integerPower(double base, int exponent)
{
    double result = 1.0;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}
} // namespace

std::array<float, kGrowthSteps> growthTable(double base, double scale)
{
    std::array<float, kGrowthSteps> table{};
    // Entry 0 is 0 because base^0 is 1; base 1.5 with scale 0.5 gives 0, 0.25, 0.625, 1.1875 and
    // so on.
    for (int j = 0; j < kGrowthSteps; ++j)
        table[static_cast<size_t>(j)] = static_cast<float>((integerPower(base, j) - 1.0) * scale);
    return table;
}

StripLayout readStripLayout(tplugin::iParameterSet& parameters, const StripStretchVariant& variant)
{
    StripLayout layout;
    const double scale = variant.growthScaleKey
                             ? static_cast<double>(parameters.getFloat(variant.growthScaleKey, 0.0f) / 100.0f)
                             : variant.fixedGrowthScale;
    layout.growth = growthTable(variant.growthBase, scale);
    layout.leftAmount = variant.leftSign * parameters.getFloat(variant.leftAmountKey, 0.0f) / 5.0f;
    layout.rightAmount = parameters.getFloat(variant.rightAmountKey, 0.0f) / 5.0f;
    layout.trim = parameters.getFloat(variant.trimKey, 0.0f);
    layout.squeeze = parameters.getFloat(stripstretch::kSqueeze, 0.75f);
    for (const ProtectButton& button : variant.protectButtons)
        if (parameters.getBool(button.key, false))
            layout.protectedStrip = button.strip;
    return layout;
}

std::array<float, kStripCount + 1> stripEdges(const StripLayout& layout, float width)
{
    std::array<float, kStripCount + 1> edges{};
    // Edges p and p + 1 both take growth[0], which growthTable makes 0, so the protected strip
    // stays put. With p = 4 the last edge uses growth[20 - 4 - 1], the table's final entry; a
    // smaller p would read past it.
    const int p = layout.protectedStrip;
    for (int k = 0; k <= kStripCount; ++k) {
        float edge = width * (static_cast<float>(k) / static_cast<float>(kStripCount));
        if (k <= p)
            edge -= layout.leftAmount * layout.growth[static_cast<size_t>(p - k)];
        else
            edge += layout.rightAmount * layout.growth[static_cast<size_t>(k - p - 1)];
        edges[static_cast<size_t>(k)] = edge;
    }
    return edges;
}

} // namespace allplugins

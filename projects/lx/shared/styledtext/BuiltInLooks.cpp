/*
 * Holds the styling values of the ready-made looks as constant tables and copies them into
 * presets. There is one table per value type, with a row for a key and a column for a look. The
 * constructor registers a preset for each name, then fill takes one column at a time and writes
 * its values through the setter of the matching type. The column index ties everything together:
 * it selects the name in kNames and the value in each row, so their orders must agree.
 */
#include "BuiltInLooks.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "torvane/cColour.h"

namespace allplugins {

namespace {

// Adding a look means raising this count and giving a name and a value in every row. A row left
// short still compiles, but the language fills the gap with 0, not with kUnset, so fill would
// write false, 0 or black for that key.
constexpr int kLooks = 10;
const wchar_t* const kNames[kLooks] = {L"demoA", L"demoB", L"demoC", L"demoD", L"demoE",
                                       L"demoF", L"demoG", L"demoH", L"demoJ", L"demoK"};

// Each row holds one key's value in every look, in the order of kNames; kUnset (or NaN for floats) where a look
// leaves the key alone.
constexpr int kUnset = -1;
// Floats need a marker outside the number range because negative values are real settings here,
// such as the -100 in BoxTrimY. NaN never equals itself, so it has to be tested with std::isnan,
// not with a comparison.
constexpr float kUnsetFloat = std::numeric_limits<float>::quiet_NaN();

// A signed byte rather than a bool, since a value has three states: 0, 1 and kUnset.
struct BoolRow {
    const wchar_t* key;
    std::int8_t values[kLooks];
};

// FontName is an index into the families of the chosen FontInitial, so those two rows have to be
// changed together. In demoD the pair 19 and 1 means the letter S and the first family listed
// under it.
struct IntRow {
    const wchar_t* key;
    int values[kLooks];
};

struct FloatRow {
    const wchar_t* key;
    float values[kLooks];
};

// Colours have no unset marker: fill writes each of these rows into every look.
struct ColourRow {
    const wchar_t* key;
    float values[kLooks][3];
};

// A short name for kUnset that keeps the columns of the bool table aligned.
constexpr std::int8_t U = kUnset;

// One row a key and one column a look: kept as written, the formatter would pack the rows.
// clang-format off
// Bools: drawing mode, filter passes, layout, which parts show, and the box's gradient choices.
const BoolRow kBools[] = {
    {L"quality", {1, 0, 1, 0, 1, 0, 1, 0, 0, 1}},
    {L"best", {0, 1, 0, 1, 0, 1, 0, 1, 1, 0}},
    {L"convOn1", {0, 1, 0, 0, 0, 0, 1, 1, 1, 0}},
    {L"convOn2", {1, U, 1, 1, 1, 1, U, U, U, 0}},
    {L"convOn3", {0, U, 0, 0, 0, 0, U, U, U, U}},
    {L"convOn4", {0, U, 0, 0, 0, 0, U, U, U, U}},
    {L"Monospace", {0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
    {L"tFaceON", {1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
    {L"tOutlineON", {0, 1, 0, 1, 0, 1, 1, 0, 0, 1}},
    {L"tShadowON", {1, 1, 1, 0, 1, 0, 1, 1, 1, 0}},
    {L"tBoxON", {1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
    {L"tBorderON", {1, 0, 1, 1, 1, 1, 1, 1, 0, 0}},
    {L"tBoxShadowON", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {L"gradOFF", {1, 0, 1, 1, 0, 1, 1, 0, 0, 0}},
    {L"gradN", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {L"gradS", {0, 0, 0, 0, 1, 0, 0, 1, 1, 0}},
    {L"gradE", {0, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
    {L"gradW", {0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
    {L"gamma", {1, 0, 1, 1, 0, 1, 0, 0, 0, 1}},
    {L"gradStyle1", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {L"gradStyle2", {1, 0, 1, 1, 0, 1, 0, 1, 1, 0}},
    {L"gradStyle3", {0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
    {L"edgeStyle1", {1, 1, 1, 0, 0, 0, 1, 0, 0, 1}},
    {L"edgeStyle2", {0, 0, 0, 1, 1, 1, 0, 1, 1, 0}},
    {L"tBoxLineScale", {0, 1, 0, 0, 0, 0, 1, 1, 1, 1}},
};

// Choice indices.
const IntRow kInts[] = {
    {L"filterType", {0, 0, 0, 1, 0, 1, 1, kUnset, kUnset, 0}},
    {L"FontInitial", {1, 2, 3, 19, 5, 6, 2, 2, 2, 2}},
    {L"FontName", {3, 1, 1, 1, 1, 1, 2, 1, 1, 1}},
    {L"shadType", {0, 4, 0, 0, 2, 0, 4, 2, 2, 2}},
    {L"boxShadType", {1, 2, 4, 4, 1, 4, 2, 2, 2, 2}},
};

// Read a look downwards: the seventh column, demoG, has a text alpha of 125, a BoxTrimY of -100
// and a BoxMoveY of 50. Only the eighth, demoH, leaves a key alone here, its BoxShadowAlpha.
const FloatRow kFloats[] = {
    {L"FontHeight", {50, 50, 55, 40, 40, 30, 50, 50, 50, 40}},
    {L"Aspect", {1, 0.6f, 0.7f, 0.85f, 0.8f, 1, 0.75f, 0.95f, 0.95f, 1}},
    {L"charSpacing", {0, 2, 0, 0, 0, 0, 5, 0, 0, 0}},
    {L"numCharSpacing", {0, 2, 0, 0, 0, 0, 5, 0, 0, 0}},
    {L"dotSpacing", {0, 2, 0, 0, 0, 0, 5, 0, 0, 0}},
    {L"spacSpacing", {0, 2, 0, 0, 0, 0, 5, 0, 0, 0}},
    {L"TextAlpha", {255, 255, 255, 255, 255, 255, 125, 255, 255, 255}},
    {L"BorderWidth", {0, 3, 0, 1, 2, 4, 6, 0, 0, 3}},
    {L"BorderGlow", {0, 0, 0, 4, 4, 5, 4, 0, 0, 4}},
    {L"BorderAlpha", {255, 250, 255, 255, 255, 255, 250, 250, 250, 255}},
    {L"GlowAlpha", {255, 244, 255, 255, 255, 255, 244, 244, 244, 255}},
    {L"BoxTrimX", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {L"BoxTrimY", {0, 0, 0, 0, 0, 0, -100, 0, 0, 0}},
    {L"BoxMoveX", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {L"BoxMoveY", {0, 0, 0, 0, 0, 0, 50, 0, 0, 0}},
    {L"radius", {65, 8, 65, 12, 0, 15, 8, 8, 8, 0}},
    {L"BoxAlpha1", {255, 127, 155, 255, 255, 255, 255, 255, 255, 255}},
    {L"BoxAlpha2", {255, 127, 155, 90, 255, 255, 255, 255, 255, 255}},
    {L"BoxAlpha3", {255, 127, 255, 200, 255, 200, 245, 245, 245, 245}},
    {L"boxLineW", {2, 4, 2, 1, 9, 10, 4, 4, 4, 4}},
    {L"BoxShadowAlpha", {255, 120, 255, 255, 127, 255, 120, kUnsetFloat, 120, 120}},
};

// Red, green and blue fractions; a component above 1 acts as 1 when the colour is drawn.
const ColourRow kColours[] = {
    {L"TextColor", {{1, 1, 0}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 0},
                    {1, 1, 1}, {1, 0, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}},
    {L"BorderColor", {{1, 1, 1}, {0, 0, 0}, {1, 1, 1}, {0.5f, 1, 0.5f}, {1, 1, 1},
                      {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}},
    {L"GlowColor", {{0, 1, 0}, {0.3f, 1, 1}, {0, 1, 0}, {0, 1, 0}, {0.5f, 0.5f, 1},
                    {0.1f, 0.3f, 1}, {1, 1, 1}, {0.3f, 1, 1}, {0.3f, 1, 1}, {1, 0, 0.8f}}},
    {L"ShadowColor", {{0, 0, 0}, {0, 0, 0.33f}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
                      {0, 0, 0}, {0, 0.2f, 0.2f}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    {L"BoxColor1", {{0.2f, 0.2f, 0.2f}, {0.1f, 0.1f, 0.9f}, {0.2f, 0.2f, 0.2f}, {0, 0, 0}, {0.7f, 0, 0},
                    {0, 0, 0}, {0.1f, 0.1f, 0.9f}, {0, 0, 0.7f}, {0, 0, 0.7f}, {1, 0.95f, 1}}},
    {L"BoxColor2", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0},
                    {1, 1, 1}, {0, 0, 0}, {0.05f, 0.55f, 1}, {0.05f, 0.55f, 1}, {0, 0, 0}}},
    {L"BoxColor3", {{1, 0, 0}, {0.3f, 1, 1}, {1, 0, 0}, {1, 0.5f, 0.5f}, {1, 1, 1},
                    {1, 0.5f, 0.5f}, {1, 1, 1}, {0.3f, 1, 1}, {0.3f, 1, 1}, {0.3f, 9, 1}}},
    {L"BoxShadow", {{0, 0, 0}, {0.2f, 0.2f, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
                    {0, 0, 0}, {0.2f, 0.2f, 1}, {0.2f, 0.2f, 1}, {0.2f, 0.2f, 1}, {0.2f, 0.2f, 1}}},
};
// clang-format on

} // namespace

// Names must be registered before fill runs, because fill finds its presets by name and passes
// over those it cannot find. The virtual call made here resolves to this class's own fill, even
// while an object of a derived class is being built.
BuiltInLooks::BuiltInLooks()
{
    for (const wchar_t* name : kNames)
        addPreset(name);
    fill();
}

// Only sets keys and never removes one: a key marked unset in the tables is not touched, whatever
// the preset holds for it. A second call writes the same table values again.
void BuiltInLooks::fill()
{
    for (int look = 0; look < kLooks; ++look) {
        ParamPreset* preset = getPreset(kNames[look]);
        if (!preset)
            continue;
        // The marker is tested before the conversion to bool, as -1 != 0 would otherwise store
        // true. For demoB, convOn2 is skipped while convOn1 is set to true.
        for (const BoolRow& row : kBools)
            if (row.values[look] != kUnset)
                preset->setBool(row.key, row.values[look] != 0);
        for (const IntRow& row : kInts)
            if (row.values[look] != kUnset)
                preset->setInt(row.key, row.values[look]);
        for (const FloatRow& row : kFloats)
            if (!std::isnan(row.values[look]))
                preset->setFloat(row.key, row.values[look]);
        // The three components are passed on as written, without clamping here, including the 9 in
        // demoK's BoxColor3.
        for (const ColourRow& row : kColours) {
            const float* rgb = row.values[look];
            preset->setColour(row.key, torvane::cColour(rgb[0], rgb[1], rgb[2]));
        }
    }
}

} // namespace allplugins

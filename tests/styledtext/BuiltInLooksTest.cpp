// The bank of built-in looks: each look writes exactly its own keys with its own values and leaves every other
// parameter alone. The expected table is written key by key, one cell per look ("-": the look leaves the key).
#include <gtest/gtest.h>

#include <cwchar>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BuiltInLooks.h"
#include "FakeParameterSet.h"
#include "ParameterValues.h"

using allplugins::BuiltInLooks;
using lxtest::FakeParameterSet;
using torvane::cPtr;

namespace {

// The order matters: a look's position here is the index of its cell in each table row. Swapping
// two names would check both looks against each other's values.
const std::vector<std::wstring> kLooks = {L"demoA", L"demoB", L"demoC", L"demoD", L"demoE",
                                          L"demoF", L"demoG", L"demoH", L"demoJ", L"demoK"};

// The kind decides three things together: how a row's cells are split, which getter reads the
// value back and which setter name is expected in the write log.
enum class Kind { Bool, Int, Float, Colour };

struct Row {
    const wchar_t* key;
    Kind kind;
    const char* cells; // ten cells; colours as "r g b" separated by "|"
};

// A key that some look writes must have a row here, even if the other looks leave it, because a
// logged write without a matching cell fails the comparison of writes.
const Row kTable[] = {
    {L"quality", Kind::Bool, "on off on off on off on off off on"},
    {L"best", Kind::Bool, "off on off on off on off on on off"},
    {L"filterType", Kind::Int, "0 0 0 1 0 1 1 - - 0"},
    {L"convOn1", Kind::Bool, "off on off off off off on on on off"},
    {L"convOn2", Kind::Bool, "on - on on on on - - - off"},
    {L"convOn3", Kind::Bool, "off - off off off off - - - -"},
    {L"convOn4", Kind::Bool, "off - off off off off - - - -"},
    {L"FontInitial", Kind::Int, "1 2 3 19 5 6 2 2 2 2"},
    {L"FontName", Kind::Int, "3 1 1 1 1 1 2 1 1 1"},
    {L"FontHeight", Kind::Float, "50 50 55 40 40 30 50 50 50 40"},
    {L"Aspect", Kind::Float, "1 0.6 0.7 0.85 0.8 1 0.75 0.95 0.95 1"},
    {L"Monospace", Kind::Bool, "off off off off off off on off off off"},
    {L"charSpacing", Kind::Float, "0 2 0 0 0 0 5 0 0 0"},
    {L"numCharSpacing", Kind::Float, "0 2 0 0 0 0 5 0 0 0"},
    {L"dotSpacing", Kind::Float, "0 2 0 0 0 0 5 0 0 0"},
    {L"spacSpacing", Kind::Float, "0 2 0 0 0 0 5 0 0 0"},
    {L"tFaceON", Kind::Bool, "on on on on on on on on on off"},
    {L"TextColor", Kind::Colour, "1 1 0 | 1 1 1 | 1 1 1 | 1 1 1 | 1 1 0 | 1 1 1 | 1 0 1 | 1 1 1 | 1 1 1 | 1 1 1"},
    {L"TextAlpha", Kind::Float, "255 255 255 255 255 255 125 255 255 255"},
    {L"tOutlineON", Kind::Bool, "off on off on off on on off off on"},
    {L"BorderWidth", Kind::Float, "0 3 0 1 2 4 6 0 0 3"},
    {L"BorderGlow", Kind::Float, "0 0 0 4 4 5 4 0 0 4"},
    {L"BorderColor", Kind::Colour, "1 1 1 | 0 0 0 | 1 1 1 | 0.5 1 0.5 | 1 1 1 | 1 1 1 | 1 1 1 | 1 1 1 | 1 1 1 | 1 1 1"},
    {L"BorderAlpha", Kind::Float, "255 250 255 255 255 255 250 250 250 255"},
    {L"GlowColor", Kind::Colour,
     "0 1 0 | 0.3 1 1 | 0 1 0 | 0 1 0 | 0.5 0.5 1 | 0.1 0.3 1 | 1 1 1 | 0.3 1 1 | 0.3 1 1 | 1 0 0.8"},
    {L"GlowAlpha", Kind::Float, "255 244 255 255 255 255 244 244 244 255"},
    {L"tShadowON", Kind::Bool, "on on on off on off on on on off"},
    {L"ShadowColor", Kind::Colour,
     "0 0 0 | 0 0 0.33 | 0 0 0 | 0 0 0 | 0 0 0 | 0 0 0 | 0 0.2 0.2 | 0 0 0 | 0 0 0 | 0 0 0"},
    {L"shadType", Kind::Int, "0 4 0 0 2 0 4 2 2 2"},
    {L"tBoxON", Kind::Bool, "on on on on on on on on on off"},
    {L"tBorderON", Kind::Bool, "on off on on on on on on off off"},
    {L"tBoxShadowON", Kind::Bool, "off off off off off off off off off off"},
    {L"BoxTrimX", Kind::Float, "0 0 0 0 0 0 0 0 0 0"},
    {L"BoxTrimY", Kind::Float, "0 0 0 0 0 0 -100 0 0 0"},
    {L"BoxMoveX", Kind::Float, "0 0 0 0 0 0 0 0 0 0"},
    {L"BoxMoveY", Kind::Float, "0 0 0 0 0 0 50 0 0 0"},
    {L"radius", Kind::Float, "65 8 65 12 0 15 8 8 8 0"},
    {L"gradOFF", Kind::Bool, "on off on on off on on off off off"},
    {L"gradN", Kind::Bool, "off off off off off off off off off off"},
    {L"gradS", Kind::Bool, "off off off off on off off on on off"},
    {L"gradE", Kind::Bool, "off on off off off off off off off on"},
    {L"gradW", Kind::Bool, "off off off off on off off off off off"},
    {L"gamma", Kind::Bool, "on off on on off on off off off on"},
    {L"gradStyle1", Kind::Bool, "off off off off off off off off off on"},
    {L"gradStyle2", Kind::Bool, "on off on on off on off on on off"},
    {L"gradStyle3", Kind::Bool, "off off off off on off off off off off"},
    {L"BoxColor1", Kind::Colour,
     "0.2 0.2 0.2 | 0.1 0.1 0.9 | 0.2 0.2 0.2 | 0 0 0 | 0.7 0 0 | 0 0 0 | 0.1 0.1 0.9 | 0 0 0.7 | 0 0 0.7 | 1 0.95 1"},
    {L"BoxAlpha1", Kind::Float, "255 127 155 255 255 255 255 255 255 255"},
    {L"BoxColor2", Kind::Colour,
     "0 0 0 | 0 0 0 | 0 0 0 | 1 1 1 | 0 0 0 | 1 1 1 | 0 0 0 | 0.05 0.55 1 | 0.05 0.55 1 | 0 0 0"},
    {L"BoxAlpha2", Kind::Float, "255 127 155 90 255 255 255 255 255 255"},
    {L"BoxColor3", Kind::Colour,
     "1 0 0 | 0.3 1 1 | 1 0 0 | 1 0.5 0.5 | 1 1 1 | 1 0.5 0.5 | 1 1 1 | 0.3 1 1 | 0.3 1 1 | 0.3 9 1"},
    {L"BoxAlpha3", Kind::Float, "255 127 255 200 255 200 245 245 245 245"},
    {L"edgeStyle1", Kind::Bool, "on on on off off off on off off on"},
    {L"edgeStyle2", Kind::Bool, "off off off on on on off on on off"},
    {L"tBoxLineScale", Kind::Bool, "off on off off off off on on on on"},
    {L"boxLineW", Kind::Float, "2 4 2 1 9 10 4 4 4 4"},
    {L"BoxShadow", Kind::Colour,
     "0 0 0 | 0.2 0.2 1 | 0 0 0 | 0 0 0 | 0 0 0 | 0 0 0 | 0.2 0.2 1 | 0.2 0.2 1 | 0.2 0.2 1 | 0.2 0.2 1"},
    {L"BoxShadowAlpha", Kind::Float, "255 120 255 255 127 255 120 - 120 120"},
    {L"boxShadType", Kind::Int, "1 2 4 4 1 4 2 2 2 2"},
};

// Colour cells contain blanks themselves, so they are split at the bars, and the blanks around a
// bar stay in the cell: "1 1 0 | 1 1 1" gives "1 1 0 " and " 1 1 1". That does no harm, as the
// components are later read with >>, which skips blanks. The other kinds are split at white space,
// so the columns may be spaced freely.
std::vector<std::string> cellsOf(const Row& row)
{
    std::vector<std::string> cells;
    std::istringstream in(row.cells);
    std::string cell;
    if (row.kind == Kind::Colour) {
        while (std::getline(in, cell, '|'))
            cells.push_back(cell);
    } else {
        while (in >> cell)
            cells.push_back(cell);
    }
    return cells;
}

// The text has to match the entries of FakeParameterSet's write log letter for letter, including
// the blank before the key: a Bool row for "quality" becomes "setBool quality".
const wchar_t* writeName(Kind kind)
{
    switch (kind) {
    case Kind::Bool: return L"setBool ";
    case Kind::Int: return L"setInt ";
    case Kind::Float: return L"setFloat ";
    default: return L"setColour ";
    }
}

} // namespace

TEST(BuiltInLooks, TenLooksWithoutTheLetterI)
{
    BuiltInLooks bank;
    // The size check together with the ten distinct names rules out an extra look; the names alone
    // would not notice an eleventh.
    EXPECT_EQ(bank.size(), kLooks.size());
    for (const std::wstring& name : kLooks)
        EXPECT_NE(bank.getPreset(name), nullptr) << name;
    EXPECT_EQ(bank.getPreset(L"demoI"), nullptr);
}

TEST(BuiltInLooks, EachLookWritesItsOwnKeysAndValuesOnly)
{
    BuiltInLooks bank;
    for (std::size_t look = 0; look < kLooks.size(); ++look) {
        SCOPED_TRACE(std::string(kLooks[look].begin(), kLooks[look].end()));
        // A new parameter set for each look keeps the log and the values of the previous look out
        // of this one's checks. Both pointers refer to the same object: the bank writes through
        // the interface, and the test reads the log and values through the fake.
        cPtr<FakeParameterSet> host(new FakeParameterSet());
        cPtr<tplugin::iParameterSet> params = host;
        ASSERT_TRUE(bank.applyPresetByName(params, kLooks[look]));

        // A multiset ignores the order of the writes but counts repeats, so a look that sets the
        // same key twice fails even when the value is right.
        std::multiset<std::wstring> expectedWrites;
        for (const Row& row : kTable) {
            const std::vector<std::string> cells = cellsOf(row);
            // Guards the index below: a row with a forgotten cell stops the test here instead of
            // being read past its end or shifting the later looks' values.
            ASSERT_EQ(cells.size(), kLooks.size()) << std::string(row.key, row.key + wcslen(row.key));
            const std::string& cell = cells[look];
            // A left key is neither expected nor read back. If the look writes it all the same, as
            // demoH might with filterType, the extra log entry makes the final comparison fail.
            if (cell == "-")
                continue;
            expectedWrites.insert(writeName(row.kind) + std::wstring(row.key));
            const std::string key(row.key, row.key + wcslen(row.key));
            switch (row.kind) {
            // The fallback is the opposite of the expected value, so a key the look never wrote
            // cannot pass by chance: for "on" the fallback is false.
            case Kind::Bool: EXPECT_EQ(host->getBool(row.key, cell != "on"), cell == "on") << key; break;
            // No fallback is given here, so a missing write where 0 is expected may only show up
            // in the comparison of writes.
            case Kind::Int: EXPECT_EQ(host->getInt(row.key), std::stoi(cell)) << key; break;
            // The fallback lies far from every number in the table, so an unwritten key shows as a
            // mismatch. The colour case uses -1 components for the same reason.
            case Kind::Float: EXPECT_FLOAT_EQ(host->getFloat(row.key, -1e9f), std::stof(cell)) << key; break;
            case Kind::Colour: {
                std::istringstream rgb(cell);
                float r, g, b;
                rgb >> r >> g >> b;
                const torvane::cColour c = host->getColour(row.key, torvane::cColour(-1, -1, -1));
                EXPECT_FLOAT_EQ(c.red(), r) << key;
                EXPECT_FLOAT_EQ(c.green(), g) << key;
                EXPECT_FLOAT_EQ(c.blue(), b) << key;
                break;
            }
            }
        }
        // Exactly these writes, each once: every other parameter is left as it was.
        const std::multiset<std::wstring> writes(host->writes().begin(), host->writes().end());
        // This is the check that catches writes to keys outside the table as well as a value
        // stored through the wrong setter, such as setInt on a Float row.
        EXPECT_EQ(writes, expectedWrites);
    }
}

TEST(BuiltInLooks, ColourComponentAboveOneActsAsOne)
{
    BuiltInLooks bank;
    cPtr<FakeParameterSet> host(new FakeParameterSet());
    cPtr<tplugin::iParameterSet> params = host;
    ASSERT_TRUE(bank.applyPresetByName(params, L"demoK"));
    // demoK stores "0.3 9 1" for this key, and the table test above expects the 9 to be stored
    // unchanged. The limit applies only when the colour is turned into bytes: green gives 255, not
    // 9 x 255 = 2295 or its low byte, 247.
    const allplugins::ColourBytes border = allplugins::colourBytes(*host, L"BoxColor3", torvane::cColour());
    EXPECT_EQ(border.r, 76); // 0.3 x 255, truncated
    EXPECT_EQ(border.g, 255);
    EXPECT_EQ(border.b, 255);
}

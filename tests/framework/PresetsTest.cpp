/*
 * Checks presets, which are named sets of float, int, bool and colour values, against a fake
 * parameter set that records writes. Applying a preset writes its values to the plain keys and
 * capturing reads them back, while the hidden save and load use keys that carry the preset's name.
 * The fake's put calls plant values without being recorded, so writes() shows only what the preset
 * code did. A bank finds presets by name and combines these steps.
 */
#include <gtest/gtest.h>

#include "FakeParameterSet.h"
#include "presets/BasePresets.h"

using allplugins::BasePresets;
using allplugins::ParamPreset;
using lxtest::FakeParameterSet;
using torvane::cColour;
using torvane::cPtr;

namespace {
// Both pointers refer to one object, so a test can inspect through the fake what the presets did
// through the host interface.
cPtr<tplugin::iParameterSet> asHost(const cPtr<FakeParameterSet>& fake) { return fake; }
} // namespace

TEST(ParamPreset, ApplyWritesFloatsIntsBoolsColoursInKeyOrder)
{
    cPtr<FakeParameterSet> host(new FakeParameterSet());
    cPtr<tplugin::iParameterSet> params = asHost(host);
    ParamPreset preset(L"look");
    // Values are added in the reverse of the expected order, so the result shows sorting by kind
    // and then by key, not by insertion.
    preset.setColour(L"tint", cColour(1, 0, 0));
    preset.setBool(L"glow", true);
    preset.setInt(L"c", 5);
    preset.setFloat(L"b", 2.0f);
    preset.setFloat(L"a", 1.0f);
    preset.apply(params);
    const std::vector<std::wstring> expected = {L"setFloat a", L"setFloat b", L"setInt c", L"setBool glow",
                                                L"setColour tint"};
    EXPECT_EQ(host->writes(), expected);
    EXPECT_FLOAT_EQ(host->getFloat(L"a", 0), 1.0f);
    EXPECT_EQ(host->getInt(L"c"), 5);
}

TEST(ParamPreset, HiddenKeysCarryThePresetName)
{
    cPtr<FakeParameterSet> host(new FakeParameterSet());
    cPtr<tplugin::iParameterSet> params = asHost(host);
    ParamPreset preset(L"3");
    preset.setFloat(L"size", 12.0f);
    preset.saveToHidden(params);
    // The hidden key is the preset name, the value's key and a suffix: "3" and "size" give
    // 3_size_lxp.
    EXPECT_EQ(host->writes(), std::vector<std::wstring>{L"setFloat 3_size_lxp"});
    EXPECT_FLOAT_EQ(host->getFloat(L"3_size_lxp", 0), 12.0f);
    EXPECT_FALSE(host->hasParameter(L"size"));

    // Differs from the saved 12, so a 30 in the preset can only have been read from the host.
    host->putFloat(L"3_size_lxp", 30.0f);
    preset.loadFromHidden(params);
    EXPECT_FLOAT_EQ(preset.floats().at(L"size"), 30.0f);
}

TEST(ParamPreset, CaptureKeepsValuesTheHostDoesNotHold)
{
    cPtr<FakeParameterSet> host(new FakeParameterSet());
    cPtr<tplugin::iParameterSet> params = asHost(host);
    ParamPreset preset(L"p");
    preset.setInt(L"menu", 4);
    preset.setBool(L"flag", true);
    preset.setFloat(L"gain", 0.5f);
    preset.setColour(L"ink", cColour(0, 1, 0));
    // The host holds none of the keys yet, so each value stays as it was set, and capturing writes
    // nothing.
    preset.capture(params);
    EXPECT_EQ(preset.ints().at(L"menu"), 4);
    EXPECT_TRUE(preset.bools().at(L"flag"));
    EXPECT_FLOAT_EQ(preset.floats().at(L"gain"), 0.5f);
    EXPECT_EQ(preset.colours().at(L"ink"), cColour(0, 1, 0));
    EXPECT_TRUE(host->writes().empty());

    host->putInt(L"menu", 2);
    host->putBool(L"flag", false);
    host->putFloat(L"gain", 0.75f);
    // The keys are present now, so the host's values win, false included.
    preset.capture(params);
    EXPECT_EQ(preset.ints().at(L"menu"), 2);
    EXPECT_FALSE(preset.bools().at(L"flag"));
    EXPECT_FLOAT_EQ(preset.floats().at(L"gain"), 0.75f);
}

TEST(ParamPreset, AnyKeyHeldLooksAtEveryKindOfValue)
{
    ParamPreset preset(L"p");
    preset.setFloat(L"gain", 0.5f);
    preset.setInt(L"menu", 4);
    preset.setBool(L"flag", true);
    preset.setColour(L"ink", cColour(0, 1, 0));
    // A null parameter set counts as holding nothing.
    EXPECT_FALSE(preset.anyKeyHeld(cPtr<tplugin::iParameterSet>()));

    struct Case {
        const char* what;
        void (*put)(FakeParameterSet&);
        bool held;
    };
    // Every held case plants zero, false or a zero colour, so it is the presence of the key that
    // decides and not its value. The hidden key p_gain_lxp does not count as gain.
    const Case cases[] = {
        {"nothing held", [](FakeParameterSet&) {}, false},
        {"another key", [](FakeParameterSet& h) { h.putFloat(L"other", 1.0f); }, false},
        {"the hidden key only", [](FakeParameterSet& h) { h.putFloat(L"p_gain_lxp", 1.0f); }, false},
        {"a float", [](FakeParameterSet& h) { h.putFloat(L"gain", 0.0f); }, true},
        {"an int", [](FakeParameterSet& h) { h.putInt(L"menu", 0); }, true},
        {"a bool", [](FakeParameterSet& h) { h.putBool(L"flag", false); }, true},
        {"a colour", [](FakeParameterSet& h) { h.putColour(L"ink", cColour(0, 0, 0)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cPtr<FakeParameterSet> host(new FakeParameterSet());
        c.put(*host);
        EXPECT_EQ(preset.anyKeyHeld(asHost(host)), c.held);
        EXPECT_TRUE(host->writes().empty());
    }
}

TEST(BasePresets, ApplyAndStoreByName)
{
    cPtr<FakeParameterSet> host(new FakeParameterSet());
    cPtr<tplugin::iParameterSet> params = asHost(host);
    BasePresets bank;
    // An empty bank reports failure when asked to apply, and its hidden load and save leave the
    // host untouched.
    EXPECT_FALSE(bank.applyPreset(params, L"any"));
    bank.loadAllFromHidden(params);
    bank.saveAllToHidden(params);
    EXPECT_TRUE(host->writes().empty());

    bank.addPreset(L"demoA")->setFloat(L"size", 10.0f);
    bank.addPreset(L"demoB")->setFloat(L"size", 20.0f);
    // "size" is a key inside both presets but not the name of one, so nothing is applied.
    EXPECT_FALSE(bank.applyPresetByName(params, L"size"));
    EXPECT_EQ(bank.getPreset(L"missing"), nullptr);
    EXPECT_EQ(bank.size(), 2u);
    EXPECT_TRUE(host->writes().empty());

    EXPECT_TRUE(bank.applyPreset(params, L"demoB"));
    EXPECT_FLOAT_EQ(host->getFloat(L"size", 0), 20.0f);

    host->putFloat(L"size", 33.0f);
    // Forgets the write made by applying demoB, leaving only those of the store to be checked.
    host->clearWrites();
    // Storing captures 33 from the plain key into demoA and then saves that preset alone to its
    // hidden key; demoB is not written.
    EXPECT_TRUE(bank.storePresetByName(params, L"demoA"));
    EXPECT_FLOAT_EQ(bank.getPreset(L"demoA")->floats().at(L"size"), 33.0f);
    EXPECT_EQ(host->writes(), std::vector<std::wstring>{L"setFloat demoA_size_lxp"});
    EXPECT_FLOAT_EQ(host->getFloat(L"demoA_size_lxp", 0), 33.0f);
}

TEST(BasePresets, AddingANameAgainReplacesThePreset)
{
    BasePresets bank;
    ParamPreset* first = bank.addPreset(L"x");
    first->setFloat(L"k", 1.0f);
    // Adding the name again replaces the preset, so first must not be used after this call. The
    // new one starts empty and does not inherit k.
    ParamPreset* second = bank.addPreset(L"x");
    EXPECT_EQ(bank.size(), 1u);
    EXPECT_EQ(bank.getPreset(L"x"), second);
    EXPECT_TRUE(second->floats().empty());
}

namespace {
// A bank fills its looks through fill, as an effect's bank does.
class DemoBank : public BasePresets {
public:
    // The preset must be added before fill, which uses the result of getPreset unchecked, and a
    // missing name gives null. A virtual call in a constructor runs this class's own fill, so an
    // override in a class derived further would not be reached from here.
    DemoBank()
    {
        addPreset(L"one");
        fill();
    }
    void fill() override { getPreset(L"one")->setBool(L"on", true); }
};
} // namespace

TEST(BasePresets, DerivedBankFillsItsLooks)
{
    DemoBank bank;
    cPtr<FakeParameterSet> host(new FakeParameterSet());
    cPtr<tplugin::iParameterSet> params = asHost(host);
    EXPECT_TRUE(bank.applyPreset(params, L"one"));
    EXPECT_TRUE(host->getBool(L"on", false));
}

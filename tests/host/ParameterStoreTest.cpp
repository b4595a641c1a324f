// The host's parameter set: typed values, key frames, radio groups, captions, properties.
#include <gtest/gtest.h>

#include "lxhost/KitTypes.h"
#include "lxhost/ParameterStore.h"
#include "lxhost/RadioGroups.h"

using namespace lxhost;
using torvane::cColour;

namespace {
// The tests exercise a bare parameter store, and the radio group bookkeeping beside it, with no
// session or page. Each starts from an empty store, writes through typed setters, keys or
// defaults, and reads back through typed getters whose fallback shows when no usable value is
// held. State that changes later reads is set explicitly: the current frame, the time base, the
// choices and the group membership. Groups need their members joined before the defaults are
// declared, as the last two tests do.
cPtr<ParameterStore> newStore() { return cPtr<ParameterStore>(new ParameterStore()); }
} // namespace

TEST(ParameterStore, AbsentKeysAnswerTheFallback)
{
    auto p = newStore();
    EXPECT_FALSE(p->hasParameter(L"gain"));
    EXPECT_EQ(p->getFloat(L"gain", 2.5f), 2.5f);
    EXPECT_EQ(p->getBool(L"on", true), true);
    // getInt takes no fallback; an absent key gives 0.
    EXPECT_EQ(p->getInt(L"mode"), 0);
    EXPECT_EQ(p->getString(L"title", L"x"), L"x");
    EXPECT_EQ(p->getColour(L"tint", cColour::kRed), cColour::kRed);
    EXPECT_EQ(p->getChoiceText(L"mode"), L"");
}

TEST(ParameterStore, NumbersAndBoolsReadAcrossTypesOtherTypesFallBack)
{
    auto p = newStore();
    p->setInt(L"mode", 2);
    p->setFloat(L"gain", 3.75f);
    p->setBool(L"on", true);
    p->setString(L"title", L"abc");
    EXPECT_EQ(p->getFloat(L"mode", -1), 2.0f);
    EXPECT_EQ(p->getInt(L"gain"), 3); // truncated
    EXPECT_EQ(p->getFloat(L"on", -1), 1.0f);
    // A number other than zero reads as true.
    EXPECT_TRUE(p->getBool(L"gain", false));
    // Text is not converted to a number, nor is the number turned into text two lines below; both
    // reads give the caller's fallback.
    EXPECT_EQ(p->getFloat(L"title", -1), -1.0f);
    EXPECT_EQ(p->getColour(L"gain", cColour::kBlue), cColour::kBlue);
    EXPECT_EQ(p->getString(L"gain", L"fb"), L"fb");
}

TEST(ParameterStore, ChoiceTextFollowsTheSelectedIndex)
{
    auto p = newStore();
    p->setChoices(L"mode", {L"copy", L"invert", L"swap"});
    p->setInt(L"mode", 1);
    EXPECT_EQ(p->getChoiceText(L"mode"), L"invert");
    p->setInt(L"mode", 7);
    // The index is not checked when it is set. With three items 7 selects nothing, and the text is
    // empty.
    EXPECT_EQ(p->getChoiceText(L"mode"), L"");
}

TEST(ParameterStore, KeyFramesInterpolateLinearlyAndHoldOutside)
{
    auto p = newStore();
    p->setFloatKey(L"gain", 1, 0.0f);
    p->setFloatKey(L"gain", 11, 100.0f);
    // The value climbs 100 over the ten frames from 1 to 11, which is 10 a frame: frame 6 is five
    // frames in and gives 50, and the fractional 3.5 gives 25.
    EXPECT_FLOAT_EQ(p->getFloatAt(L"gain", 6, -1), 50.0f);
    EXPECT_FLOAT_EQ(p->getFloatAt(L"gain", 3.5, -1), 25.0f);
    EXPECT_FLOAT_EQ(p->getFloatAt(L"gain", -4, -1), 0.0f);
    EXPECT_FLOAT_EQ(p->getFloatAt(L"gain", 40, -1), 100.0f);
    p->setCurrentFrame(3);
    // A plain read of an animated key is taken at the current frame: frame 3 is two frames in, so
    // 20.
    EXPECT_FLOAT_EQ(p->getFloat(L"gain", -1), 20.0f);
    // A write on an animated key lands as a key frame at the current frame.
    p->setFloat(L"gain", 90.0f);
    EXPECT_FLOAT_EQ(p->getFloatAt(L"gain", 3, -1), 90.0f);
    // The new key at 3 splits the old span. Frame 7 lies four of the eight frames between 3 and
    // 11, giving 95.
    EXPECT_FLOAT_EQ(p->getFloatAt(L"gain", 7, -1), 90.0f + (100.0f - 90.0f) * 4.0f / 8.0f);
    // A host value replaces the animation.
    p->setValue(L"gain", ParameterValue::ofFloat(5.0f));
    // Frame 11 had a key of 100; reading 5 there shows that the keys are gone and not merely
    // joined by another.
    EXPECT_FLOAT_EQ(p->getFloatAt(L"gain", 11, -1), 5.0f);
}

TEST(ParameterStore, DefaultsDoNotOverwriteHeldValuesAndResetForgets)
{
    auto p = newStore();
    p->setFloat(L"gain", 7);
    // A default fills a key only when nothing is held, so gain keeps 7 while level, still absent,
    // takes 0.5.
    p->declareDefault(L"gain", ParameterValue::ofFloat(50));
    p->declareDefault(L"level", ParameterValue::ofFloat(0.5f));
    EXPECT_EQ(p->getFloat(L"gain", -1), 7.0f);
    EXPECT_EQ(p->getFloat(L"level", -1), 0.5f);
    p->resetParameter(L"gain");
    EXPECT_FALSE(p->hasParameter(L"gain"));
}

TEST(ParameterStore, TextOnAToggleKeyIsItsCaption)
{
    auto p = newStore();
    p->setBool(L"info", true);
    // The key already holds a bool, so the text is stored beside it as the caption and does not
    // replace the state.
    p->setString(L"info", L"information");
    EXPECT_TRUE(p->getBool(L"info", false));
    EXPECT_EQ(p->getString(L"info", L""), L"information");
    EXPECT_EQ(p->caption(L"info").value_or(L""), L"information");
}

TEST(ParameterStore, TimeCodesAreReadFromTextAtTheClipRate)
{
    auto p = newStore();
    // Time code texts carry no rate of their own, so the time base set here decides the rate of
    // the results.
    p->setTimeBase(torvane::kFps30);
    p->setString(L"start", L"01:02:03:04");
    p->setString(L"dropStart", L"01:00:00;02");
    p->setString(L"junk", L"soon");
    EXPECT_EQ(p->getTimeCode(L"start"), torvane::cTimeCode(1, 2, 3, 4, torvane::kFps30, false));
    // The semicolon before the frames marks drop-frame counting.
    EXPECT_TRUE(p->getTimeCode(L"dropStart").isDropFrame());
    // Unreadable text gives the same zero time code as an absent key, still at the store's rate.
    EXPECT_EQ(p->getTimeCode(L"junk"), torvane::cTimeCode(0, 0, 0, 0, torvane::kFps30, false));
    EXPECT_EQ(p->getTimeCode(L"absent"), torvane::cTimeCode(0, 0, 0, 0, torvane::kFps30, false));
}

TEST(ParameterStore, PropertiesHaveTheEyeStateMonoByDefault)
{
    auto p = newStore();
    // The built-in "mono" wins over the caller's fallback until the property is set; other names
    // have no such default.
    EXPECT_EQ(p->getProperty(L"processEyeState", L"?"), L"mono");
    EXPECT_EQ(p->getProperty(L"other", L"fb"), L"fb");
    p->setProperty(L"processEyeState", L"right");
    EXPECT_EQ(p->getProperty(L"processEyeState", L"?"), L"right");
}

TEST(RadioGroups, ANamedToggleIsJoinedAnyOtherTextStartsAGroup)
{
    RadioGroups g;
    std::map<std::wstring, std::wstring> toggles;
    auto add = [&](const std::wstring& control, const std::wstring& key, const std::wstring& group) {
        // The control enters the map only after the call, so a toggle never finds itself there.
        // That is why "c" naming itself starts a group and does not join one.
        const std::wstring joined = g.addToggle(control, key, group, toggles);
        toggles[control] = key;
        return joined;
    };
    EXPECT_EQ(add(L"master", L"masterKey", L"settings"), L"master"); // own text: a new group
    EXPECT_EQ(add(L"Page2B", L"info", L"master"), L"master");        // names a toggle: joins it
    EXPECT_EQ(add(L"a", L"a", L""), L"");                            // no group yet...
    EXPECT_EQ(add(L"b", L"b", L"a"), L"a");                          // ...until named: a founds it
    EXPECT_EQ(add(L"c", L"c", L"c"), L"c");                          // itself: a new group
    EXPECT_EQ(add(L"d", L"d", L"nowhere"), L"d");                    // no such toggle: a new group
    EXPECT_EQ(g.memberKeys(L"master"), (std::vector<std::wstring>{L"masterKey", L"info"}));
    // The founder comes first even though it joined the group only when "b" named it.
    EXPECT_EQ(g.memberKeys(L"a"), (std::vector<std::wstring>{L"a", L"b"}));
    EXPECT_EQ(g.otherKeys(L"info"), (std::vector<std::wstring>{L"masterKey"}));
    // Removal goes by control name while the lists hold keys: dropping Page2B takes out its key
    // info.
    g.removeControl(L"Page2B");
    EXPECT_EQ(g.memberKeys(L"master"), (std::vector<std::wstring>{L"masterKey"}));
}

TEST(ParameterStore, ARadioGroupKeepsExactlyOneMemberOn)
{
    auto p = newStore();
    std::map<std::wstring, std::wstring> toggles;
    for (const wchar_t* name : {L"r1", L"r2", L"r3"}) {
        // In the first round r1 names itself and founds the group; r2 and r3 then find it in the
        // map and join.
        p->joinRadioGroup(name, name, L"r1", toggles);
        toggles[name] = name;
    }
    // All start off: the first is turned on.
    p->declareDefault(L"r1", ParameterValue::ofBool(false));
    p->declareDefault(L"r2", ParameterValue::ofBool(false));
    p->declareDefault(L"r3", ParameterValue::ofBool(false));
    // The defaults leave all three members off, so this call has to choose one, and it takes the
    // first that joined.
    p->enforceRadioGroups();
    // The fallbacks here are the opposite of what is expected, so an absent key would fail the
    // check.
    EXPECT_TRUE(p->getBool(L"r1", false));
    EXPECT_FALSE(p->getBool(L"r2", true));
    // Turning one on turns the others off.
    p->setBool(L"r3", true);
    EXPECT_FALSE(p->getBool(L"r1", true));
    EXPECT_TRUE(p->getBool(L"r3", false));
    // Two members on (set behind the host's back): the first of them keeps the group.
    p->setValue(L"r2", ParameterValue::ofBool(true));
    p->enforceRadioGroups();
    // The sum counts the members left on, so the check fails for none as well as for two.
    EXPECT_EQ(p->getBool(L"r1", true) + p->getBool(L"r2", false) + p->getBool(L"r3", false), 1);
}

TEST(ParameterStore, ALatecomerDefaultingOnStartsOffWhenTheGroupHasAMemberOn)
{
    auto p = newStore();
    std::map<std::wstring, std::wstring> toggles;
    p->joinRadioGroup(L"a", L"a", L"a", toggles);
    toggles[L"a"] = L"a";
    p->declareDefault(L"a", ParameterValue::ofBool(true));
    p->joinRadioGroup(L"b", L"b", L"a", toggles);
    // No enforceRadioGroups call follows, so the default itself must be stored as off, since "a"
    // is already on when "b" declares it.
    p->declareDefault(L"b", ParameterValue::ofBool(true));
    EXPECT_TRUE(p->getBool(L"a", false));
    EXPECT_FALSE(p->getBool(L"b", true));
}

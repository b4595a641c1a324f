/*
 * Feeds LXSharedData with fake format objects and event lists and reads the stored values back
 * through its getters. FakeFormatInfo is both source and probe: a test fills its fields, hands it
 * over, and can then inspect the calls it recorded. The event-list test installs a
 * ScopedFakeService first, since the log lines are part of what it checks. The last test uses the
 * module-wide instance instead of a local one and races eight threads to its first use.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "FakeFormatInfo.h"
#include "FakeService.h"
#include "shared/LXSharedData.h"

using allplugins::LXSharedData;
using lxtest::FakeFormatInfo;
using torvane::cPtr;

TEST(SharedData, NewInstanceDefaults)
{
    LXSharedData data;
    EXPECT_EQ(data.getFps(), 25);
    EXPECT_TRUE(data.getClipNames().empty());
    EXPECT_EQ(data.getSourceLength(), 0);
    EXPECT_FALSE(data.isSourceDropFrame());
    // Starting at -1 means a getter that writes nothing cannot pass for one that returns 0.
    int w = -1, h = -1;
    data.getOutputImageSize(w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST(SharedData, OutputInfoBuildsTimeCodesAtTheOutputRate)
{
    cPtr<FakeFormatInfo> info(new FakeFormatInfo());
    info->rate = torvane::kFps30;
    info->sourceTimeCode = {10, 0, 0, 0, true};
    info->destTimeCode = {1, 0, 0, 5, false};
    info->sourceLength = 250;
    info->flag1001 = true;
    info->setSize(720, 486);
    info->aspect[0] = 10;
    info->aspect[1] = 11;

    LXSharedData data;
    data.setOutputInfo(info);
    const std::vector<std::string> expectedOrder = {"getRect",         "getInfoValue",      "getFrameSize",
                                                    "getImageSize",    "getAspect",         "getProgressiveScan",
                                                    "getInfoFlag",     "getFrameRate",      "getSourceTimeCode",
                                                    "getSourceLength", "getSourceFlag1001", "getDestTimeCode"};
    // The whole sequence is compared, so an added, dropped or reordered getter call fails here.
    EXPECT_EQ(info->calls, expectedOrder);

    EXPECT_EQ(data.getFps(), 30);
    // The semicolon before the frames marks drop-frame; the destination below is non-drop and
    // keeps a colon.
    EXPECT_EQ(data.getSourceTimeCode().toString(), L"10:00:00;00");
    EXPECT_EQ(data.getSourceTimeCode().fps(), torvane::kFps30);
    EXPECT_TRUE(data.isSourceDropFrame());
    EXPECT_EQ(data.getDestTimeCode().toString(), L"01:00:00:05");
    EXPECT_FALSE(data.isDestDropFrame());
    EXPECT_EQ(data.getSourceLength(), 250);
    EXPECT_TRUE(data.getSourceFlag1001());
    int a = 0, b = 0;
    data.getOutputAspect(a, b);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 11);
    data.getOutputImageSize(a, b);
    EXPECT_EQ(a, 720);
    EXPECT_EQ(b, 486);
    // Here a still holds 720, so the 0 must really be written.
    data.getInputImageSize(a, b); // the input block is untouched
    EXPECT_EQ(a, 0);
}

TEST(SharedData, InputInfoFillsOnlyTheInputBlock)
{
    cPtr<FakeFormatInfo> info(new FakeFormatInfo());
    info->setSize(320, 240);
    info->progressive = 0;
    LXSharedData data;
    data.setInputInfo(info);
    EXPECT_EQ(info->calls.size(), 7u);
    int w = 0, h = 0;
    data.getInputImageSize(w, h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    EXPECT_EQ(data.getInputProgressiveScan(), 0);
    EXPECT_EQ(data.getFps(), 25);
}

TEST(SharedData, ResetEmptiesClipNamesAndRateOnly)
{
    cPtr<FakeFormatInfo> info(new FakeFormatInfo());
    info->rate = torvane::kFps30;
    info->sourceTimeCode = {1, 2, 3, 4, false};
    LXSharedData data;
    data.setOutputInfo(info);
    data.addClipName(L"clipA");
    data.addClipName(L"clipB");
    EXPECT_EQ(data.getClipNames(), (allplugins::StringList{L"clipA", L"clipB"}));
    // The rate was 30, so its return to 25 is visible, while the source time code must survive.
    data.reset();
    EXPECT_TRUE(data.getClipNames().empty());
    EXPECT_EQ(data.getFps(), 25);
    EXPECT_EQ(data.getSourceTimeCode().toString(), L"01:02:03:04");
}

TEST(SharedData, TimeLineDataLogsEventsAndAppendsOne)
{
    lxtest::ScopedFakeService service;
    LXSharedData data;
    tplugin::tTimeLineEventList events;
    data.setTimeLineData(events);
    auto lines = service->info();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(L"setTimeLineData called"), std::wstring::npos);
    // The length is logged before the extra event is appended, hence 0 although the list ends with
    // one.
    EXPECT_NE(lines[1].find(L"timeLineEventList length 0"), std::wstring::npos);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->getName(), L"LXEVent");
    EXPECT_EQ(events[0]->getStartFrame(), 10);
    EXPECT_EQ(events[0]->getEndFrame(), 50);
    EXPECT_EQ(events[0]->getFadeUp(), 0);
    EXPECT_EQ(events[0]->getFadeDown(), 0);

    // Clearing the log lets the indexes below count from this call alone.
    service->clear();
    tplugin::tTimeLineEventList two;
    two.emplace_back(new tplugin::cTpluginTimeLineEvent(L"in", 1, 20, 2, 3));
    two.emplace_back(new tplugin::cTpluginTimeLineEvent(L"out", 30, 40, 0, 5));
    data.setTimeLineData(two);
    lines = service->info();
    // Two heading lines plus three for each of the two incoming events make eight; the appended
    // event is not logged.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_NE(lines[2].find(L"-----timeLineEvent in----"), std::wstring::npos);
    EXPECT_NE(lines[3].find(L"StartTime 1 Endtime 20"), std::wstring::npos);
    EXPECT_NE(lines[4].find(L"FadeUp 2 FadeDown 3"), std::wstring::npos);
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(two[2]->getName(), L"LXEVent");
}

TEST(ModuleSharedData, CreatedOnceUnderConcurrentFirstUse)
{
    std::vector<LXSharedData*> seen(8, nullptr);
    std::vector<std::thread> threads;
    // Each thread writes only its own slot, so the vector needs no lock, and the joins make the
    // pointers visible here.
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&seen, i] { seen[i] = &allplugins::moduleSharedData(); });
    for (auto& t : threads)
        t.join();
    for (LXSharedData* p : seen)
        EXPECT_EQ(p, seen[0]);
    EXPECT_EQ(allplugins::existingModuleSharedData(), seen[0]);
    EXPECT_EQ(seen[0]->getFps(), 25);
}

/*
 * Sends messages through the logging calls and checks the lines that reach a fake host service on
 * its information, warning and error channels. The fixture gives the module an identity before
 * each test, because the effect name in a line's tag comes from it, and keeps the service in place
 * while the test runs. The last test releases the service and needs only that the calls return.
 */
#include <gtest/gtest.h>

#include "FakeService.h"
#include "logging/LXLog.h"
#include "module/LXModule.h"

using allplugins::logDebug;
using allplugins::logError;
using allplugins::logInfo;
using allplugins::logWarning;

namespace {
class Logging : public testing::Test {
protected:
    void SetUp() override
    {
        // Static storage keeps the identity alive after SetUp returns, while the test body is
        // still logging.
        static const allplugins::LXPluginIdentity identity = {
            .developerName = L"LX_GPU",
            .effectName = L"Scanlines",
            .uiGuid = "{1BA7B9FB-AAEB-4369-8D07-B68208AC5446}",
            .renderGuid = "{8901DD48-91CF-4723-8117-CA93792B7A24}",
            .declarationPath = "projects/lx/gpuscanlines/cgpuscanlines",
            .uiDeclarationLine = 31,
            .renderDeclarationLine = 57,
            .infoForm = allplugins::LXInfoForm::BuildDate,
        };
        allplugins::LXModule::instance().setIdentity(identity);
    }
    lxtest::ScopedFakeService m_Service;
};
} // namespace

TEST_F(Logging, InfoSplitsAtLineEndsTaggingOnlyTheFirstPiece)
{
    // The empty piece between the two line feeds gives no line, so the text yields two lines and
    // not three.
    logInfo(L"a\n\nb");
    auto lines = m_Service->info();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], L"[LX - Scanlines] a");
    EXPECT_EQ(lines[1], L"b");
}

TEST_F(Logging, ErrorsSplitLikeInfoOnTheirOwnChannel)
{
    logError(L"first %d\nsecond %ls", 7, L"x");
    auto lines = m_Service->errors();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], L"[LX - Scanlines] first 7");
    EXPECT_EQ(lines[1], L"second x");
    EXPECT_TRUE(m_Service->info().empty());
}

TEST_F(Logging, WarningIsOneLineWithItsLineFeed)
{
    logWarning(L"one\ntwo");
    auto lines = m_Service->warnings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], L"[LX - Scanlines] one\ntwo");
}

TEST_F(Logging, DebugLinesOnlyWhileTheSwitchIsOn)
{
    logDebug(L"hidden %d", 1);
    EXPECT_TRUE(m_Service->info().empty());
    // The switch is global, so it goes back to false before the checks, where a failed assertion
    // could leave the test early.
    allplugins::debugLogEnabled = true;
    logDebug(L"shown %d\nwhole", 2);
    allplugins::debugLogEnabled = false;
    auto lines = m_Service->info();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], L"[LX-Scanlines] shown 2\nwhole");
}

TEST_F(Logging, LongMessagesAreCutToTheBuffer)
{
    const std::wstring longText(2000, L'x');
    logInfo(L"%ls", longText.c_str());
    auto lines = m_Service->info();
    ASSERT_EQ(lines.size(), 1u);
    // The tagged line fits in 1024 characters with its terminator.
    EXPECT_EQ(lines[0].size(), 1023u);
    // The tag takes 17 characters, which leaves 1023 - 17 = 1006 of the 2000 x's.
    EXPECT_EQ(lines[0].substr(0, 17), L"[LX - Scanlines] ");
    EXPECT_EQ(lines[0].find_first_not_of(L'x', 17), std::wstring::npos);
}

TEST(LoggingWithoutHost, LinesAreDroppedQuietly)
{
    allplugins::releaseHostPluginService();
    logInfo(L"nobody listens");
    logWarning(L"nobody listens");
    SUCCEED();
}

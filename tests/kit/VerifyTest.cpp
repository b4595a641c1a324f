#include <gtest/gtest.h>

#include "torvane/Verify.h"

// Without a host handler in the executable, a failed assertion names the expression,
// file and line on standard error and ends the process with code 1.
TEST(VerifyDeathTest, FailedAssertionExitsWithCodeOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(TFERROXVERIFY(1 + 1 == 3), testing::ExitedWithCode(1),
                "TFERROXVERIFY expression \"1 \\+ 1 == 3\" failed!");
}

TEST(Verify, PassingAssertionDoesNothing)
{
    TFERROXVERIFY(2 + 2 == 4);
    SUCCEED();
}

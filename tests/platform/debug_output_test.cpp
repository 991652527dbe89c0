// The debugger's output reaches stderr only when asked for.
#include "platform/debug_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(DebugOutput, WritesToStderrOnlyWhenTheVariableIsSet)
{
    unsetenv("VELKARI_DEBUG_OUTPUT");
    testing::internal::CaptureStderr();
    OutputDebugString("quiet\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    setenv("VELKARI_DEBUG_OUTPUT", "1", 1);
    testing::internal::CaptureStderr();
    OutputDebugString("System device\n");
    OutputDebugString(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "System device\n");
    unsetenv("VELKARI_DEBUG_OUTPUT");
}

}  // namespace

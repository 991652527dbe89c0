// CTest kills a test that runs past its bound without a word from the test:
// the log then ends wherever the test last printed. A while before the
// bound, the listener made here prints which test runs and the stacks of
// all the program's threads (through gdb, attached for a moment), so that a
// test that hangs, or waits far longer than it should, tells where it stood.
// The test goes on as before.
#pragma once

#include <gtest/gtest.h>

namespace velkari::test {

// Appended to GoogleTest's listeners: a test that has run for the given
// share of the bound (seconds) is reported once. A bound of 0 reports none.
::testing::TestEventListener* makeHangReportListener(int boundSeconds, double share = 0.85);

}  // namespace velkari::test

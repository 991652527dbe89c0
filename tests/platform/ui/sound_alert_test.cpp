#include "platform/prompt.h"
#include "platform/ui/sound_alert.h"

#include <gtest/gtest.h>

// Each alert is counted with its kind, so that a caller's sound is observable.
TEST(MessageBeepTest, CountsEachAlertWithItsKind)
{
    const unsigned before = AfxGetMessageBeepCount();
    for (UINT type : {MB_ICONASTERISK, MB_ICONEXCLAMATION, 0xFFFFFFFFu}) {
        EXPECT_TRUE(MessageBeep(type));
        EXPECT_EQ(AfxGetLastMessageBeepType(), type);
    }
    EXPECT_EQ(AfxGetMessageBeepCount(), before + 3);
}

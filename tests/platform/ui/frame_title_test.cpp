// A frame's title comes from its resource's document string; the program's
// name from the string table.
#include "platform/ui/frame_wnd.h"
#include "platform/ui/resources.h"
#include "platform/ui/win_app.h"

#include "ui_test_support.h"

#include <gtest/gtest.h>

TEST(FrameTitle, TheFirstPartOfTheDocumentStringIsTheTitle)
{
    velkari::test::uiApp();
    CString docString;
    ASSERT_TRUE(AfxLoadString(128, docString));
    const CString expected = docString.Left(docString.Find('\n'));
    ASSERT_FALSE(expected.IsEmpty());

    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(128, WS_OVERLAPPEDWINDOW, nullptr, nullptr));
    EXPECT_EQ(frame->GetTitle(), expected);
    CString shown;
    frame->GetWindowText(shown);
    EXPECT_EQ(shown, expected);
    frame->DestroyWindow();
    velkari::test::pumpEvents();
}

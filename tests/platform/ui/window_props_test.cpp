// Window properties: set, read, replace and remove per window and name.
#include "ui_test_support.h"

#include "platform/ui/window_props.h"
#include "platform/ui/wnd.h"

namespace {

using WindowPropsTest = velkari::test::UiTest;

TEST_F(WindowPropsTest, PropertiesBelongToOneWindowAndName)
{
    CWnd a;
    CWnd b;
    ASSERT_TRUE(a.CreateEx(0, nullptr, "a", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    ASSERT_TRUE(b.CreateEx(0, nullptr, "b", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    int x = 0;
    int y = 0;
    EXPECT_EQ(GetProp(a, "tag"), nullptr);
    EXPECT_TRUE(SetProp(a, "tag", &x));
    EXPECT_EQ(GetProp(a, "tag"), &x);
    EXPECT_EQ(GetProp(b, "tag"), nullptr);
    EXPECT_EQ(GetProp(a, "other"), nullptr);
    EXPECT_TRUE(SetProp(a, "tag", &y));
    EXPECT_EQ(GetProp(a, "tag"), &y);
    EXPECT_EQ(RemoveProp(a, "tag"), &y);
    EXPECT_EQ(RemoveProp(a, "tag"), nullptr);
    EXPECT_FALSE(SetProp(nullptr, "tag", &x));
    EXPECT_FALSE(SetProp(a, nullptr, &x));
}

}  // namespace

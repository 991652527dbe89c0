// The start-up calls of the application object.
#include "platform/ui/app_init.h"
#include "platform/ui/control_registry.h"
#include "platform/ui/message_box_id.h"
#include "platform/ui/resources.h"

#include "ui_test_support.h"

#include <gtest/gtest.h>

TEST(AppInit, TheDesktopServicesAreReadyOnceTheApplicationExists)
{
    velkari::test::uiApp();
    InitCommonControls();
    // The common controls are there for dialog templates to name.
    EXPECT_NE(AfxFindControlClass("msctls_trackbar32"), nullptr);
    EXPECT_NE(AfxFindControlClass("SysListView32"), nullptr);
    EXPECT_TRUE(AfxOleInit());
    AfxEnableControlContainer();
}

TEST(AppInit, AMessageBoxByIdShowsTheStringOfTheTable)
{
    velkari::test::uiApp();
    ScopedPromptResponder responder({IDOK});
    EXPECT_EQ(AfxMessageBox(100u, MB_OK | MB_ICONSTOP), IDOK);
    ASSERT_EQ(responder.prompts().size(), 1u);
    CString expected;
    ASSERT_TRUE(AfxLoadString(100, expected));
    EXPECT_FALSE(expected.IsEmpty());
    EXPECT_EQ(responder.prompts()[0].text, expected);
    EXPECT_EQ(responder.prompts()[0].icon(), static_cast<UINT>(MB_ICONSTOP));
}

TEST(AppInit, TheDocumentStringOfTheMainResource)
{
    velkari::test::uiApp();
    CString s;
    ASSERT_TRUE(AfxLoadString(128, s));
    EXPECT_EQ(s, "Velkari(tm)\n\nVelkari\n\n\nQuovin.Document\nQuovin.Document");
}

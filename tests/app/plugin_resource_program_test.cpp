// A plug-in whose resource export answers sizes and pointers it cannot
// stand by, chosen from the User Plug-Ins menu of the running program: View >
// Custom PlugIn GUI tells the user which plug-in answered what about which
// resource, shows no GUI, and the program goes on. Each answer is first
// chosen in a copy of the test process (where a size taken on trust ended
// the program with SIGSEGV or SIGBUS), then in the test's own.
#include "jack_program_fixture.h"
#include "program_fixture.h"

#include "../audio/hostile_plugin_env.h"
#include "prototype/view/designer_view.h"
#include "resources/dialogs/designer_view_dialog.h"

#include <unistd.h>

#include <iostream>
#include <ostream>
#include <string>

namespace velkari::test {
namespace {

constexpr const char* kPlugIn = "VelkariTestHostileResource";

struct ResourceAnswer {
    const char* name;
    const char* description;   // VELKARI_TEST_RESOURCE
    const char* picture;       // VELKARI_TEST_RESOURCE_PICTURE
    bool bGUIShown;
};

void PrintTo(const ResourceAnswer& a, std::ostream* os)
{
    *os << a.name;
}

std::string pageBytes(int nPages)
{
    return std::to_string(nPages * sysconf(_SC_PAGESIZE));
}

// What the user is told about the answer.
std::string toldText(const ResourceAnswer& a)
{
    const std::string plugIn = "The Plug-In \"VelkariTestHostileResource\" reports a resource ";
    const std::string accepted = " bytes; Velkari accepts resources of up to 33554432 bytes.";
    const std::string unreadable = " bytes that cannot be read; Velkari does without it.";
    const std::string kind = a.bGUIShown ? a.picture : a.description;
    const std::string resource = a.bGUIShown ? "\"velkaritestresourceknob.png\" of " : "\"VKRI.UIDESC\" of ";
    if (kind == "huge")
        return plugIn + resource + "4294967280" + accepted;
    if (kind == "half")
        return plugIn + resource + "2147483648" + accepted;
    if (kind == "over")
        return plugIn + resource + "33554433" + accepted;
    return plugIn + resource + pageBytes(2) + unreadable;
}

class HostileResourceTest : public ProgramTest<>, public ::testing::WithParamInterface<ResourceAnswer> {
protected:
    HostileResourceTest()
        : ProgramTest(RUNTIME_CLASS(CDesignerView), RUNTIME_CLASS(CQuovinDoc), {1560, 800, true}),
          m_Description("VELKARI_TEST_RESOURCE", GetParam().description),
          m_Picture("VELKARI_TEST_RESOURCE_PICTURE", GetParam().picture)
    {
    }
    void SetUp() override
    {
        NoAudioUiTest::SetUp();
        if (HasFatalFailure())
            return;
        // The User Plug-Ins menu lists the folder's plug-ins when the program starts.
        installPlugIn(kPlugIn);
        openProgram();
    }
    // The user chooses the plug-in, then View > Custom PlugIn GUI; true when
    // the program told what it should and shows the GUI as it should. (Run
    // in a copy of the process, it writes what it met otherwise to the error
    // output: nothing else of the copy comes back.)
    bool chooseItsGUI()
    {
        chooseFromMenu(frame, 2, 0);
        pumpEvents();
        if (!doc->m_pCurrentModule || doc->m_pCurrentModule->m_sFilterName != kPlugIn) {
            std::cerr << "the plug-in was not chosen; told: " << ::testing::PrintToString(promptTexts(*prompts))
                      << "\n";
            return false;
        }
        prompts->clear();
        if (!chooseMenuItemByText("&View", "Custom PlugIn GUI")) {
            std::cerr << "the View menu has no Custom PlugIn GUI\n";
            return false;
        }
        pumpEvents();
        const std::vector<std::string> told = promptTexts(*prompts);
        const bool shown = view->isCustomGUIVisible();
        if (told == std::vector<std::string>{toldText(GetParam())} && shown == GetParam().bGUIShown)
            return true;
        std::cerr << "told: " << ::testing::PrintToString(told) << "; GUI shown: " << shown << "\n";
        return false;
    }

    ScopedEnvironmentVariable m_Description;
    ScopedEnvironmentVariable m_Picture;
};

TEST_P(HostileResourceTest, TheUserIsToldAndTheProgramGoesOn)
{
    const ResourceAnswer& a = GetParam();
    ASSERT_TRUE(uiWorkFinishesWithin(std::chrono::seconds(120), [&] { return chooseItsGUI(); }))
        << "the copy of the program did not tell the user or did not live";

    chooseFromMenu(frame, 2, 0);
    pumpEvents();
    ASSERT_NE(doc->m_pCurrentModule, nullptr);
    ASSERT_EQ(doc->m_pCurrentModule->m_sFilterName, kPlugIn);
    prompts->clear();
    ASSERT_TRUE(chooseMenuItemByText("&View", "Custom PlugIn GUI"));
    pumpEvents();
    EXPECT_EQ(promptTexts(*prompts), std::vector<std::string>{toldText(a)});
    EXPECT_EQ(view->isCustomGUIVisible(), a.bGUIShown);
    CString caption;
    view->GetDlgItem(IDC_SHOW_GUI)->GetWindowText(caption);
    EXPECT_EQ(caption, a.bGUIShown ? CDesignerView::kHideGUICaption : CDesignerView::kShowGUICaption);
    EXPECT_FALSE(doc->m_pCurrentModule->isPlugInFaulted()) << "a refused resource does not stop the plug-in";

    // Asked again, it is told again.
    if (a.bGUIShown) {
        ASSERT_TRUE(chooseMenuItemByText("&View", "Custom PlugIn GUI"));
    }
    pumpEvents();
    prompts->clear();
    ASSERT_TRUE(chooseMenuItemByText("&View", "Custom PlugIn GUI"));
    pumpEvents();
    EXPECT_EQ(promptTexts(*prompts), std::vector<std::string>{toldText(a)});
}

INSTANTIATE_TEST_SUITE_P(
    EachCarelessAnswer, HostileResourceTest,
    ::testing::Values(ResourceAnswer{"SizeOf4GBForSixteenBytes", "huge", "", false},
                      ResourceAnswer{"SizeOf2GBForSixteenBytes", "half", "", false},
                      ResourceAnswer{"OneByteMoreThanAccepted", "over", "", false},
                      ResourceAnswer{"UnreadablePage", "unmapped", "", false},
                      ResourceAnswer{"PastTheEndOfAFile", "past-file-end", "", false},
                      ResourceAnswer{"PictureOf4GB", "good", "huge", true},
                      ResourceAnswer{"UnreadablePicture", "good", "unmapped", true}),
    [](const ::testing::TestParamInfo<ResourceAnswer>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velkari::test

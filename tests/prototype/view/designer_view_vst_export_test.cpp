// "Make VST" on the view: nothing but a message without a project, dialog 572 asked for
// the name with the stored plug-in code, Cancel changes nothing, and OK runs
// the export that ends with its message.
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"

#include "platform/ui/dialog.h"
#include "platform/ui/ui_prompts.h"
#include "project/dsp_project.h"
#include "prototype/dialogs/vst_wrap_dialog.h"
#include "resources/dialogs/vst_wrap_dialog.h"
#include "test_environment.h"

#include <fstream>

namespace fs = std::filesystem;

namespace velkari::test {

using MakeVSTTest = DesignerViewTest;

TEST_F(MakeVSTTest, DialogThenExport)
{
    ScopedUiResponder responder;
    {
        // Without a project no dialog shows, and the user is told why.
        CDialog::ScopedModalDriver driver([](CDialog& d) { d.EndDialog(IDCANCEL); });
        // The File menu's command, which stays enabled.
        view->SendMessage(WM_COMMAND, CDesignerView::kCmdMakeVSTProject, 0);
        EXPECT_EQ(driver.dialogsShown(), 0);
        // The user is told why nothing happened.
        const auto boxes = responder.promptsOf(ScopedUiResponder::Kind::MessageBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, CString("Open or Create a new Project first!"));
        responder.clear();
    }

    const fs::path folder = fs::path(testRoot()) / "Projects" / "Echo";
    fs::create_directories(folder);
    for (const char* file : {"plugin.h", "plugin.cpp", "pluginconstants.h", "pluginobjects.cpp", "Velkari.uidesc",
                             "Echo.h", "Echo.cpp"})
        std::ofstream(folder / file) << "// " << file << "\n";
    auto* pProject = new CDSPProject;
    pProject->m_sProjectFolder = folder.string().c_str();
    pProject->m_sProjectName = "Echo";
    pProject->m_sHeaderFile = "Echo.h";
    pProject->m_sSourceFile = "Echo.cpp";
    pProject->m_sVSTPlugInCode = "VKFX";
    view->setProject(pProject);

    // Cancel: nothing is made.
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) { d.EndDialog(IDCANCEL); });
        view->makeVSTProject();
        EXPECT_EQ(driver.dialogsShown(), 1);
    }
    EXPECT_FALSE(fs::exists(folder / "VST Files"));
    EXPECT_TRUE(responder.promptsOf(ScopedUiResponder::Kind::MessageBox).empty());

    // OK with a name and the hidden code field left empty: the stored code
    // is the one the export uses.
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) {
            ASSERT_NE(dynamic_cast<CVSTWrapDialog*>(&d), nullptr);
            d.SetDlgItemText(IDC_VSTWRAP_NAME, "Wide");
            d.SendMessage(WM_COMMAND, IDOK);
        });
        view->makeVSTProject();
    }
    const fs::path exported = folder / "VST Files" / "VST3" / "Wide";
    EXPECT_TRUE(fs::exists(exported / "Wide.vcxproj"));
    EXPECT_TRUE(fs::exists(exported / "mac" / "Wide.xcodeproj" / "project.pbxproj"));
    EXPECT_EQ(pProject->m_sVSTPlugInCode, CString("VKFX"));
    const auto boxes = responder.promptsOf(ScopedUiResponder::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, CString(("Successfully exported VST2/3 Project to the following directory:\n" +
                                      exported.string()).c_str()));
}

}  // namespace velkari::test

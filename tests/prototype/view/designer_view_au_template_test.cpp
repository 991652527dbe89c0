// The AU template generator end to end, with no project open: the menu item
// "&Utilities/&AU Template Generator" (command 32873) opens dialog 567 at the document's AU templates folder; a cancelled
// dialog makes nothing; the user fills the dialog and finds the templates
// under the chosen folder, named and coded as asked,
// with no marker text left; a clash ends with the failure message.
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"

#include "platform/ui/dialog.h"
#include "platform/ui/ui_prompts.h"
#include "prototype/dialogs/au_template_dialog.h"
#include "resources/dialogs/au_template_dialog.h"
#include "test_environment.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace velkari::test {

namespace {

std::string fileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

using MakeAUTemplateTest = DesignerViewTest;

TEST_F(MakeAUTemplateTest, TheUserMakesASynthTemplate)
{
    ASSERT_FALSE(view->hasProject());
    ScopedUiResponder responder;
    const fs::path chosen = fs::path(testRoot()) / "My AU Templates";

    // Cancel: nothing is made, nothing said.
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            auto* dialog = dynamic_cast<CAUTemplateDialog*>(&d);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->m_sTemplatesFolder, doc->m_strAUTemplatesFolder);
            CString shown;
            d.GetDlgItemText(IDC_AUTPL_FOLDER, shown);
            EXPECT_EQ(shown, doc->m_strAUTemplatesFolder);
            d.EndDialog(IDCANCEL);
        });
        frame->SendMessage(WM_COMMAND, CDesignerView::kCmdMakeAUTemplate);
        EXPECT_EQ(driver.dialogsShown(), 1);
    }
    EXPECT_TRUE(responder.promptsOf(ScopedUiResponder::Kind::MessageBox).empty());
    EXPECT_TRUE(doc->m_strAUTemplatesFolder.Right(12) == "AU Templates");

    // The dialog filled as the user does: OS 10.7 (checked from the start),
    // the instrument, the helper revealed and checked, a folder browsed to.
    responder.answerFolder(chosen.string().c_str());
    const auto fill = [](CDialog& d) {
        const auto press = [&d](int id) {
            auto* button = dynamic_cast<CButton*>(d.GetDlgItem(id));
            ASSERT_NE(button, nullptr) << id;
            button->Click();
            pumpEvents();
        };
        press(IDC_AUTPL_BROWSE);
        press(IDC_AUTPL_SYNTH);
        d.SendMessage(WM_RBUTTONDBLCLK, 0, MAKELPARAM(400, 30));
        press(IDC_AUTPL_UI_HELPER);
        d.SetDlgItemText(IDC_AUTPL_GUI_NAME, "PadSynth");
        d.SetDlgItemText(IDC_AUTPL_COMPANY, "Vexdor Audio");
        d.SetDlgItemText(IDC_AUTPL_PLUGIN_CODE, "PADS");
        d.SetDlgItemText(IDC_AUTPL_COMPANY_CODE, "VXDR");
        press(IDOK);
    };
    {
        CDialog::ScopedModalDriver driver(fill);
        ASSERT_TRUE(chooseMenuItemByText("&Utilities", "AU Template Generator"));
        pumpEvents();
        EXPECT_EQ(driver.dialogsShown(), 1);
    }
    auto boxes = responder.promptsOf(ScopedUiResponder::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, CString(("Created AU Template!\n\n" + chosen.string()).c_str()));
    EXPECT_FALSE(fs::exists(chosen / "10.6"));
    {
        const fs::path T = chosen / "10.7" / "PadSynth";
        ASSERT_TRUE(fs::is_directory(T));
        EXPECT_TRUE(fs::exists(T / "PadSynth.xcodeproj/project.pbxproj"));
        EXPECT_FALSE(fs::exists(T / "PadSynth.xcodeproj/projectNOUIC.pbxproj"));
        EXPECT_TRUE(fs::exists(T / "pluginobjects.cpp"));
        const std::string source = fileText(T / "Source/AUSource/PadSynth.cpp");
        EXPECT_NE(source.find("class PadSynth : public MusicDeviceBase"), std::string::npos);
        const std::string resource = fileText(T / "Source/AUSource/PadSynth.r");
        EXPECT_NE(resource.find("kAudioUnitType_MusicDevice"), std::string::npos);
        EXPECT_NE(resource.find("#define COMP_SUBTYPE 'PADS'"), std::string::npos);
        EXPECT_NE(resource.find("#define COMP_MANUF 'VXDR'"), std::string::npos);
        EXPECT_NE(resource.find("#define NAME \"Vexdor Audio: PadSynth\""), std::string::npos);
        for (const auto& entry : fs::recursive_directory_iterator(T))
            if (entry.is_regular_file()) {
                EXPECT_EQ(fileText(entry.path()).find("**--0x"), std::string::npos) << entry.path();
            }
    }
    EXPECT_NE(fileText(chosen / "10.7/PadSynth/Info.plist").find("<string>aumu</string>"), std::string::npos);
    EXPECT_FALSE(fs::exists(fs::path(doc->m_strAUTemplatesFolder.GetString()) / "10.7"))
        << "the document's folder is not used";

    // The same again: the name is taken, the command says it failed.
    responder.answerFolder(chosen.string().c_str());
    {
        CDialog::ScopedModalDriver driver(fill);
        frame->SendMessage(WM_COMMAND, CDesignerView::kCmdMakeAUTemplate);
    }
    boxes = responder.promptsOf(ScopedUiResponder::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].text, "The template: PadSynth already exists. Please delete the folder or choose another name.");
    EXPECT_EQ(boxes[2].text, "Failed to create AU Template.");
}

}  // namespace velkari::test

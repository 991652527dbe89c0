// "Make VST" from end to end on a real project: the button and the File menu
// item run the export, dialog 572 is answered, the export folder holds the
// renamed wrapper tree with the project's two further files (one from a
// sibling folder) in "source" and listed in the three Visual Studio files
// and the Xcode project, the success message names the folder, and a second
// export under the same name is refused and changes nothing.
#include "project_files_fixture.h"

#include "platform/ui/controls/button.h"
#include "prototype/dialogs/vst_wrap_dialog.h"
#include "resources/dialogs/designer_view_dialog.h"
#include "resources/dialogs/vst_wrap_dialog.h"


namespace velkari::test {
namespace {

namespace fs = std::filesystem;

class MakeVSTEndToEndTest : public ProjectFilesTest {
protected:
    fs::path echo() const { return projectFolder("Echo"); }
    fs::path exportRoot() const { return echo() / "VST Files" / "VST3"; }

    // The project Echo, open, with two further files of the user's that its
    // Visual Studio project lists: one beside it, one in a sibling folder.
    CDSPProject* openEchoWithTwoFiles()
    {
        CDSPProject* pProject = openProject("Echo");
        fs::create_directories(m_projects / "Shared");
        writeFile(echo() / "Smoother.h", "// the user's smoother\n#pragma once\n");
        writeFile(m_projects / "Shared" / "Tables.cpp", "// shared tables\n#include \"vstgui/vstgui.h\"\n");
        std::string project = readFile(echo() / "Echo.vcproj");
        const std::string anchor = "RelativePath=\"Echo.cpp\"";
        EXPECT_NE(project.find(anchor), std::string::npos);
        project.replace(project.find(anchor), 0,
                        "RelativePath=\"Smoother.h\"></File>\r\n<File RelativePath=\"..\\Shared\\Tables.cpp\"></File>"
                        "\r\n<File ");
        writeFile(echo() / "Echo.vcproj", project);
        return pProject;
    }

    // Answers dialog 572 with the name (the hidden code field left alone).
    std::unique_ptr<CDialog::ScopedModalDriver> answerExportDialog(const char* name)
    {
        return std::make_unique<CDialog::ScopedModalDriver>([name](CDialog& d) {
            auto& dialog = dynamic_cast<CVSTWrapDialog&>(d);
            EXPECT_EQ(d.GetTemplate()->id, 572u);
            EXPECT_FALSE(d.GetDlgItem(IDC_VSTWRAP_CODE)->IsWindowVisible());
            d.SetDlgItemText(IDC_VSTWRAP_NAME, name);
            dialog.OnOK();
        });
    }

    void pressMakeVST()
    {
        auto* button = dynamic_cast<CButton*>(view->GetDlgItem(IDC_MAKE_VST));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsWindowEnabled());
        button->Click();
        pumpEvents();
    }
};

TEST_F(MakeVSTEndToEndTest, TheButtonExportsTheTreeWithTheProjectsFilesAndASecondRunIsRefused)
{
    CDSPProject* pProject = openEchoWithTwoFiles();
    pProject->m_sVSTPlugInCode = "EcHo";
    ASSERT_TRUE(pProject->saveProjectFile(pProject->m_sProjectFile));
    view->enableProjectButtons();
    const fs::path exported = exportRoot() / "EchoVST";

    ScopedUiResponder responder;
    {
        const auto driver = answerExportDialog("EchoVST");
        pressMakeVST();
        EXPECT_EQ(driver->dialogsShown(), 1);
    }
    const std::vector<CString> boxes = boxTexts(responder);
    ASSERT_EQ(boxes.size(), 1u) << (boxes.empty() ? "" : boxes[0].GetString());
    EXPECT_EQ(boxes[0], CString(("Successfully exported VST2/3 Project to the following directory:\n" +
                                 exported.string()).c_str()));

    // The renamed tree; nothing keeps the template's name.
    for (const char* file : {"EchoVST.sln", "EchoVST_vc10.sln", "EchoVST.vcproj", "EchoVST.vcxproj",
                             "EchoVST.vcxproj.filters", "EchoVST.def", "EchoVST.rc", "mac/EchoVST.xcodeproj/project.pbxproj",
                             "mac/Info.plist", "mac/config/EchoVST.xcconfig", "source/VSTProcessor.cpp",
                             "source/factory.cpp", "source/Echo.h", "source/Echo.cpp", "source/plugin.h",
                             "resources/Velkari.uidesc"})
        EXPECT_TRUE(fs::is_regular_file(exported / file)) << file;
    for (const auto& entry : fs::recursive_directory_iterator(exported))
        EXPECT_EQ(entry.path().filename().string().find("MultiFilter"), std::string::npos) << entry.path();

    // The two further files, copied into "source" (the shared one from its sibling folder)...
    // (rewritten once their VSTGUI includes are made local, in CR LF as every file of the tree)
    EXPECT_EQ(readFile(exported / "source" / "Smoother.h"), "// the user's smoother\r\n#pragma once\r\n");
    EXPECT_TRUE(fileHolds(exported / "source" / "Tables.cpp", "// shared tables"));
    EXPECT_FALSE(fs::exists(exported / "Shared"));
    // ...and listed in the three Visual Studio files and the Xcode project.
    for (const char* file : {"EchoVST.vcproj", "EchoVST.vcxproj", "EchoVST.vcxproj.filters"}) {
        EXPECT_TRUE(fileHolds(exported / file, "source\\Smoother.h")) << file;
        EXPECT_TRUE(fileHolds(exported / file, "source\\Tables.cpp")) << file;
    }
    const fs::path xcode = exported / "mac" / "EchoVST.xcodeproj" / "project.pbxproj";
    EXPECT_TRUE(fileHolds(xcode, "Smoother.h"));
    EXPECT_TRUE(fileHolds(xcode, "Tables.cpp"));
    // The stored plug-in code stays: the dialog's code field was empty.
    EXPECT_EQ(pProject->m_sVSTPlugInCode, CString("EcHo"));
    EXPECT_TRUE(fileHolds(exported / "mac" / "Info.plist", "EcHo"));
    EXPECT_FALSE(fileHolds(exported / "mac" / "Info.plist", "????"));

    // The same name again, from the File menu: refused, and nothing changes.
    const Snapshot before = snapshot(m_projects);
    responder.clear();
    {
        const auto driver = answerExportDialog("EchoVST");
        ASSERT_TRUE(chooseMenuItemByText("&File", "VST Project"));
        pumpEvents();
        EXPECT_EQ(driver->dialogsShown(), 1);
    }
    const std::vector<CString> refused = boxTexts(responder);
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0], CString(("The VST Project Folder: " + exported.string() +
                                   " already exists. Please delete the folder or choose a new name").c_str()));
    EXPECT_EQ(refused[1], CString("Failed to create VST3 Project."));
    EXPECT_EQ(changedFiles(before, snapshot(m_projects)), std::vector<std::string>{});
}

// A crafted IDE project file (one quote before a suffix repeated over a few
// hundred kB) once made the export collect names in time and memory growing
// with the square of its size. It ends within a bounded wait: the quote is
// never closed, so it names no file, and the export carries the files
// listed before it.
TEST_F(MakeVSTEndToEndTest, ACraftedIDEProjectFileEndsTheExportWithinABoundedWait)
{
    struct Case {
        const char* extension;
        const char* suffix;
    };
    for (const Case& c : {Case{".vcxproj", ".cpp"}, Case{".vcxproj", ".h"}, Case{".vcproj", ".h"}}) {
        SCOPED_TRACE(std::string(c.extension) + " " + c.suffix);
        fs::remove_all(m_projects);
        fs::create_directories(m_projects);
        openEchoWithTwoFiles();
        craftIDEProjectFile("Echo", c.extension, c.suffix);
        view->enableProjectButtons();

        const auto makeVST = [&] {
            const auto driver = answerExportDialog("EchoVST");
            pressMakeVST();
            return driver->dialogsShown() == 1;
        };
        ASSERT_TRUE(uiWorkFinishesWithin(std::chrono::seconds(60), makeVST)) << "Make VST did not end within a minute";
        // What the bounded run made goes; the command runs again here.
        fs::remove_all(echo() / "VST Files");
        ScopedUiResponder responder;
        ASSERT_TRUE(makeVST());
        const std::vector<CString> boxes = boxTexts(responder);
        ASSERT_EQ(boxes.size(), 1u);
        const fs::path exported = exportRoot() / "EchoVST";
        EXPECT_EQ(boxes[0], CString(("Successfully exported VST2/3 Project to the following directory:\n" +
                                     exported.string()).c_str()));
        // The user's two files are listed in the ".vcproj" only.
        const bool bListed = std::string(c.extension) == ".vcproj";
        EXPECT_EQ(fs::exists(exported / "source" / "Smoother.h"), bListed);
        EXPECT_EQ(fs::exists(exported / "source" / "Tables.cpp"), bListed);
        EXPECT_FALSE(fs::exists(exported / "source" / c.suffix));
        view->setProject(nullptr);
    }
}

TEST_F(MakeVSTEndToEndTest, TheCommandsAreOfferedAndDoNothingWithoutAProject)
{
    EXPECT_FALSE(view->GetDlgItem(IDC_MAKE_VST)->IsWindowEnabled()) << "no project yet";
    openProject("Echo");
    view->enableProjectButtons();
    EXPECT_TRUE(view->GetDlgItem(IDC_MAKE_VST)->IsWindowEnabled());
    EXPECT_TRUE(view->GetDlgItem(IDC_MAKE_AU)->IsWindowEnabled());

    // Cancelled: nothing is written.
    ScopedUiResponder responder;
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) { d.EndDialog(IDCANCEL); });
        pressMakeVST();
        EXPECT_EQ(driver.dialogsShown(), 1);
    }
    EXPECT_FALSE(fs::exists(echo() / "VST Files"));
    EXPECT_TRUE(responder.prompts().empty());

    // Without a project the menu item opens no dialog, writes nothing and
    // says why.
    view->setProject(nullptr);
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) { d.EndDialog(IDCANCEL); });
        ASSERT_TRUE(chooseMenuItemByText("&File", "VST Project"));
        pumpEvents();
        EXPECT_EQ(driver.dialogsShown(), 0);
    }
    ASSERT_EQ(responder.prompts().size(), 1u);
    EXPECT_EQ(responder.prompts()[0].text, CString("Open or Create a new Project first!"));
}

}  // namespace
}  // namespace velkari::test

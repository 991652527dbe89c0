// "Make AU" on the view, end to end: nothing but a message without a project; a cancelled
// dialog changes nothing; a project with its company, two presets, a slider
// and a radio switch, an extra header in a sibling folder and images in its
// resource script is exported through the menu command with the dialog
// filled: both trees complete, the enumeration and the preset table filled,
// the codes stored and the success message naming the folder.
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"

#include "platform/ui/dialog.h"
#include "platform/ui/ui_prompts.h"
#include "project/dsp_project.h"
#include "project/preset_file.h"
#include "prototype/dialogs/au_wrap_dialog.h"
#include "resources/dialogs/au_wrap_dialog.h"
#include "resources/dialogs/designer_view_dialog.h"
#include "test_environment.h"


#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace fs = std::filesystem;

namespace velkari::test {

namespace {

std::string fileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string out;
    for (char ch : text)
        if (ch != '\r')
            out += ch;
    return out;
}

void addControl(CDSPProject& project, UINT type, const char* variable)
{
    CUICtrl control;
    control.uControlType = type;
    control.uControlId = static_cast<UINT>(project.getControlCount());
    std::snprintf(control.m_cVariableNameText, sizeof control.m_cVariableNameText, "%s", variable);
    project.m_UIControlList.append(control);
}

// The project Echo in the folder, with its company, two presets, a slider
// and a radio switch, an extra header in a sibling folder that its Visual
// Studio 2012 project lists and images in its resource script. Null when
// its presets could not be written.
CDSPProject* makeEcho(const fs::path& folder)
{
    fs::create_directories(folder / "resources");
    fs::create_directories(folder / "Presets");
    fs::create_directories(folder.parent_path() / "Common");
    for (const char* file : {"plugin.h", "plugin.cpp", "pluginconstants.h", "pluginobjects.cpp", "Velkari.uidesc",
                             "Echo.cpp"})
        std::ofstream(folder / file) << "// " << file << "\n";
    std::ofstream(folder / "Echo.h") << "#pragma once\n";
    std::ofstream(folder.parent_path() / "Common" / "util.h") << "#pragma once\n";
    std::ofstream(folder / "Echo.sln") << "Format Version 12.00\n";
    std::ofstream(folder / "Echo.vcxproj") << "<ClInclude Include=\"..\\Common\\util.h\" />\n";
    std::ofstream(folder / "Echo.rc") << "KNOB.PNG PNG \"knob.png\"\nFACE.PNG PNG \"face.png\"\n";
    std::ofstream(folder / "resources" / "knob.png") << "knob";
    std::ofstream(folder / "resources" / "face.png") << "face";
    auto pProject = std::make_unique<CDSPProject>();
    pProject->m_sProjectFolder = folder.string().c_str();
    pProject->m_sProjectName = "Echo";
    pProject->m_sHeaderFile = "Echo.h";
    pProject->m_sSourceFile = "Echo.cpp";
    pProject->m_sCompanyName = "Vexdor Audio";
    addControl(*pProject, FILTER_CONTROL_LED_METER, "m_fMeter");
    addControl(*pProject, FILTER_CONTROL_CONTINUOUSLY_VARIABLE, "m_fGain");
    addControl(*pProject, FILTER_CONTROL_RADIO_SWITCH_VARIABLE, "m_uMode");
    if (!writePresetFile(pProject.get(), "Soft", (folder / "Presets" / "0.spf").string().c_str()) ||
        !writePresetFile(pProject.get(), "Hard", (folder / "Presets" / "1.spf").string().c_str()))
        return nullptr;
    return pProject.release();
}

// The message of an export that made both trees under the root.
CString createdMessage(const fs::path& root)
{
    return CString(("AU Export Project Created in:\n\n" + (root / "10.6" / "EchoAU").string() + "\n" +
                    (root / "10.7" / "EchoAU").string())
                       .c_str());
}

// Runs the File menu's command with the dialog filled; true when the
// dialog was shown once.
bool makeAUFromTheMenu(CDesignerView& view)
{
    CDialog::ScopedModalDriver driver([](CDialog& d) {
        d.SetDlgItemText(IDC_AUWRAP_NAME, "EchoAU");
        d.SetDlgItemText(IDC_AUWRAP_PLUGIN_CODE, "ECHO");
        d.SetDlgItemText(IDC_AUWRAP_COMPANY_CODE, "VXDR");
        d.SendMessage(WM_COMMAND, IDOK);
    });
    view.SendMessage(WM_COMMAND, CDesignerView::kCmdExportAUProject);
    return driver.dialogsShown() == 1;
}

// Make AU from the menu, which must end with its one message that both
// trees were made under the project's "AU Files": that folder.
fs::path makeAUExpectingBothTrees(CDesignerView& view, const fs::path& folder)
{
    ScopedUiResponder responder;
    EXPECT_TRUE(makeAUFromTheMenu(view));
    const fs::path root = folder / "AU Files";
    const auto boxes = responder.promptsOf(ScopedUiResponder::Kind::MessageBox);
    EXPECT_EQ(boxes.size(), 1u);
    if (!boxes.empty()) {
        EXPECT_EQ(boxes[0].text, createdMessage(root));
    }
    return root;
}

}  // namespace

using MakeAUTest = DesignerViewTest;

TEST_F(MakeAUTest, DialogThenBothTrees)
{
    ScopedUiResponder responder;
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) { d.EndDialog(IDCANCEL); });
        // The File menu's command, which stays enabled.
        view->SendMessage(WM_COMMAND, CDesignerView::kCmdExportAUProject, 0);
        EXPECT_EQ(driver.dialogsShown(), 0);
        // The user is told why nothing happened.
        const auto boxes = responder.promptsOf(ScopedUiResponder::Kind::MessageBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, CString("Open or Create a new Project first!"));
        responder.clear();
    }

    const fs::path folder = fs::path(testRoot()) / "Projects" / "Echo";
    CDSPProject* pProject = makeEcho(folder);
    ASSERT_NE(pProject, nullptr);
    view->setProject(pProject);

    // Cancel: nothing is made.
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) {
            auto* dialog = dynamic_cast<CAUWrapDialog*>(&d);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->m_sCompanyName, CString("Vexdor Audio"));
            d.EndDialog(IDCANCEL);
        });
        // "Make AU" pressed, as the user does once a project is open.
        view->enableProjectButtons();
        auto* pButton = dynamic_cast<CButton*>(view->GetDlgItem(IDC_MAKE_AU));
        ASSERT_NE(pButton, nullptr);
        ASSERT_TRUE(pButton->IsWindowEnabled());
        pButton->Click();
        pumpEvents();
        EXPECT_EQ(driver.dialogsShown(), 1);
    }
    EXPECT_FALSE(fs::exists(folder / "AU Files"));
    EXPECT_TRUE(pProject->m_sAUCompanyCode.IsEmpty());
    EXPECT_TRUE(responder.promptsOf(ScopedUiResponder::Kind::MessageBox).empty());

    // The menu command, the dialog filled.
    EXPECT_TRUE(makeAUFromTheMenu(*view));
    const fs::path root = folder / "AU Files";
    const auto boxes = responder.promptsOf(ScopedUiResponder::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, createdMessage(root));
    EXPECT_EQ(pProject->m_sAUCompanyCode, CString("VXDR"));
    EXPECT_EQ(pProject->m_sAUPlugInCode, CString("ECHO"));
    for (const char* version : {"10.6", "10.7"}) {
        SCOPED_TRACE(version);
        const fs::path R = root / version / "EchoAU";
        EXPECT_TRUE(fs::exists(R / "EchoAU.xcodeproj" / "project.pbxproj"));
        EXPECT_TRUE(fs::exists(R / "util.h"));
        const std::string view6 = fileText(R / "Source" / "CocoaUI" /
                                           (std::string(version) == "10.6" ? "TemplateGUI_UIView.m" : "EchoAU_UIView.m"));
        EXPECT_NE(view6.find("\tkm_fGainIndex,\n\tkm_uModeIndex,\n\tkNumberOfParameters\n};"), std::string::npos);
        const std::string filter = fileText(R / "Source" / "AUSource" / "Velkari2AUFilter.cpp");
        EXPECT_NE(filter.find("{ 0, CFSTR(\"Soft\") },\n{ 1, CFSTR(\"Hard\") }\n};"), std::string::npos);
        EXPECT_NE(fileText(R / "Source" / "AUSource" / "Velkari2AUFilter.r").find("'VXDR'"), std::string::npos);
    }
    EXPECT_TRUE(fs::exists(root / "10.7" / "EchoAU" / "resources" / "knob.png"));
    EXPECT_TRUE(fs::exists(root / "10.7" / "EchoAU" / "resources" / "face.png"));
    EXPECT_FALSE(fs::exists(root / "10.6" / "EchoAU" / "resources"));
}

// Headers with dots in their names, one with ".cpp" inside it, and a
// source with ".h" inside it, listed by the Visual Studio project: Make AU
// finds each one whole and puts it, guarded, into both trees.
TEST_F(MakeAUTest, FilesWithDotsInTheirNamesAreFoundAndExported)
{
    const fs::path folder = fs::path(testRoot()) / "Projects" / "Echo";
    CDSPProject* pProject = makeEcho(folder);
    ASSERT_NE(pProject, nullptr);
    view->setProject(pProject);
    const char* const files[] = {"my.helpers.h", "dsp.highpass.h", "v1.hints.h", "Miil.cpper.h", "x.h.cpp"};
    {
        std::ofstream project(folder / "Echo.vcxproj", std::ios::app);
        for (const char* file : files) {
            std::ofstream(folder / file) << "#pragma once\n";
            const bool bSource = std::string(file).ends_with(".cpp");
            project << (bSource ? "<ClCompile Include=\"" : "<ClInclude Include=\"") << file << "\" />\n";
        }
    }

    const fs::path root = makeAUExpectingBothTrees(*view, folder);
    for (const char* version : {"10.6", "10.7"}) {
        const fs::path R = root / version / "EchoAU";
        EXPECT_NE(fileText(R / "my.helpers.h").find("#ifndef __MY_HELPERS_H\n"), std::string::npos) << version;
        EXPECT_NE(fileText(R / "Miil.cpper.h").find("#ifndef __MIIL_CPPER_H\n"), std::string::npos) << version;
        EXPECT_TRUE(fs::exists(R / "dsp.highpass.h")) << version;
        EXPECT_TRUE(fs::exists(R / "v1.hints.h")) << version;
        EXPECT_EQ(fileText(R / "x.h.cpp"), "#pragma once\n") << version << ": a source gets no guard";
        for (const char* cut : {"my.h", "dsp.h", "v1.h", "x.h", "Miil.cpp"})
            EXPECT_FALSE(fs::exists(R / cut)) << version << " " << cut;
    }
}

// A crafted IDE project file (one quote before a suffix repeated over a few
// hundred kB, after the project's own entries) once made the export collect
// names in time and memory growing with the square of its size. It ends
// within a bounded wait: the quote is never closed, so it names no file, and
// the export is made from the entries before it.
TEST_F(MakeAUTest, ACraftedIDEProjectFileEndsTheExportWithinABoundedWait)
{
    for (const char* suffix : {".h", ".cpp"}) {
        SCOPED_TRACE(suffix);
        const fs::path folder = fs::path(testRoot()) / "Projects" / "Echo";
        fs::remove_all(folder);
        CDSPProject* pProject = makeEcho(folder);
        ASSERT_NE(pProject, nullptr);
        view->setProject(pProject);
        std::ofstream project(folder / "Echo.vcxproj", std::ios::app);
        project << "<ClCompile Include=\"Echo.cpp\" />\n\"";
        for (size_t size = 0; size < 300000; size += std::strlen(suffix))
            project << suffix;
        project.close();

        ASSERT_TRUE(uiWorkFinishesWithin(std::chrono::seconds(60), [&] { return makeAUFromTheMenu(*view); }))
            << "Make AU did not end within a minute";
        // What the bounded run made goes; the command runs again here.
        fs::remove_all(folder / "AU Files");
        const fs::path root = makeAUExpectingBothTrees(*view, folder);
        EXPECT_TRUE(fs::exists(root / "10.7" / "EchoAU" / "util.h"));
        EXPECT_FALSE(fs::exists(root / "10.7" / "EchoAU" / suffix));
        view->setProject(nullptr);
    }
}

}  // namespace velkari::test

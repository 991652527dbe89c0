// The VST template generator from end to end with no project open: the
// user chooses "&Utilities/&VST Template Generator", dialog 568 opens on the
// document's two template folders, the user fills it, and finds a VST2 and
// a VST3 template under those folders, named and coded as asked, with no
// marker text left; one message in two parts says where. Cancel makes
// nothing; with a project open the template names the project's company;
// the menu's other item opens the Audio Unit generator's dialog.
#include "project_files_fixture.h"

#include "platform/ui/controls/button.h"
#include "prototype/dialogs/vst_template_dialog.h"
#include "resources/dialogs/vst_template_dialog.h"
#include "platform/ui/window_grab.h"
#include "screenshot_file.h"

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

class VSTTemplateEndToEndTest : public ProjectFilesTest {
protected:
    void SetUp() override
    {
        ProjectFilesTest::SetUp();
        doc->m_strVSTTemplatesFolder = vst2Folder().string().c_str();
        doc->m_strVST3TemplatesFolder = vst3Folder().string().c_str();
    }
    fs::path vst2Folder() const { return m_root / "My VST2 Templates"; }
    fs::path vst3Folder() const { return m_root / "My VST2 Templates" / "VST3"; }

    static std::string textOf(const fs::path& path)
    {
        std::string text = readFile(path);
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        return text;
    }
};

TEST_F(VSTTemplateEndToEndTest, TheUserMakesAnInstrumentsTemplatesFromTheUtilitiesMenu)
{
    ASSERT_EQ(view->getProject(), nullptr) << "no project is open";
    ScopedUiResponder responder;
    {
        CDialog::ScopedModalDriver driver([this](CDialog& d) {
            EXPECT_EQ(d.GetTemplate()->id, 568u);
            CString folder;
            d.GetDlgItemText(IDC_VSTTPL_VST2_FOLDER, folder);
            EXPECT_EQ(folder, CString(vst2Folder().string().c_str()));
            d.GetDlgItemText(IDC_VSTTPL_VST3_FOLDER, folder);
            EXPECT_EQ(folder, CString(vst3Folder().string().c_str()));
            const std::string picture = screenshotFile("vst_template_dialog.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR);
            EXPECT_TRUE(AfxGrabWindowToPng(&d, picture.c_str()));
            // A blank instrument named Pluck, code PLCK.
            dynamic_cast<CButton*>(d.GetDlgItem(IDC_VSTTPL_SYNTH))->Click();
            d.SetDlgItemText(IDC_VSTTPL_NAME, "Pluck");
            d.SetDlgItemText(IDC_VSTTPL_CODE, "plck");
            dynamic_cast<CButton*>(d.GetDlgItem(IDOK))->Click();
        });
        ASSERT_TRUE(chooseMenuItemByText("&Utilities", "&VST Template Generator"));
        pumpEvents();
        EXPECT_EQ(driver.dialogsShown(), 1);
    }
    const fs::path vst2 = vst2Folder() / "Pluck";
    const fs::path vst3 = vst3Folder() / "Pluck";
    EXPECT_EQ(boxTexts(responder),
              std::vector<CString>{CString(("Successfully created VST2 Template in the following directory:\n" +
                                            vst2.string() +
                                            "\n\nSuccessfully created VST3 Project in the following directory:\n" +
                                            vst3.string())
                                               .c_str())});

    // VST2: the blank tree, an instrument, coded PLCK.
    for (const char* file : {"Pluck.h", "Pluck.cpp", "PluckMain.cpp", "Pluck.def", "Pluck.sln", "Pluck.vcproj"})
        EXPECT_TRUE(fs::is_regular_file(vst2 / file)) << file;
    const std::string vst2Source = textOf(vst2 / "Pluck.cpp");
    EXPECT_NE(vst2Source.find("Pluck::Pluck(audioMasterCallback audioMaster)"), std::string::npos);
    EXPECT_NE(vst2Source.find("m_bIsSynth = true;"), std::string::npos);
    EXPECT_NE(vst2Source.find("\"PLCK\""), std::string::npos);

    // VST3: every file named, the instrument's sources, no marker left.
    for (const char* file : {"Pluck.sln", "Pluck_vc10.sln", "Pluck.vcproj", "Pluck.vcxproj", "Pluck.vcxproj.filters",
                             "Pluck.def", "Pluck.rc", "mac/Pluck.xcodeproj/project.pbxproj", "mac/config/Pluck.xcconfig",
                             "mac/Info.plist", "source/VSTProcessor.cpp", "source/VSTController.cpp",
                             "source/factory.cpp"})
        EXPECT_TRUE(fs::is_regular_file(vst3 / file)) << file;
    for (const auto& entry : fs::recursive_directory_iterator(vst3)) {
        EXPECT_EQ(entry.path().filename().string().find("MultiFilter"), std::string::npos) << entry.path();
        if (entry.is_regular_file() && entry.path().extension() != ".png") {
            EXPECT_EQ(readFile(entry.path()).find("// --- VKRI"), std::string::npos) << entry.path();
        }
    }
    const std::string processor = textOf(vst3 / "source" / "VSTProcessor.cpp");
    EXPECT_NE(processor.find("addEventInput(STR16(\"Event Input\"), 16);"), std::string::npos);
    EXPECT_EQ(processor.find("addAudioInput"), std::string::npos) << "an instrument has no input bus";
    EXPECT_EQ(processor.find("m_fGain"), std::string::npos) << "a blank template has no volume";
    EXPECT_NE(textOf(vst3 / "source" / "factory.cpp").find("\"Your Company Name\""), std::string::npos);
    EXPECT_NE(textOf(vst3 / "source" / "factory.cpp").find("kInstrumentSynth"), std::string::npos);
    EXPECT_NE(textOf(vst3 / "mac" / "Info.plist").find("<string>PLCK</string>"), std::string::npos);
    EXPECT_NE(textOf(vst3 / "source" / "VSTController.h")
                  .find("// virtual IPlugView* PLUGIN_API createView(FIDString name);"),
              std::string::npos);
}

TEST_F(VSTTemplateEndToEndTest, CancelMakesNothing)
{
    ScopedUiResponder responder;
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) {
            d.SetDlgItemText(IDC_VSTTPL_NAME, "Pluck");
            d.SetDlgItemText(IDC_VSTTPL_CODE, "PLCK");
            d.EndDialog(IDCANCEL);
        });
        ASSERT_TRUE(chooseMenuItemByText("&Utilities", "&VST Template Generator"));
        pumpEvents();
        EXPECT_EQ(driver.dialogsShown(), 1);
    }
    EXPECT_TRUE(boxTexts(responder).empty());
    EXPECT_FALSE(fs::exists(vst2Folder()));
    EXPECT_FALSE(fs::exists(vst3Folder()));
}

}  // namespace
}  // namespace velkari::test

namespace velkari::test {
namespace {

// With a project open the VST3 template names the project's company.
TEST_F(VSTTemplateEndToEndTest, AnOpenProjectGivesItsCompany)
{
    CDSPProject* pProject = openProject("Echo");
    ASSERT_NE(pProject, nullptr);
    ASSERT_EQ(pProject->m_sCompanyName, CString("Quiet Rooms"));
    ScopedUiResponder responder;
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) {
            dynamic_cast<CButton*>(d.GetDlgItem(IDC_VSTTPL_VOLUME_MUTE))->Click();
            d.SetDlgItemText(IDC_VSTTPL_NAME, "Gate");
            d.SetDlgItemText(IDC_VSTTPL_CODE, "GATE");
            dynamic_cast<CButton*>(d.GetDlgItem(IDOK))->Click();
        });
        ASSERT_TRUE(chooseMenuItemByText("&Utilities", "&VST Template Generator"));
        pumpEvents();
        EXPECT_EQ(driver.dialogsShown(), 1);
    }
    ASSERT_EQ(boxTexts(responder).size(), 1u);
    const fs::path vst3 = vst3Folder() / "Gate";
    const std::string factory = textOf(vst3 / "source" / "factory.cpp");
    EXPECT_NE(factory.find("BEGIN_FACTORY_DEF(\"Quiet Rooms\""), std::string::npos);
    EXPECT_NE(factory.find("kFx"), std::string::npos);
    EXPECT_NE(textOf(vst3 / "mac" / "Info.plist").find("<string>Quiet Rooms</string>"), std::string::npos);
    // A volume/mute effect: the gain, no pass-through, no MIDI.
    const std::string processor = textOf(vst3 / "source" / "VSTProcessor.cpp");
    EXPECT_NE(processor.find("m_fGain * (data.inputs[0].channelBuffers32[0])[sample]"), std::string::npos);
    EXPECT_EQ(processor.find("// pass through"), std::string::npos);
    EXPECT_EQ(processor.find("addEventInput"), std::string::npos);
    EXPECT_NE(textOf(vst2Folder() / "Gate" / "Gate.cpp").find("kVolume"), std::string::npos);
}

// The Utilities menu offers both template generators; each item opens its
// generator's dialog (here cancelled).
TEST_F(VSTTemplateEndToEndTest, TheUtilitiesMenuOpensBothGenerators)
{
    const struct {
        const char* item;
        UINT dialog;
    } items[] = {{"&VST Template Generator", 568u}, {"&AU Template Generator", 567u}};
    for (const auto& item : items) {
        SCOPED_TRACE(item.item);
        ScopedUiResponder responder;
        UINT shownId = 0;
        CDialog::ScopedModalDriver driver([&shownId](CDialog& d) {
            shownId = d.GetTemplate()->id;
            d.EndDialog(IDCANCEL);
        });
        ASSERT_TRUE(chooseMenuItemByText("&Utilities", item.item));
        pumpEvents();
        EXPECT_EQ(driver.dialogsShown(), 1);
        EXPECT_EQ(shownId, item.dialog);
        EXPECT_TRUE(boxTexts(responder).empty());
    }
}

}  // namespace
}  // namespace velkari::test

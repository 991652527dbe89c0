// The preset commands of the prototype view on a real main window
// (offscreen): the tool bar's preset list built from the project's preset
// folder, Save Preset and Delete Preset chosen from the menus, the 64-preset
// limit, one rule for preset names, the plug-in source that compiles the
// presets in after every save and delete, a chosen preset applied to the
// plug-in and the rack, and the plug-in's built-in presets when no project
// is open.
#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "audio/host/user_dsp_filter.h"
#include "platform/prompt.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/tool_bar.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"
#include "project/dsp_filter_control.h"
#include "project/dsp_project.h"
#include "project/preset_file.h"
#include "prototype/view/designer_view.h"
#include "resources/dialogs/preset_dialog.h"
#include "test_environment.h"
#include "../../app/program_fixture.h"
#include "../../project/preset_test_plugin.h"
#include "codegen_test_support.h"

#include "../../platform/ui/ui_test_support.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace velkari::test {

// The view with the IDE stood in for (it runs; nothing is waited for); it
// counts the rewrites of the plug-in source.
class CPresetsView : public CDesignerView {
    DECLARE_DYNCREATE(CPresetsView)
public:
    int m_nSourceRewrites = 0;
    bool isIDEWindowOpen(const CString&) override { return true; }
    void resetCompiler() override {}
    bool isCompilerLaunched() override { return true; }
    bool launchCompiler() override { return true; }
    bool saveAll(const CString&, CString&) override { return true; }
    void sourcesRewritten(const CString&) override { ++m_nSourceRewrites; }
};
IMPLEMENT_DYNCREATE(CPresetsView, CDesignerView)

namespace {

namespace fs = std::filesystem;
using preset_test::CPresetTestPlugIn;

constexpr UINT kSavePreset = 164;
constexpr UINT kDeletePreset = 32818;

std::string firstLine(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

void writeNamedPreset(const fs::path& file, const std::string& name, const std::string& steps = "0")
{
    std::ofstream out(file, std::ios::binary);
    out << name << "\n5\n3:" << steps << "\n7:0.250000\n9:0.000000\n12:1\n20:0\n-1\n-1\n0\n0:0\n1:0\n2:0\n";
}

class DesignerViewPresetsTest : public ProgramTest<CPresetsView> {
protected:
    DesignerViewPresetsTest() : ProgramTest(RUNTIME_CLASS(CPresetsView)) {}
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        plugIn = new CPresetTestPlugIn;
        module = std::make_unique<CUserDSPFilter>();
        module->setPlugIn(plugIn);
        module->createControls();
        doc->m_pCurrentModule = module.get();
        view->attachModule(module.get());
        pumpEvents();
        // The plug-in's state once it runs.
        plugIn->m_nSteps = 9;
        plugIn->m_fCutoff = 0.75f;
        prompts->clear();
    }
    void TearDown() override
    {
        if (view && view->getModule() == module.get())
            view->forgetModule();
        if (doc)
            doc->m_pCurrentModule = nullptr;
        closeProgram();
        if (module && module->getPlugIn())
            module->deletePlugIn();
        module.reset();
        NoAudioUiTest::TearDown();
    }

    // A project in the test's folder, with its plug-in source; its presets
    // go to "Echo/Presets".
    void openProject()
    {
        auto* project = new CDSPProject;
        codegen_test::makePlugInFolder(*project, fs::path(testRoot()) / "work" / "Echo", "Echo");
        view->setProject(project);
    }
    std::string sourceText() const
    {
        return codegen_test::readBytes(fs::path(view->getProject()->m_sProjectFolder.GetString()) / "Echo.cpp");
    }
    fs::path presetFolder() const { return fs::path(view->getProject()->m_sProjectFolder.GetString()) / "Presets"; }

    CComboBox& list() { return frame->getPresetCombo(); }
    std::vector<std::string> entries()
    {
        std::vector<std::string> out;
        for (int i = 0; i < list().GetCount(); ++i) {
            CString text;
            list().GetLBText(i, text);
            out.push_back(text.str());
        }
        return out;
    }
    std::string selected()
    {
        CString text;
        if (list().GetCurSel() >= 0)
            list().GetLBText(list().GetCurSel(), text);
        return text.str();
    }
    // The user picks an entry of the tool bar's list.
    void pick(int index)
    {
        auto* box = qobject_cast<QComboBox*>(list().widget());
        ASSERT_NE(box, nullptr);
        box->setCurrentIndex(index);
        emit box->activated(index);
        pumpEvents();
    }
    // The user chooses a menu item: the command arrives posted, as from a menu.
    void chooseMenuItem(int popupIndex, UINT id)
    {
        CMenu* popup = frame->GetMenu()->GetSubMenu(popupIndex);
        ASSERT_NE(popup, nullptr);
        frame->UpdateMenuItems(popup);
        ASSERT_FALSE(popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) << "item " << id << " is disabled";
        QAction* action = nullptr;
        CString wanted;
        popup->GetMenuString(id, wanted, MF_BYCOMMAND);
        for (QAction* a : popup->qmenu()->actions())
            if (a->text().toStdString() == wanted.str())
                action = a;
        ASSERT_NE(action, nullptr) << "item " << id;
        action->trigger();
        pumpEvents();
    }
    std::vector<std::string> promptTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& r : prompts->prompts())
            texts.push_back(r.text.str());
        return texts;
    }

    CPresetTestPlugIn* plugIn = nullptr;
    std::unique_ptr<CUserDSPFilter> module;
};

CString editText(CDialog& d)
{
    CString text;
    d.GetDlgItemText(IDC_PRESET_NAME, text);
    return text;
}

void answer(CDialog& d, const char* name, int button)
{
    d.SetDlgItemText(IDC_PRESET_NAME, name);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(d.GetDlgItem(button)->m_hWnd));
}

TEST_F(DesignerViewPresetsTest, TheListIsTheFactoryPresetAndTheNamedFilesOfTheProject)
{
    openProject();
    fs::create_directories(presetFolder());
    writeNamedPreset(presetFolder() / "2.spf", "Bright");
    writeNamedPreset(presetFolder() / "1.spf", "  Warm  ");
    writeNamedPreset(presetFolder() / "10.spf", "");  // no name: not listed
    writeNamedPreset(presetFolder() / "notes.txt", "Notes");
    writeNamedPreset(presetFolder() / "0.spf", "Old factory");
    view->initPlugInPresets(plugIn);
    EXPECT_EQ(entries(), (std::vector<std::string>{"Factory Preset", "Warm", "Bright"}));
    EXPECT_EQ(selected(), "Factory Preset");
    EXPECT_TRUE(plugIn->m_changes.empty()) << "building the list applies nothing";
    // "0.spf" holds the plug-in's state when the list was built.
    EXPECT_EQ(firstLine(presetFolder() / "0.spf"), "Factory Preset");
    EXPECT_EQ(readPresetControlValue(3, (presetFolder() / "0.spf").string().c_str()), 9.0);
    EXPECT_EQ(view->findPresetFileByName(presetFolder().string().c_str(), "Bright"), "2.spf");
    EXPECT_EQ(view->findPresetFileByName(presetFolder().string().c_str(), "Factory Preset"), "0.spf");
    EXPECT_EQ(view->findPresetFileByName(presetFolder().string().c_str(), "bright"), "") << "names match exactly";
    EXPECT_EQ(view->readPresetNameOfFile(presetFolder().string().c_str(), "9.spf"), "");
}

TEST_F(DesignerViewPresetsTest, SavePresetFromTheMenuWritesTheFirstFreeFile)
{
    openProject();
    fs::create_directories(presetFolder());
    for (const char* file : {"1.spf", "2.spf", "4.spf"})
        writeNamedPreset(presetFolder() / file, std::string("P") + file);
    view->initPlugInPresets(plugIn);
    EXPECT_EQ(view->findFreePresetFileName(presetFolder().string().c_str()), "3.spf");
    plugIn->m_nSteps = -6;

    bool opened = false;
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            opened = true;
            CString caption;
            d.GetWindowText(caption);
            EXPECT_EQ(caption, "Save Preset");
            EXPECT_EQ(d.GetTemplate()->id, 193u);
            EXPECT_EQ(editText(d), "") << "the Factory Preset is selected: the box opens empty";
            answer(d, "Deep Bass", IDOK);
        });
        chooseMenuItem(4, kSavePreset);  // PlugIn menu
    }
    EXPECT_TRUE(opened);
    EXPECT_EQ(firstLine(presetFolder() / "3.spf"), "Deep Bass");
    EXPECT_EQ(readPresetControlValue(3, (presetFolder() / "3.spf").string().c_str()), -6.0);
    EXPECT_EQ(entries().back(), "Deep Bass");
    EXPECT_EQ(selected(), "Deep Bass");
    EXPECT_TRUE(prompts->prompts().empty());
    EXPECT_EQ(plugIn->m_nSteps, -6) << "saving applies nothing";
}

TEST_F(DesignerViewPresetsTest, SavingUnderAListedNameWritesOverItsFile)
{
    openProject();
    fs::create_directories(presetFolder());
    writeNamedPreset(presetFolder() / "1.spf", "Warm");
    writeNamedPreset(presetFolder() / "2.spf", "Warmer");
    view->initPlugInPresets(plugIn);
    pick(2);  // "Warmer", applied
    ASSERT_EQ(selected(), "Warmer");
    plugIn->m_nSteps = 42;
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            EXPECT_EQ(editText(d), "Warmer") << "the box opens with the selected name";
            answer(d, "Warm", IDOK);
        });
        chooseMenuItem(3, kSavePreset);  // Audio/MIDI menu
        EXPECT_EQ(driver.dialogsShown(), 1);
    }
    EXPECT_EQ(entries(), (std::vector<std::string>{"Factory Preset", "Warm", "Warmer"})) << "the list is unchanged";
    EXPECT_EQ(selected(), "Warm") << "the saved name itself, not the first entry it begins";
    EXPECT_EQ(readPresetControlValue(3, (presetFolder() / "1.spf").string().c_str()), 42.0);
    EXPECT_FALSE(fs::exists(presetFolder() / "3.spf"));

    // A name that differs only in case is a preset of its own.
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) { answer(d, "WARM", IDOK); });
        view->savePreset();
    }
    EXPECT_EQ(firstLine(presetFolder() / "3.spf"), "WARM");
    EXPECT_EQ(entries().size(), 4u);
    EXPECT_EQ(readPresetControlValue(3, (presetFolder() / "1.spf").string().c_str()), 42.0);
}

TEST_F(DesignerViewPresetsTest, AnEmptyNameAsksAgainAndCancelWritesNothing)
{
    openProject();
    view->initPlugInPresets(plugIn);
    int shown = 0;
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) { answer(d, "", ++shown == 1 ? IDOK : IDCANCEL); });
        view->SendMessage(WM_COMMAND, MAKEWPARAM(1367, BN_CLICKED), 0);  // the view's own button command
        EXPECT_EQ(driver.dialogsShown(), 2);
    }
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{"Preset name can not be empty!"}));
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(presetFolder()))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"0.spf"});
    EXPECT_EQ(entries(), std::vector<std::string>{"Factory Preset"});
}

TEST_F(DesignerViewPresetsTest, SixtyFourPresetsAreTheLimit)
{
    openProject();
    fs::create_directories(presetFolder());
    for (int n = 1; n <= 63; ++n)
        writeNamedPreset(presetFolder() / (std::to_string(n) + ".spf"), "P" + std::to_string(n));
    view->initPlugInPresets(plugIn);
    EXPECT_EQ(view->findFreePresetFileName(presetFolder().string().c_str()), "fail");
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) { answer(d, "One too many", IDOK); });
        chooseMenuItem(4, kSavePreset);
        EXPECT_EQ(driver.dialogsShown(), 0) << "the dialog does not open";
    }
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{
                                 "Maximum number of 64 presets has been reached; delete some of your presets first."}));
    EXPECT_EQ(entries().size(), 64u);
    EXPECT_EQ(std::distance(fs::directory_iterator(presetFolder()), fs::directory_iterator()), 64);
}

TEST_F(DesignerViewPresetsTest, DeletePresetRemovesItsFileAndAppliesTheEntryBefore)
{
    openProject();
    fs::create_directories(presetFolder());
    writeNamedPreset(presetFolder() / "1.spf", "Warm", "5");
    writeNamedPreset(presetFolder() / "2.spf", "Bright", "6");
    view->initPlugInPresets(plugIn);  // the factory state: steps 9
    pick(1);
    EXPECT_EQ(plugIn->m_nSteps, 5);

    chooseMenuItem(3, kDeletePreset);
    EXPECT_FALSE(fs::exists(presetFolder() / "1.spf"));
    EXPECT_TRUE(fs::exists(presetFolder() / "2.spf"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"Factory Preset", "Bright"}));
    EXPECT_EQ(selected(), "Factory Preset");
    EXPECT_EQ(plugIn->m_nSteps, 9) << "the Factory Preset is applied";

    chooseMenuItem(4, kDeletePreset);
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{"You can not delete the Factory Preset!"}));
    EXPECT_TRUE(fs::exists(presetFolder() / "0.spf"));
    EXPECT_EQ(entries().size(), 2u);
}

// Preset files whose names are a megabyte long (written elsewhere): the
// list shows each name cut short, at a character's start, and the whole
// name still picks and deletes its own preset, also where two names begin
// alike; the files keep their names whole.
TEST_F(DesignerViewPresetsTest, AVeryLongNameIsShownCutShortAndStillNamesItsPreset)
{
    // Without a project: the plug-in's own names.
    static char kPlain[] = "Plain";
    std::string builtIn = std::string(1 << 20, 'b') + " built in";
    plugIn->m_PresetNames[0] = kPlain;
    plugIn->m_PresetNames[1] = builtIn.data();
    plugIn->m_UIControlList.getAt(0)->dPresetData[1] = 4.0;  // steps, slot 1
    view->initPlugInPresets(plugIn);
    EXPECT_TRUE(entries() == (std::vector<std::string>{"Plain", std::string(128, 'b') + "..."}));
    pick(1);
    EXPECT_EQ(plugIn->m_nSteps, 4);
    plugIn->m_PresetNames[0] = nullptr;
    plugIn->m_PresetNames[1] = nullptr;

    openProject();
    fs::create_directories(presetFolder());
    const std::string start = std::string(127, 'a') + "\xC3\xA9";  // the cut falls inside the "é"
    const std::string warm = start + std::string(1 << 20, 'x') + " warm";
    const std::string bright = start + std::string(1 << 20, 'x') + " bright";
    writeNamedPreset(presetFolder() / "1.spf", warm, "5");
    writeNamedPreset(presetFolder() / "2.spf", bright, "6");
    view->initPlugInPresets(plugIn);

    const std::string shown = std::string(127, 'a') + "...";
    const std::vector<std::string> listed = entries();
    std::string lengths;
    for (const std::string& entry : listed)
        lengths += std::to_string(entry.size()) + " ";
    EXPECT_TRUE(listed == (std::vector<std::string>{"Factory Preset", shown, shown})) << "entry lengths " << lengths;

    pick(1);
    EXPECT_EQ(plugIn->m_nSteps, 5);
    pick(2);
    EXPECT_EQ(plugIn->m_nSteps, 6);
    pick(1);
    chooseMenuItem(3, kDeletePreset);
    EXPECT_FALSE(fs::exists(presetFolder() / "1.spf"));
    ASSERT_TRUE(fs::exists(presetFolder() / "2.spf"));
    EXPECT_TRUE(firstLine(presetFolder() / "2.spf") == bright) << "the file keeps its name whole";
    EXPECT_TRUE(entries() == (std::vector<std::string>{"Factory Preset", shown}));
    pick(1);
    EXPECT_EQ(plugIn->m_nSteps, 6);
}

TEST_F(DesignerViewPresetsTest, APickedPresetReachesThePlugInAndTheRack)
{
    openProject();
    fs::create_directories(presetFolder());
    writeNamedPreset(presetFolder() / "1.spf", "Warm", "7");
    view->initPlugInPresets(plugIn);
    plugIn->m_changes.clear();
    pick(1);
    EXPECT_EQ(plugIn->m_nSteps, 7);
    EXPECT_EQ(plugIn->m_fCutoff, 0.25f);
    EXPECT_EQ(plugIn->m_uMode, 1u);
    ASSERT_GE(plugIn->m_changes.size(), 4u);
    EXPECT_EQ(std::vector<int>(plugIn->m_changes.begin(), plugIn->m_changes.begin() + 5),
              (std::vector<int>{3, 7, 9, 12, 20}));
    // The module's control of id 3 shows the plug-in's value.
    CDSPFilterControl* pControl = module->getControlByID(3);
    ASSERT_NE(pControl, nullptr);
    EXPECT_EQ(pControl->m_sValueText, "7");
    CString box;
    view->GetDlgItemText(view->slotEditId(3), box);
    EXPECT_EQ(box, "7") << "the rack slot of control 3";
}

TEST_F(DesignerViewPresetsTest, TheCommandsAreEnabledWithAProjectAndAModule)
{
    CToolBarCtrl& bar = frame->getToolBar().GetToolBarCtrl();
    CMenu* plugInMenu = frame->GetMenu()->GetSubMenu(4);
    const auto enabled = [&](UINT id) {
        frame->UpdateMenuItems(plugInMenu);
        frame->OnIdleUpdateCmdUI();
        const bool inMenu = !(plugInMenu->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED);
        EXPECT_EQ(inMenu, bar.IsButtonEnabled(static_cast<int>(id)) != FALSE) << id;
        return inMenu;
    };
    EXPECT_FALSE(enabled(kSavePreset)) << "no project";
    EXPECT_FALSE(enabled(kDeletePreset));
    openProject();
    EXPECT_TRUE(enabled(kSavePreset));
    EXPECT_TRUE(enabled(kDeletePreset));
    doc->m_pCurrentModule = nullptr;
    EXPECT_FALSE(enabled(kSavePreset)) << "no module";
    EXPECT_FALSE(enabled(kDeletePreset));
    doc->m_pCurrentModule = module.get();
    view->releaseProject();
    EXPECT_EQ(view->getProject(), nullptr);
    EXPECT_FALSE(enabled(kSavePreset));
}

TEST_F(DesignerViewPresetsTest, WithoutAProjectTheListHoldsThePlugInsBuiltInPresets)
{
    static char kWarm[] = "Warm";
    static char kBright[] = "Bright";
    plugIn->m_PresetNames[0] = kWarm;
    plugIn->m_PresetNames[2] = kBright;
    plugIn->m_UIControlList.getAt(0)->dPresetData[0] = 11.9;   // steps, slot 0
    plugIn->m_UIControlList.getAt(0)->dPresetData[2] = -3.5;   // steps, slot 2
    plugIn->m_UIControlList.getAt(3)->dPresetData[2] = 2.0;    // mode, slot 2
    plugIn->m_PresetJSPrograms[2] = new float[112];
    for (int k = 0; k < 112; ++k)
        plugIn->m_PresetJSPrograms[2][k] = static_cast<float>(k);
    view->initPlugInPresets(plugIn);
    EXPECT_EQ(entries(), (std::vector<std::string>{"Warm", "Bright"}));
    EXPECT_EQ(selected(), "Warm");

    pick(1);
    EXPECT_EQ(plugIn->m_nSteps, -3);
    EXPECT_EQ(plugIn->m_uMode, 2u);
    EXPECT_EQ(plugIn->m_pVectorJSProgram[111], 111.0f);
    view->applyPresetByName("Nobody's");
    EXPECT_EQ(plugIn->m_nSteps, 11) << "a name no slot holds applies slot 0";

    // Save and Delete do nothing without a project.
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) { answer(d, "x", IDOK); });
        view->savePreset();
        view->deletePreset();
        EXPECT_EQ(driver.dialogsShown(), 0);
    }
    EXPECT_TRUE(prompts->prompts().empty());
    EXPECT_EQ(entries().size(), 2u);
}

TEST_F(DesignerViewPresetsTest, AShownJoystickProgramIsStoredBeforeASaveAndShowsAPickedPresetsProgram)
{
    openProject();
    fs::create_directories(presetFolder());
    view->initPlugInPresets(plugIn);
    view->showJoystickProgramDialog();
    CVectorJSProgramDlg& dlg = view->getJSProgramDialog();
    ASSERT_TRUE(dlg.IsWindowVisible());
    ASSERT_EQ(dlg.m_pPlugIn, plugIn);
    // An edit not yet stored with OK.
    dlg.m_Grid.setCellText(5, 5, "450");
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) { answer(d, "Glide", IDOK); });
        chooseMenuItem(4, kSavePreset);
    }
    EXPECT_EQ(plugIn->m_pVectorJSProgram[4 * 16 + 5], 450.0f) << "stored through OK before the save";
    EXPECT_TRUE(dlg.IsWindowVisible()) << "opened again after the save";
    EXPECT_EQ(dlg.m_Grid.getCellText(5, 5), CString("450"));
    ASSERT_EQ(entries().back(), "Glide");

    // The program changes; the shown dialog follows a picked preset.
    plugIn->m_pVectorJSProgram[4 * 16 + 5] = 0.0f;
    dlg.OnCancel();
    view->showJoystickProgramDialog();
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.m_Grid.getCellText(5, 5), CString("0"));
    pick(static_cast<int>(entries().size()) - 1);
    EXPECT_EQ(plugIn->m_pVectorJSProgram[4 * 16 + 5], 450.0f);
    EXPECT_TRUE(dlg.IsWindowVisible()) << "closed through Cancel and opened again";
    EXPECT_EQ(dlg.m_Grid.getCellText(5, 5), CString("450"));
}

TEST_F(DesignerViewPresetsTest, OneNameRuleForSavingReadingAndComparingAndBlankNamesAreRefused)
{
    openProject();
    fs::create_directories(presetFolder());
    view->initPlugInPresets(plugIn);
    const CString folder = presetFolder().string().c_str();

    // Saved twice with a trailing blank: one preset, one file, one entry.
    for (const char* typed : {"Glide ", "Glide ", "  Glide"}) {
        CDialog::ScopedModalDriver driver([&](CDialog& d) { answer(d, typed, IDOK); });
        view->savePreset();
    }
    EXPECT_EQ(entries(), (std::vector<std::string>{"Factory Preset", "Glide"}));
    EXPECT_EQ(selected(), "Glide");
    EXPECT_EQ(firstLine(presetFolder() / "1.spf"), "Glide");
    EXPECT_FALSE(fs::exists(presetFolder() / "2.spf"));
    struct Lookup {
        const char* name;
        const char* file;
    };
    for (const Lookup& l : {Lookup{"Glide", "1.spf"}, Lookup{" Glide\t", "1.spf"}, Lookup{"glide", ""},
                            Lookup{"   ", ""}, Lookup{"", ""}})
        EXPECT_EQ(view->findPresetFileByName(folder, l.name), l.file) << "\"" << l.name << "\"";

    // Blanks alone are no name: refused, asked again, nothing written.
    int shown = 0;
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) { answer(d, "   ", ++shown == 1 ? IDOK : IDCANCEL); });
        view->savePreset();
        EXPECT_EQ(driver.dialogsShown(), 2);
    }
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{"Preset name can not be empty!"}));
    EXPECT_FALSE(fs::exists(presetFolder() / "2.spf"));
    EXPECT_EQ(entries().size(), 2u);

    // A file written elsewhere with blanks about its name is the same preset.
    writeNamedPreset(presetFolder() / "5.spf", "  Pad  ");
    EXPECT_EQ(view->readPresetNameOfFile(folder, "5.spf"), "Pad");
    EXPECT_EQ(view->findPresetFileByName(folder, "Pad"), "5.spf");
    EXPECT_EQ(readPresetName((presetFolder() / "5.spf").string().c_str()), std::optional<CString>("Pad"));
}

TEST_F(DesignerViewPresetsTest, TheNameBoxOpensWithTheCurrentNameSelectedSoTypingReplacesIt)
{
    openProject();
    fs::create_directories(presetFolder());
    writeNamedPreset(presetFolder() / "1.spf", "P1");
    view->initPlugInPresets(plugIn);
    pick(1);
    ASSERT_EQ(selected(), "P1");
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            EXPECT_EQ(editText(d), "P1");
            QTest::keyClicks(d.GetDlgItem(IDC_PRESET_NAME)->widget(), "P2");
            pumpEvents();
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                          reinterpret_cast<LPARAM>(d.GetDlgItem(IDOK)->m_hWnd));
        });
        chooseMenuItem(4, kSavePreset);
    }
    EXPECT_EQ(entries(), (std::vector<std::string>{"Factory Preset", "P1", "P2"}));
    EXPECT_EQ(firstLine(presetFolder() / "2.spf"), "P2");
}

TEST_F(DesignerViewPresetsTest, SaveAndDeleteCompileThePresetsIntoThePlugInSource)
{
    openProject();
    fs::create_directories(presetFolder());
    view->initPlugInPresets(plugIn);
    ASSERT_EQ(view->m_nSourceRewrites, 0);
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) { answer(d, "Bright", IDOK); });
        chooseMenuItem(4, kSavePreset);
    }
    EXPECT_EQ(view->m_nSourceRewrites, 1);
    EXPECT_NE(sourceText().find("m_PresetNames[1] = \"Bright\";"), std::string::npos);
    EXPECT_NE(sourceText().find("m_PresetNames[0] = \"Factory Preset\";"), std::string::npos);

    // Cancelled, the source is brought in line all the same.
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) { answer(d, "Never", IDCANCEL); });
        chooseMenuItem(4, kSavePreset);
    }
    EXPECT_EQ(view->m_nSourceRewrites, 2);

    pick(1);
    ASSERT_EQ(selected(), "Bright");
    chooseMenuItem(4, kDeletePreset);
    EXPECT_EQ(view->m_nSourceRewrites, 3);
    EXPECT_EQ(sourceText().find("\"Bright\""), std::string::npos) << "the deleted preset left the source";
    EXPECT_TRUE(promptTexts().empty());
}

}  // namespace
}  // namespace velkari::test

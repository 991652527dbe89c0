// The preferences dialog and command: what the controls show, what "Save"
// reads back (the compiler combo box decides, Code::Blocks kept), browsing
// for folders and the default audio file, the settings file written after
// every run, the project update after a change of compiler, and a picture.
#include "app/preferences_dlg.h"
#include "app/utilities.h"
#include "app/quovin_doc.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/window_grab.h"
#include "resources/dialogs/preferences_dialog.h"

#include "../audio/engine/engine_test_support.h"
#include "main_frame_fixture.h"
#include "program_fixture.h"
#include "quovin_doc_fixture.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

using Kind = ScopedUiResponder::Kind;

CString itemText(CDialog& d, int id)
{
    CString s;
    d.GetDlgItemText(id, s);
    return s;
}

bool isChecked(CDialog& d, int id) { return d.IsDlgButtonChecked(id) == BST_CHECKED; }

CComboBox* comboOf(CDialog& d, int id) { return static_cast<CComboBox*>(d.GetDlgItem(id)); }

CString selectedText(CDialog& d, int id)
{
    CComboBox* combo = comboOf(d, id);
    CString text;
    if (combo->GetCurSel() >= 0)
        combo->GetLBText(combo->GetCurSel(), text);
    return text;
}

void clickButton(CDialog& d, int id) { QTest::mouseClick(d.GetDlgItem(id)->widget(), Qt::LeftButton); }

// Every member at a value of its own, none the constructor's.
void fillDistinct(CPreferencesDialog& p)
{
    p.m_strProjectFolder = "/p/projects";
    p.m_strAudioFolder = "/p/audio";
    p.m_strCodeBlocksFolder = "/opt/codeblocks/bin";
    p.m_strDefaultAudioFile = "/p/audio/default.wav";
    p.m_strAUTemplatesFolder = "/p/au templates";
    p.m_strVSTTemplatesFolder = "/p/vst templates";
    p.m_strVST3TemplatesFolder = "/p/vst3 templates";
    p.m_strVSTExportFolder = "/p/vst export";
    p.m_strCompanyName = "Acme Audio";
    p.m_bHungarianNames = true;
    p.m_bCustomVSTExportFolder = true;
    p.m_bCustomAUExportFolder = false;
    p.m_strAUExportFolder = "/p/au export";
    p.m_nCompiler = 4001;
    p.m_bCodeControl = true;
    p.m_bCloseCompiler = false;
    p.m_bShowCompiler = true;
    p.m_bEditAppend = true;
    p.m_bFollowIDEBuild = false;
    p.m_bCheckForUpdates = true;
    p.m_bOpenLastProject = true;
    p.m_nVST3SDK = 1;
}

// The members as one comparable text.
std::string describe(const CPreferencesDialog& p)
{
    std::string s;
    for (const CString* t : {&p.m_strProjectFolder, &p.m_strAudioFolder, &p.m_strCodeBlocksFolder,
                             &p.m_strDefaultAudioFile, &p.m_strAUTemplatesFolder, &p.m_strVSTTemplatesFolder,
                             &p.m_strVST3TemplatesFolder, &p.m_strVSTExportFolder, &p.m_strCompanyName,
                             &p.m_strAUExportFolder})
        s += t->str() + "|";
    for (bool b : {p.m_bHungarianNames, p.m_bCustomVSTExportFolder, p.m_bCustomAUExportFolder, p.m_bCodeControl,
                   p.m_bCloseCompiler, p.m_bShowCompiler, p.m_bEditAppend, p.m_bFollowIDEBuild, p.m_bCheckForUpdates,
                   p.m_bOpenLastProject})
        s += b ? "1" : "0";
    return s + "|" + std::to_string(p.m_nCompiler) + "|" + std::to_string(p.m_nVST3SDK);
}

class PreferencesDialogTest : public NoAudioUiTest {
protected:
    // Runs the dialog with the driver's steps, then the button given.
    INT_PTR run(CPreferencesDialog& dialog, const std::function<void(CDialog&)>& steps, int button = IDOK)
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            if (steps)
                steps(d);
            clickButton(d, button);
        });
        return dialog.DoModal();
    }
};

TEST_F(PreferencesDialogTest, ShowsTheMembersInItsControls)
{
    CPreferencesDialog dialog;
    fillDistinct(dialog);
    run(dialog, [&](CDialog& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "Setup Velkari Preferences");
        struct Edit {
            int id;
            const char* text;
        } edits[] = {{IDC_PREF_PROJECT_FOLDER, "/p/projects"},        {IDC_PREF_AUDIO_FOLDER, "/p/audio"},
                     {IDC_PREF_CODEBLOCKS_FOLDER, "/opt/codeblocks/bin"}, {IDC_PREF_DEFAULT_AUDIO_FILE, "/p/audio/default.wav"},
                     {IDC_PREF_AU_TEMPLATES_FOLDER, "/p/au templates"}, {IDC_PREF_VST_TEMPLATES_FOLDER, "/p/vst templates"},
                     {IDC_PREF_VST3_TEMPLATES_FOLDER, "/p/vst3 templates"}, {IDC_PREF_VST_EXPORT_FOLDER, "/p/vst export"},
                     {IDC_PREF_AU_EXPORT_FOLDER, "/p/au export"},       {IDC_PREF_COMPANY_NAME, "Acme Audio"}};
        for (const Edit& e : edits)
            EXPECT_EQ(itemText(d, e.id), e.text) << e.id;
        // Code::Blocks is the first entry, then the Visual Studio kinds in their order.
        CComboBox* compilers = comboOf(d, IDC_PREF_COMPILER);
        ASSERT_EQ(compilers->GetCount(), 10);
        const char* names[] = {"Code::Blocks", "2008 Express", "2010 Express", "2012 Express", "2013 Express",
                               "2008 Professional", "2010 Professional", "2012 Professional",
                               "2013 Professional/Community", "2015 Professional/Community"};
        const int codes[] = {4001, 4000, 4002, 4005, 4007, 4003, 4004, 4006, 4008, 4009};
        for (int i = 0; i < 10; ++i) {
            CString text;
            compilers->GetLBText(i, text);
            EXPECT_EQ(text, names[i]);
            EXPECT_EQ(static_cast<int>(compilers->GetItemData(i)), codes[i]);
        }
        EXPECT_EQ(selectedText(d, IDC_PREF_COMPILER), "Code::Blocks");
        EXPECT_TRUE(isChecked(d, IDC_PREF_CODEBLOCKS)) << "the hidden radio in step";
        EXPECT_FALSE(isChecked(d, IDC_PREF_VC2008_EXPRESS));
        EXPECT_EQ(selectedText(d, IDC_PREF_VST3_SDK), "3.6.5");
        EXPECT_EQ(comboOf(d, IDC_PREF_VST3_SDK)->GetCount(), 2);
        // Check boxes and radio pairs; 1172 shows the inverse of m_bShowCompiler.
        EXPECT_TRUE(isChecked(d, IDC_PREF_HUNGARIAN_NAMES));
        EXPECT_TRUE(isChecked(d, IDC_PREF_CODE_CONTROL));
        EXPECT_FALSE(isChecked(d, IDC_PREF_CLOSE_COMPILER));
        EXPECT_FALSE(isChecked(d, IDC_PREF_START_MINIMIZED));
        EXPECT_FALSE(isChecked(d, IDC_PREF_FOLLOW_IDE_BUILD));
        EXPECT_TRUE(isChecked(d, IDC_PREF_CHECK_UPDATES));
        EXPECT_TRUE(isChecked(d, IDC_PREF_OPEN_LAST_PROJECT));
        EXPECT_TRUE(isChecked(d, IDC_PREF_EDIT_APPEND));
        EXPECT_FALSE(isChecked(d, IDC_PREF_EDIT_REPLACE));
        EXPECT_TRUE(isChecked(d, IDC_PREF_VST_EXPORT_CUSTOM));
        EXPECT_FALSE(isChecked(d, IDC_PREF_VST_EXPORT_PROJECT));
        EXPECT_TRUE(isChecked(d, IDC_PREF_AU_EXPORT_PROJECT));
        EXPECT_FALSE(isChecked(d, IDC_PREF_AU_EXPORT_CUSTOM));
        // The hidden controls stay hidden.
        for (int id : {IDC_PREF_CODEBLOCKS_FOLDER, IDC_PREF_AU_TEMPLATES_FOLDER, IDC_PREF_CODE_CONTROL,
                       IDC_PREF_CODEBLOCKS, IDC_PREF_BROWSE_CODEBLOCKS_FOLDER})
            EXPECT_FALSE(d.GetDlgItem(id)->IsWindowVisible()) << id;
    });
}

TEST_F(PreferencesDialogTest, SaveWithoutChangesGivesBackEveryMember)
{
    CPreferencesDialog dialog;
    fillDistinct(dialog);
    const std::string before = describe(dialog);
    EXPECT_EQ(run(dialog, nullptr), IDOK);
    EXPECT_EQ(describe(dialog), before);
}

TEST_F(PreferencesDialogTest, TheCompilerComboDecidesAndKeepsCodeBlocks)
{
    struct Case {
        int code;
        const char* shown;
        int saved;
    } cases[] = {
        {4001, "Code::Blocks", 4001},
        {4008, "2013 Professional/Community", 4008},
        {4000, "2008 Express", 4000},
        {4009, "2015 Professional/Community", 4009},
        // A code the list does not offer shows the first entry and is saved as it.
        {4010, "Code::Blocks", 4001},
        {-7, "Code::Blocks", 4001},
    };
    for (const Case& c : cases) {
        CPreferencesDialog dialog;
        dialog.m_nCompiler = c.code;
        CString shown;
        run(dialog, [&](CDialog& d) { shown = selectedText(d, IDC_PREF_COMPILER); });
        EXPECT_EQ(shown, c.shown) << c.code;
        EXPECT_EQ(dialog.m_nCompiler, c.saved) << c.code;
    }
    // A choice made in the combo box wins over the hidden radio buttons.
    CPreferencesDialog dialog;
    dialog.m_nCompiler = 4001;
    run(dialog, [&](CDialog& d) {
        CComboBox* compilers = comboOf(d, IDC_PREF_COMPILER);
        compilers->SetCurSel(compilers->FindStringExact(-1, "2012 Express"));
    });
    EXPECT_EQ(dialog.m_nCompiler, 4005);
}

TEST_F(PreferencesDialogTest, SaveReadsEveryControlCancelKeepsTheMembers)
{
    auto change = [](CDialog& d) {
        d.SetDlgItemText(IDC_PREF_PROJECT_FOLDER, "/typed/projects");
        d.SetDlgItemText(IDC_PREF_COMPANY_NAME, "Typed & Co");
        d.SetDlgItemText(IDC_PREF_AU_EXPORT_FOLDER, "/typed/au");
        clickButton(d, IDC_PREF_START_MINIMIZED);   // on: the IDE starts minimised
        clickButton(d, IDC_PREF_CHECK_UPDATES);     // off
        clickButton(d, IDC_PREF_EDIT_REPLACE);
        clickButton(d, IDC_PREF_AU_EXPORT_CUSTOM);
        clickButton(d, IDC_PREF_VST_EXPORT_PROJECT);
        comboOf(d, IDC_PREF_VST3_SDK)->SetCurSel(0);
    };
    CPreferencesDialog saved;
    fillDistinct(saved);
    ASSERT_EQ(run(saved, change), IDOK);
    EXPECT_EQ(saved.m_strProjectFolder, "/typed/projects");
    EXPECT_EQ(saved.m_strCompanyName, "Typed & Co");
    EXPECT_EQ(saved.m_strAUExportFolder, "/typed/au");
    EXPECT_FALSE(saved.m_bShowCompiler);
    EXPECT_FALSE(saved.m_bCheckForUpdates);
    EXPECT_FALSE(saved.m_bEditAppend);
    EXPECT_TRUE(saved.m_bCustomAUExportFolder);
    EXPECT_FALSE(saved.m_bCustomVSTExportFolder);
    EXPECT_EQ(saved.m_nVST3SDK, 0);
    EXPECT_EQ(saved.m_strCodeBlocksFolder, "/opt/codeblocks/bin") << "hidden: passed through";

    CPreferencesDialog cancelled;
    fillDistinct(cancelled);
    const std::string before = describe(cancelled);
    ASSERT_EQ(run(cancelled, change, IDCANCEL), IDCANCEL);
    EXPECT_EQ(describe(cancelled), before);

    // A VST3 SDK index outside the list leaves the combo box without a selection: Save gives -1.
    CPreferencesDialog outside;
    outside.m_nVST3SDK = 5;
    CString shown = "?";
    run(outside, [&](CDialog& d) { shown = selectedText(d, IDC_PREF_VST3_SDK); });
    EXPECT_EQ(shown, "");
    EXPECT_EQ(outside.m_nVST3SDK, -1);
}

TEST_F(PreferencesDialogTest, BrowsingStartsFromTheMemberAndShowsTheMember)
{
    ScopedUiResponder responder;
    CPreferencesDialog dialog;
    fillDistinct(dialog);
    run(dialog, [&](CDialog& d) {
        // Typed, then Browse: the browser starts from the saved folder; the
        // chosen folder replaces the typed text.
        d.SetDlgItemText(IDC_PREF_PROJECT_FOLDER, "/typed");
        responder.answerFolder("/chosen/projects");
        clickButton(d, IDC_PREF_BROWSE_PROJECT_FOLDER);
        EXPECT_EQ(itemText(d, IDC_PREF_PROJECT_FOLDER), "/chosen/projects");
        // Cancelled: the edit shows the member, not what was typed.
        d.SetDlgItemText(IDC_PREF_AUDIO_FOLDER, "/typed audio");
        clickButton(d, IDC_PREF_BROWSE_AUDIO_FOLDER);
        EXPECT_EQ(itemText(d, IDC_PREF_AUDIO_FOLDER), "/p/audio");
        responder.answerFolder("/chosen/vst export");
        clickButton(d, IDC_PREF_BROWSE_VST_EXPORT_FOLDER);
        responder.answerFolder("/chosen/au export");
        clickButton(d, IDC_PREF_BROWSE_AU_EXPORT_FOLDER);
    });
    const auto browsers = responder.promptsOf(Kind::FolderBrowser);
    ASSERT_EQ(browsers.size(), 4u);
    struct Seen {
        const char* title;
        const char* initial;
    } seen[] = {{"Browse for the DSP Project Folder", "/p/projects"},
                {"Browse for the WAVE Folder", "/p/audio"},
                {"Browse for the VST3 Ported Projects Folder", "/p/vst export"},
                {"Browse for the AU Ported Projects Folder", "/p/au export"}};
    for (size_t i = 0; i < browsers.size(); ++i) {
        EXPECT_EQ(browsers[i].text, seen[i].title) << i;
        EXPECT_EQ(browsers[i].initialFolder, seen[i].initial) << i;
    }
    EXPECT_EQ(dialog.m_strProjectFolder, "/chosen/projects");
    EXPECT_EQ(dialog.m_strAudioFolder, "/p/audio");
    EXPECT_EQ(dialog.m_strVSTExportFolder, "/chosen/vst export");
    EXPECT_EQ(dialog.m_strAUExportFolder, "/chosen/au export");
}

TEST_F(PreferencesDialogTest, TheDefaultAudioFileMustEndInWav)
{
    ScopedUiResponder responder;
    CPreferencesDialog dialog;
    fillDistinct(dialog);
    run(dialog, [&](CDialog& d) {
        responder.answerFile("/p/audio/take.wav.txt");
        clickButton(d, IDC_PREF_BROWSE_AUDIO_FILE);
        EXPECT_EQ(itemText(d, IDC_PREF_DEFAULT_AUDIO_FILE), "/p/audio/default.wav");
        responder.answerFile("/p/audio/LOUD TAKE.WAV");
        clickButton(d, IDC_PREF_BROWSE_AUDIO_FILE);
        EXPECT_EQ(itemText(d, IDC_PREF_DEFAULT_AUDIO_FILE), "/p/audio/LOUD TAKE.WAV");
    });
    const auto files = responder.promptsOf(Kind::FileDialog);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].file.filter, "WAVE Files (*.wav)|*.wav||");
    EXPECT_EQ(files[0].file.initialFolder, "/p/audio");
    const auto boxes = responder.promptsOf(Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Not a .WAV file.");
    EXPECT_EQ(dialog.m_strDefaultAudioFile, "/p/audio/LOUD TAKE.WAV");
}

TEST_F(PreferencesDialogTest, LooksFinished)
{
    const std::string path = screenshotFile("preferences_dialog.png", VELKARI_APP_SCREENSHOT_DIR);
    CSettingsFile defaults(getDataFolder());
    CPreferencesDialog dialog;
    // What a new install shows.
    dialog.m_strProjectFolder = defaults.m_strProjectFolder;
    dialog.m_strAudioFolder = defaults.m_strAudioFolder;
    dialog.m_strVSTExportFolder = defaults.m_strVSTExportFolder;
    dialog.m_strAUExportFolder = defaults.m_strAUExportFolder;
    dialog.m_strCompanyName = defaults.m_strCompanyName;
    dialog.m_nCompiler = defaults.m_nCompiler;
    dialog.m_bCloseCompiler = defaults.m_bCloseCompiler;
    dialog.m_bShowCompiler = defaults.m_bShowCompiler;
    dialog.m_bHungarianNames = defaults.m_bHungarianNames;
    dialog.m_bFollowIDEBuild = defaults.m_bFollowIDEBuild;
    dialog.m_bCheckForUpdates = defaults.m_bCheckForUpdates;
    dialog.m_nVST3SDK = defaults.m_nVST3SDK;
    run(dialog, [&](CDialog& d) {
        d.ShowWindow(SW_SHOW);
        pumpEvents();
        EXPECT_TRUE(AfxGrabWindowToPng(&d, path.c_str()));
    }, IDCANCEL);
    QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 600);
    EXPECT_GT(image.height(), 550);
}

// --- The command --------------------------------------------------------------------------------

class PreferencesCommandTest : public MainFrameTest {
protected:
    std::vector<std::string> settingsLines() const { return readLines(dataFolder() / "zuvovu.log"); }
};

TEST_F(PreferencesCommandTest, SaveWritesTheSettingsFileAndCodeBlocksStays)
{
    // A new install: Code::Blocks from /usr/bin.
    EXPECT_EQ(doc->m_nCompiler, 4001);
    EXPECT_EQ(doc->m_strCodeBlocksFolder, "/usr/bin");
    fs::remove(dataFolder() / "zuvovu.log");

    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        EXPECT_EQ(selectedText(d, IDC_PREF_COMPILER), "Code::Blocks");
        d.SetDlgItemText(IDC_PREF_COMPANY_NAME, "Night Owl Audio");
        clickButton(d, IDC_PREF_OPEN_LAST_PROJECT);
        clickButton(d, IDOK);
    });
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(181, 0), 0);
    EXPECT_EQ(driver.dialogsShown(), 1);
    EXPECT_EQ(doc->m_strCompanyName, "Night Owl Audio");
    EXPECT_TRUE(doc->m_bOpenLastProject);
    const std::vector<std::string> lines = settingsLines();
    ASSERT_EQ(lines.size(), 75u);
    EXPECT_EQ(lines[4], "4001") << "line 5: the compiler";
    EXPECT_EQ(lines[3], "/usr/bin") << "line 4: the Code::Blocks folder";
    EXPECT_EQ(lines[63], "true") << "line 64: open the last project";
    EXPECT_EQ(lines[65], "Night Owl Audio") << "line 66: the company";
    EXPECT_TRUE(prompts->prompts().empty());
}

TEST_F(PreferencesCommandTest, CancelKeepsTheSettingsAndStillWritesTheFile)
{
    const std::string company = doc->m_strCompanyName.str();
    fs::remove(dataFolder() / "zuvovu.log");
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        d.SetDlgItemText(IDC_PREF_COMPANY_NAME, "Not Saved");
        clickButton(d, IDCANCEL);
    });
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(181, 0), 0);
    EXPECT_EQ(doc->m_strCompanyName.str(), company);
    const std::vector<std::string> lines = settingsLines();
    ASSERT_EQ(lines.size(), 75u);
    EXPECT_EQ(lines[65], company);
}

TEST_F(PreferencesCommandTest, SaveAppliesTheDefaultAudioFile)
{
    const std::string wave = testRoot() + "/default.wav";
    ASSERT_TRUE(writeWav(wave, 2, 44100, std::vector<float>(2 * 441, 0.1f)));
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        d.SetDlgItemText(IDC_PREF_DEFAULT_AUDIO_FILE, wave.c_str());
        clickButton(d, IDOK);
    });
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(181, 0), 0);
    EXPECT_EQ(doc->m_strLastAudioFile, CString(wave.c_str()));
    EXPECT_EQ(doc->m_strAudioFile, CString(wave.c_str()));
    EXPECT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModeStopped);
    EXPECT_EQ(settingsLines()[8], wave) << "line 9: the default audio file";
}

// A prototype view with a project, whose IDE calls are seen.
class ProjectViewLink : public RecordingViewLink {
public:
    explicit ProjectViewLink(CQuovinDoc* pDoc) : m_pDoc(pDoc) {}
    bool hasProject() const override { return m_bProject; }
    bool isCompilerRunning() override { return m_bRunning; }
    bool startCompiler() override
    {
        m_calls.push_back("startCompiler");
        return m_bStarts;
    }
    void updateLinkerSettings(const CString& folder) override
    {
        // The new compiler is in the settings file before the project follows it.
        m_calls.push_back("updateLinkerSettings('" + folder.str() + "') with line 5 " +
                          readLines(dataFolder() / "zuvovu.log").at(4));
    }
    void deleteProjectPDB() override { m_calls.push_back("deleteProjectPDB"); }
    void copyVST3Libraries() override { m_calls.push_back("copyVST3Libraries"); }
    void removeOtherToolsetVST3Libraries() override { m_calls.push_back("removeOtherToolsetVST3Libraries"); }

    CQuovinDoc* m_pDoc;
    bool m_bProject = true;
    bool m_bRunning = false;
    bool m_bStarts = true;
    std::vector<std::string> m_calls;
};

class PreferencesCompilerChangeTest : public NoAudioUiTest {};

TEST_F(PreferencesCompilerChangeTest, AChangedCompilerBringsTheOpenProjectInLine)
{
    const std::vector<std::string> update = {"updateLinkerSettings('') with line 5 4008", "deleteProjectPDB",
                                             "copyVST3Libraries", "removeOtherToolsetVST3Libraries"};
    std::vector<std::string> withStart = update;
    withStart.push_back("startCompiler");
    const std::string question =
        "You are changing the compiler with a project loaded and compiler alive; please shut down the current "
        "compiler FIRST and THEN choose OK to continue and launch the new compiler.\n\nIf you choose Cancel, the "
        "compiler will not be changed until you close the compiler and re-load the project";
    const std::string launchFailed =
        "Could not launch compiler. Is it installed? Please change your compiler settings back to the original now.";
    struct Case {
        const char* name;
        bool project, running, starts, change;
        int answer;
        std::vector<std::string> calls;
        std::vector<std::string> messages;
    } cases[] = {
        {"no change", true, true, true, false, IDOK, {}, {}},
        {"no project", false, false, true, true, IDOK, {}, {}},
        {"project, IDE not running", true, false, true, true, IDOK, update, {}},
        {"IDE running, OK", true, true, true, true, IDOK, withStart, {question}},
        {"IDE running, OK, start fails", true, true, false, true, IDOK, withStart, {question, launchFailed}},
        {"IDE running, Cancel", true, true, true, true, IDCANCEL, update, {question}},
    };
    fs::create_directories(dataFolder());
    for (const Case& c : cases) {
        ScopedPromptResponder prompts({c.answer});
        TestDocument t;
        ProjectViewLink view(t.doc);
        view.m_bProject = c.project;
        view.m_bRunning = c.running;
        view.m_bStarts = c.starts;
        t.doc->setViewLink(&view);
        t.doc->m_nCompiler = 4001;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            if (c.change) {
                CComboBox* compilers = comboOf(d, IDC_PREF_COMPILER);
                compilers->SetCurSel(compilers->FindStringExact(-1, "2013 Professional/Community"));
            }
            clickButton(d, IDOK);
        });
        t.doc->OnPreferences();
        EXPECT_EQ(view.m_calls, c.calls) << c.name;
        std::vector<std::string> messages;
        for (const MessageBoxRequest& r : prompts.prompts())
            messages.push_back(r.text.str());
        EXPECT_EQ(messages, c.messages) << c.name;
        if (!messages.empty()) {
            EXPECT_EQ(prompts.prompts()[0].buttons(), MB_OKCANCEL) << c.name;
        }
        EXPECT_EQ(t.doc->m_nCompiler, c.change ? 4008 : 4001) << c.name;
        EXPECT_EQ(readLines(dataFolder() / "zuvovu.log").at(4), c.change ? "4008" : "4001") << c.name;
    }
}

}  // namespace
}  // namespace velkari::test

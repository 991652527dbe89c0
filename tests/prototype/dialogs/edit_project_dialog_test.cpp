// The edit-project dialog: what it shows, the order and words of its OK
// checks, the name fields following the typing, the plug-in lists, the
// folder and solution choices, the checks behind its hidden switches, and a
// picture.
#include "prototype/dialogs/edit_project_dialog.h"

#include "app/utilities.h"
#include "platform/path.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/ui_prompts.h"
#include "project/dsp_project.h"
#include "prototype/view/designer_view.h"
#include "resources/dialogs/edit_project_dialog.h"

#include "project_dialog_test_support.h"

#include <filesystem>
#include <fstream>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;
using Kind = ScopedUiResponder::Kind;

// A view that answers the presence checks as told.
class PresenceView : public CDesignerView {
public:
    bool sdk = false;
    bool au = false;
    bool vstWrap = false;
    bool isVST2SDKPresent() const override { return sdk; }
    bool areAUTemplatesPresent() const override { return au; }
    bool areVSTWrapTemplatesPresent() const override { return vstWrap; }
};

class EditProjectDialogTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_projects = fs::path(testRoot()) / "work" / "Projects";
        fs::create_directories(m_projects / "Existing");
    }

    // A new project as the New Project command fills it in.
    void fillNew(CEditProjectDialog& dlg)
    {
        dlg.m_bNewProject = true;
        dlg.m_sBaseFolder = m_projects.string().c_str();
        dlg.m_sProjectName = "";
        dlg.m_sCompanyName = "Velkari User";
        dlg.m_ExistingPlugIns.Add("Gamma");
        dlg.m_ExistingPlugIns.Add("Alpha");
        dlg.m_ExistingPlugIns.Add("Beta");
        dlg.m_StockObjects.Add("Reverb Comb");
        dlg.m_pDesignerView = &m_view;
    }

    std::vector<CString> boxTexts(const ScopedUiResponder& responder) const
    {
        std::vector<CString> texts;
        for (const auto& p : responder.promptsOf(Kind::MessageBox))
            texts.push_back(p.text);
        return texts;
    }

    static std::vector<CString> listEntries(CDialog& d, int id)
    {
        std::vector<CString> entries;
        auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(id));
        for (int i = 0; list && i < list->GetCount(); ++i) {
            CString text;
            list->GetText(i, text);
            entries.push_back(text);
        }
        return entries;
    }

    fs::path m_projects;
    PresenceView m_view;
};

const char* const kInvalidNameTail =
    " instead.\n\nThis is because the Project Name is the name of a C++ class and there are restrictions on class naming.";

CString invalidNameText(const char* suggestion)
{
    return CString("Invalid Project Name - the project name can not contain numbers, spaces, punctuation characters, "
                   "or symbols; suggest using ") +
           suggestion + kInvalidNameTail;
}

TEST_F(EditProjectDialogTest, OpensWithTheMembersInItsFields)
{
    CEditProjectDialog dlg;
    EXPECT_EQ(dlg.m_sLatency, "0");
    EXPECT_EQ(dlg.m_sCompanyName, "Velkari User");
    EXPECT_TRUE(dlg.m_bCreateNewSolution);
    fillNew(dlg);
    dlg.m_sProjectName = "MySynth";
    dlg.m_sHeaderFile = "MySynth.h";
    dlg.m_sSourceFile = "MySynth.cpp";
    dlg.m_sLatency = "64";
    dlg.m_bUseCustomGUI = true;
    dlg.m_bEnableSidechain = true;
    dlg.m_bIncludeFFT = true;
    dlg.m_ProjectPlugIns.Add("Delta");
    const INT_PTR result = runModal(dlg, [&](CDialog& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "Edit Project Properties");
        EXPECT_EQ(d.GetTemplate()->id, 172u);
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_NAME), "MySynth");
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_FOLDER), m_projects.string().c_str());
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_HEADER), "MySynth.h");
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_SOURCE), "MySynth.cpp");
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_COMPANY), "Velkari User");
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_LATENCY), "64");
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_FOLDER_LABEL), "Edit Project Folder");
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_EDITPROJ_CUSTOM_GUI));
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_EDITPROJ_CLIENT_GUI));
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_EDITPROJ_SIDECHAIN));
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_EDITPROJ_FFT));
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_EDITPROJ_REVERB));
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_EDITPROJ_VST_COMPATIBLE)) << "VST compatibility is on from the start";
        // The existing plug-ins sorted; the project's as given.
        EXPECT_EQ(listEntries(d, IDC_EDITPROJ_EXISTING_PLUGINS), (std::vector<CString>{"Alpha", "Beta", "Gamma"}));
        EXPECT_EQ(listEntries(d, IDC_EDITPROJ_PROJECT_PLUGINS), (std::vector<CString>{"Delta"}));
        for (int id : {IDC_EDITPROJ_NAME, IDC_EDITPROJ_FOLDER, IDC_EDITPROJ_BROWSE, IDC_EDITPROJ_CLIENT_GUI,
                       IDC_EDITPROJ_CUSTOM_GUI, IDC_EDITPROJ_ADD, IDC_EDITPROJ_OUTPUT_ONLY, IDOK, IDCANCEL})
            EXPECT_TRUE(isVisible(d, id)) << id;
        for (int id : {IDC_EDITPROJ_SOLUTION, IDC_EDITPROJ_STOCK_OBJECTS, IDC_EDITPROJ_VST_COMPATIBLE,
                       IDC_EDITPROJ_WRITE_VST, IDC_EDITPROJ_VST_PLUGIN_CODE, IDC_EDITPROJ_WRITE_AU,
                       IDC_EDITPROJ_AU_VALIDATION})
            EXPECT_FALSE(isVisible(d, id)) << id;
        EXPECT_FALSE(d.GetDlgItem(IDC_EDITPROJ_STOCK_OBJECTS)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDC_EDITPROJ_NAME)->GetStyle() & ES_READONLY);
        click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(EditProjectDialogTest, OKChecksTheNameTheLatencyTheFolderAndTheCompanyInThatOrder)
{
    struct Case {
        const char* name;
        const char* latency;
        const char* company;
        CString message;  // empty: accepted
        int focus;        // the edit that takes the focus
        bool selectAll;   // its whole text selected (else no selection)
    };
    const Case cases[] = {
        // Each refusal names the first fault; the later fields are wrong as well.
        {"My Synth 2", "-3", "", invalidNameText("MySynth"), IDC_EDITPROJ_NAME, true},
        {"My_Synth", "0", "Acme", invalidNameText("MySynth"), IDC_EDITPROJ_NAME, true},
        {"../Evil", "0", "Acme", invalidNameText("Evil"), IDC_EDITPROJ_NAME, true},
        {"Caf\xC3\xA9", "0", "Acme", invalidNameText("Caf"), IDC_EDITPROJ_NAME, true},
        {"", "-3", "", "Please enter a project name.", IDC_EDITPROJ_NAME, true},
        {"class", "0", "Acme",
         CString("Invalid Project Name - class is a C++ keyword.\n\nThis is because the Project Name is the name of a "
                 "C++ class and there are restrictions on class naming."),
         IDC_EDITPROJ_NAME, true},
        {"MySynth", "-3", "", "Latency can not be less than zero.", IDC_EDITPROJ_LATENCY, true},
        {"MySynth", "12a", "", "Latency must be a whole number of samples.", IDC_EDITPROJ_LATENCY, true},
        {"MySynth", "", "Acme", "Latency must be a whole number of samples.", IDC_EDITPROJ_LATENCY, true},
        {"Existing", "0", "",
         "This project already exists; delete it's folder first, or choose a different Project Name.", 0, false},
        {"MySynth", "0", "", "Please enter a company name for VST/AU Exports.", IDC_EDITPROJ_COMPANY, false},
        {"MySynth", "0", "Acme", "", 0, false},
        {"MySynth", "512", "Acme", "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.name << "' '" << c.latency << "' '" << c.company << "'");
        ScopedUiResponder responder;
        CEditProjectDialog dlg;
        fillNew(dlg);
        const INT_PTR result = runModal(dlg, [&](CDialog& d) {
            d.SetDlgItemText(IDC_EDITPROJ_NAME, c.name);
            d.SetDlgItemText(IDC_EDITPROJ_LATENCY, c.latency);
            d.SetDlgItemText(IDC_EDITPROJ_COMPANY, c.company);
            click(d, IDOK);
            if (c.message.IsEmpty())
                return;
            EXPECT_EQ(boxTexts(responder), (std::vector<CString>{c.message}));
            if (c.focus) {
                EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(c.focus));
                const int length = characterCount(itemText(d, c.focus));
                const auto [start, end] = selectionOf(d, c.focus);
                if (c.selectAll) {
                    EXPECT_EQ(start, 0);
                    EXPECT_EQ(end, length);
                } else {
                    EXPECT_EQ(start, end) << "no selection";
                }
            }
            click(d, IDCANCEL);
        });
        EXPECT_EQ(result, c.message.IsEmpty() ? IDOK : IDCANCEL);
        if (c.message.IsEmpty()) {
            EXPECT_TRUE(boxTexts(responder).empty());
            EXPECT_EQ(dlg.m_sProjectName, c.name);
            EXPECT_EQ(dlg.m_sLatency, c.latency);
            EXPECT_EQ(dlg.m_sCompanyName, c.company);
        }
    }
}

TEST_F(EditProjectDialogTest, ANameWithSpacesAndDigitsIsRefusedWithTheLettersSuggestedAndKeptAsTyped)
{
    ScopedUiResponder responder;
    CEditProjectDialog dlg;
    fillNew(dlg);
    runModal(dlg, [&](CDialog& d) {
        d.GetDlgItem(IDC_EDITPROJ_NAME)->SetFocus();
        typeInto(d, IDC_EDITPROJ_NAME, "My Synth 2");
        click(d, IDOK);
        ASSERT_EQ(responder.promptsOf(Kind::MessageBox).size(), 1u);
        EXPECT_NE(responder.promptsOf(Kind::MessageBox)[0].text.Find("suggest using MySynth instead."), -1);
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_NAME), "My Synth 2");
        EXPECT_EQ(selectionOf(d, IDC_EDITPROJ_NAME), std::make_pair(0, 10));
        click(d, IDCANCEL);
    });
    EXPECT_EQ(dlg.m_sProjectName, "My Synth 2");
    EXPECT_EQ(dlg.m_sHeaderFile, "My Synth 2.h");
}

TEST_F(EditProjectDialogTest, TypingTheNameRenamesTheHeaderAndSourceAtEveryKey)
{
    CEditProjectDialog dlg;
    fillNew(dlg);
    runModal(dlg, [&](CDialog& d) {
        d.GetDlgItem(IDC_EDITPROJ_NAME)->SetFocus();
        CString typed;
        for (const char* key : {"F", "u", "z", "z"}) {
            typeInto(d, IDC_EDITPROJ_NAME, key);
            typed += key;
            EXPECT_EQ(itemText(d, IDC_EDITPROJ_HEADER), typed + ".h");
            EXPECT_EQ(itemText(d, IDC_EDITPROJ_SOURCE), typed + ".cpp");
        }
        click(d, IDOK);
    });
    EXPECT_EQ(dlg.m_sProjectName, "Fuzz");
    EXPECT_EQ(dlg.m_sHeaderFile, "Fuzz.h");
    EXPECT_EQ(dlg.m_sSourceFile, "Fuzz.cpp");
}

TEST_F(EditProjectDialogTest, OKHandsBackTheFieldsWithTheFoldersWithoutTheirLastSeparator)
{
    for (const char* separator : {"\\", "/"}) {
        SCOPED_TRACE(separator);
        CEditProjectDialog dlg;
        fillNew(dlg);
        dlg.m_sBaseFolder = CString(m_projects.string()) + separator;
        dlg.m_sSolutionFile = CString(m_projects.string()) + "/Solutions" + separator;
        const INT_PTR result = runModal(dlg, [&](CDialog& d) {
            d.SetDlgItemText(IDC_EDITPROJ_NAME, "Chorus");
            d.SetDlgItemText(IDC_EDITPROJ_LATENCY, "128");
            d.SetDlgItemText(IDC_EDITPROJ_COMPANY, "Acme Audio");
            for (int id : {IDC_EDITPROJ_REVERB, IDC_EDITPROJ_OUTPUT_ONLY, IDC_EDITPROJ_SIDECHAIN, IDC_EDITPROJ_CUSTOM_GUI})
                click(d, id);
            auto* existing = dynamic_cast<CListBox*>(d.GetDlgItem(IDC_EDITPROJ_EXISTING_PLUGINS));
            existing->SetCurSel(2);  // Gamma
            click(d, IDC_EDITPROJ_ADD);
            existing->SetCurSel(0);  // Alpha
            click(d, IDC_EDITPROJ_ADD);
            click(d, IDOK);
        });
        ASSERT_EQ(result, IDOK);
        EXPECT_EQ(dlg.m_sBaseFolder, m_projects.string().c_str());
        EXPECT_EQ(dlg.m_sSolutionFile, (m_projects / "Solutions").string().c_str());
        EXPECT_EQ(dlg.m_sProjectName, "Chorus");
        EXPECT_EQ(dlg.m_sHeaderFile, "Chorus.h");
        EXPECT_EQ(dlg.m_sSourceFile, "Chorus.cpp");
        EXPECT_EQ(dlg.m_sLatency, "128");
        EXPECT_EQ(dlg.m_sCompanyName, "Acme Audio");
        EXPECT_TRUE(dlg.m_bIncludeReverbObjects);
        EXPECT_FALSE(dlg.m_bIncludeFFT);
        EXPECT_TRUE(dlg.m_bOutputOnlySynth);
        EXPECT_TRUE(dlg.m_bEnableSidechain);
        EXPECT_TRUE(dlg.m_bUseCustomGUI);
        EXPECT_TRUE(dlg.m_bVSTCompatible);
        ASSERT_EQ(dlg.m_ProjectPlugIns.GetSize(), 2);
        EXPECT_EQ(dlg.m_ProjectPlugIns.GetAt(0), "Gamma");
        EXPECT_EQ(dlg.m_ProjectPlugIns.GetAt(1), "Alpha");
    }
}

TEST_F(EditProjectDialogTest, EditingAProjectKeepsItsNameAndSkipsTheFolderCheck)
{
    ScopedUiResponder responder;
    CEditProjectDialog dlg;
    fillNew(dlg);
    dlg.m_bNewProject = false;
    dlg.m_bHideFolderBrowse = true;
    dlg.m_sProjectName = "Existing";
    const INT_PTR result = runModal(dlg, [&](CDialog& d) {
        EXPECT_TRUE(d.GetDlgItem(IDC_EDITPROJ_NAME)->GetStyle() & ES_READONLY);
        EXPECT_FALSE(isVisible(d, IDC_EDITPROJ_BROWSE));
        d.GetDlgItem(IDC_EDITPROJ_NAME)->SetFocus();
        typeInto(d, IDC_EDITPROJ_NAME, "Other");
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_NAME), "Existing");
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK) << "the project's own folder exists";
    EXPECT_TRUE(responder.prompts().empty());
    EXPECT_EQ(dlg.m_sProjectName, "Existing");
}

TEST_F(EditProjectDialogTest, TheListButtonsMoveTheSelectedEntryOrAskForOne)
{
    ScopedUiResponder responder;
    CEditProjectDialog dlg;
    fillNew(dlg);
    runModal(dlg, [&](CDialog& d) {
        click(d, IDC_EDITPROJ_ADD);
        EXPECT_EQ(boxTexts(responder), (std::vector<CString>{"Pick a module first"}));
        auto* existing = dynamic_cast<CListBox*>(d.GetDlgItem(IDC_EDITPROJ_EXISTING_PLUGINS));
        auto* project = dynamic_cast<CListBox*>(d.GetDlgItem(IDC_EDITPROJ_PROJECT_PLUGINS));
        existing->SetCurSel(1);
        click(d, IDC_EDITPROJ_ADD);
        EXPECT_EQ(listEntries(d, IDC_EDITPROJ_EXISTING_PLUGINS), (std::vector<CString>{"Alpha", "Gamma"}));
        EXPECT_EQ(listEntries(d, IDC_EDITPROJ_PROJECT_PLUGINS), (std::vector<CString>{"Beta"}));
        EXPECT_EQ(project->GetCurSel(), 0);

        // A double click in "Existing Plug-Ins:" adds as well.
        existing->SetCurSel(1);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EDITPROJ_EXISTING_PLUGINS, LBN_DBLCLK),
                      reinterpret_cast<LPARAM>(existing->GetSafeHwnd()));
        EXPECT_EQ(listEntries(d, IDC_EDITPROJ_PROJECT_PLUGINS), (std::vector<CString>{"Beta", "Gamma"}));
        EXPECT_EQ(project->GetCurSel(), 1);

        // The hidden way back, and the hidden stock objects.
        project->SetCurSel(0);
        click(d, IDC_EDITPROJ_REMOVE);
        EXPECT_EQ(listEntries(d, IDC_EDITPROJ_EXISTING_PLUGINS), (std::vector<CString>{"Alpha", "Beta"}));
        EXPECT_EQ(existing->GetCurSel(), 1);
        responder.clear();
        project->SetCurSel(-1);
        click(d, IDC_EDITPROJ_REMOVE);
        click(d, IDC_EDITPROJ_ADD_STOCK);
        EXPECT_EQ(boxTexts(responder), (std::vector<CString>{"Pick a module first", "Pick a Stock Object first"}));
        click(d, IDC_EDITPROJ_REVERB);
        EXPECT_TRUE(d.GetDlgItem(IDC_EDITPROJ_STOCK_OBJECTS)->IsWindowEnabled());
        dynamic_cast<CListBox*>(d.GetDlgItem(IDC_EDITPROJ_STOCK_OBJECTS))->SetCurSel(0);
        click(d, IDC_EDITPROJ_ADD_STOCK);
        EXPECT_EQ(listEntries(d, IDC_EDITPROJ_PROJECT_PLUGINS),
                  (std::vector<CString>{"Gamma", "Reverb Comb (Stock Object)"}));
        EXPECT_TRUE(listEntries(d, IDC_EDITPROJ_STOCK_OBJECTS).empty());
        click(d, IDC_EDITPROJ_REVERB);
        EXPECT_FALSE(d.GetDlgItem(IDC_EDITPROJ_STOCK_OBJECTS)->IsWindowEnabled());
        click(d, IDCANCEL);
    });
}

TEST_F(EditProjectDialogTest, BrowseTakesAChosenFolderForTheProjectAndANewSolution)
{
    ScopedUiResponder responder;
    const CString chosen = (m_projects / "Chosen").string().c_str();
    responder.answerFolder(chosen);
    CEditProjectDialog dlg;
    fillNew(dlg);
    runModal(dlg, [&](CDialog& d) {
        click(d, IDC_EDITPROJ_BROWSE);
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_FOLDER), chosen);
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_SOLUTION), chosen);
        // Cancelled: the folder stays.
        click(d, IDC_EDITPROJ_BROWSE);
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_FOLDER), chosen);
        click(d, IDCANCEL);
    });
    const auto folders = responder.promptsOf(Kind::FolderBrowser);
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0].text, "Browse for the DSP Project Folder");
    EXPECT_EQ(folders[0].initialFolder, m_projects.string().c_str());
    EXPECT_EQ(folders[1].initialFolder, chosen);
    EXPECT_EQ(dlg.m_sBaseFolder, chosen);
}

TEST_F(EditProjectDialogTest, TheHiddenSolutionChoiceTakesOnlySolutionFiles)
{
    ScopedUiResponder responder;
    responder.answerFile("/home/user/notes.txt");
    responder.answerFile("/home/user/Plugins.sln");
    CEditProjectDialog dlg;
    fillNew(dlg);
    runModal(dlg, [&](CDialog& d) {
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_EDITPROJ_NEW_SOLUTION));
        d.CheckRadioButton(IDC_EDITPROJ_NEW_SOLUTION, IDC_EDITPROJ_EXISTING_SOLUTION, IDC_EDITPROJ_EXISTING_SOLUTION);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EDITPROJ_NEW_SOLUTION, BN_CLICKED),
                      reinterpret_cast<LPARAM>(d.GetDlgItem(IDC_EDITPROJ_NEW_SOLUTION)->GetSafeHwnd()));
        EXPECT_TRUE(d.GetDlgItem(IDC_EDITPROJ_PICK_SOLUTION)->IsWindowEnabled());
        click(d, IDC_EDITPROJ_PICK_SOLUTION);
        EXPECT_EQ(boxTexts(responder), (std::vector<CString>{"Not a .sln file."}));
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_SOLUTION), "");
        click(d, IDC_EDITPROJ_PICK_SOLUTION);
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_SOLUTION), "/home/user/Plugins.sln");
        click(d, IDCANCEL);
    });
    const auto files = responder.promptsOf(Kind::FileDialog);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_TRUE(files[0].file.open);
    EXPECT_EQ(files[0].file.filter, "VC++ Solution Files (*.sln)|*.sln||");
    EXPECT_FALSE(dlg.m_bCreateNewSolution);
}

TEST_F(EditProjectDialogTest, TheHiddenExportSwitchesAskWhetherTheirFilesArePresent)
{
    ScopedUiResponder responder;
    CEditProjectDialog dlg;
    fillNew(dlg);
    dlg.m_sVSTPlugInCode = "VkFx";
    runModal(dlg, [&](CDialog& d) {
        // VST compatibility without the SDK files: the message, unticked.
        d.CheckDlgButton(IDC_EDITPROJ_VST_COMPATIBLE, BST_UNCHECKED);
        click(d, IDC_EDITPROJ_VST_COMPATIBLE);
        ASSERT_EQ(responder.promptsOf(Kind::MessageBox).size(), 1u);
        const CString vstText = responder.promptsOf(Kind::MessageBox)[0].text;
        EXPECT_EQ(vstText, CEditProjectDialog::vstFilesMissingText());
        EXPECT_EQ(vstText.Find("VST Files Not Found. Velkari is not licensed to distribute the VST base class files."), 0);
        EXPECT_NE(vstText.Find(getDataFolder() + "\\VSTFiles folder:\n\n\taeffect.h\n\taeffectx.h\n\taudioeffect.h\n"
                                                 "\taudioeffectx.h\n\tvstplug.def\n\nAfter copying these files, you "
                                                 "can enable VST compatibility!"),
                  -1);
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_EDITPROJ_VST_COMPATIBLE));
        // With them: the GUI choice shows and hides with the switch.
        m_view.sdk = true;
        click(d, IDC_EDITPROJ_VST_COMPATIBLE);
        EXPECT_TRUE(isVisible(d, IDC_EDITPROJ_CLIENT_GUI));
        click(d, IDC_EDITPROJ_VST_COMPATIBLE);
        EXPECT_FALSE(isVisible(d, IDC_EDITPROJ_CLIENT_GUI));
        EXPECT_FALSE(isVisible(d, IDC_EDITPROJ_CUSTOM_GUI));

        const CString notFound = "Files Not Found.\n\nAre you sure you have the proper version of Velkari? ";
        responder.clear();
        click(d, IDC_EDITPROJ_WRITE_AU);
        click(d, IDC_EDITPROJ_WRITE_VST);
        EXPECT_EQ(boxTexts(responder), (std::vector<CString>{CString("AU ") + notFound, CString("VST ") + notFound}));
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_EDITPROJ_WRITE_AU));
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_EDITPROJ_WRITE_VST));
        EXPECT_FALSE(isVisible(d, IDC_EDITPROJ_VST_PLUGIN_CODE));

        m_view.au = true;
        m_view.vstWrap = true;
        click(d, IDC_EDITPROJ_WRITE_AU);
        for (int id : {IDC_EDITPROJ_AU_COMPANY_CODE, IDC_EDITPROJ_AU_PLUGIN_CODE, IDC_EDITPROJ_AU_VALIDATION, 1799, 1823})
            EXPECT_TRUE(isVisible(d, id)) << id;
        d.SetDlgItemText(IDC_EDITPROJ_AU_COMPANY_CODE, "Acme");
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_AU_VALIDATION), "") << "no plug-in code yet";
        d.SetDlgItemText(IDC_EDITPROJ_AU_PLUGIN_CODE, "Vkfx");
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_AU_VALIDATION), "auval -v aumu Vkfx Acme");
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_AU_VALIDATION_FX), "auval -v aufx Vkfx Acme");
        // The codes take four characters.
        d.SetDlgItemText(IDC_EDITPROJ_AU_COMPANY_CODE, "");
        d.GetDlgItem(IDC_EDITPROJ_AU_COMPANY_CODE)->SetFocus();
        typeInto(d, IDC_EDITPROJ_AU_COMPANY_CODE, "VelkariCo");
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_AU_COMPANY_CODE), "Velk");
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_AU_VALIDATION), "auval -v aumu Vkfx Velk");
        click(d, IDC_EDITPROJ_WRITE_AU);
        EXPECT_FALSE(isVisible(d, IDC_EDITPROJ_AU_VALIDATION));

        click(d, IDC_EDITPROJ_WRITE_VST);
        EXPECT_TRUE(isVisible(d, IDC_EDITPROJ_VST_PLUGIN_CODE));
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_VST_PLUGIN_CODE), "VkFx");
        click(d, IDC_EDITPROJ_WRITE_VST);
        EXPECT_FALSE(isVisible(d, IDC_EDITPROJ_VST_PLUGIN_CODE));
        EXPECT_EQ(responder.promptsOf(Kind::MessageBox).size(), 2u);
        click(d, IDCANCEL);
    });
}

TEST_F(EditProjectDialogTest, TheViewFindsTheVSTSDKFilesInTheDataFolder)
{
    CDesignerView view;
    EXPECT_FALSE(view.isVST2SDKPresent()) << "no VSTFiles folder";
    const fs::path folder = fs::path(getDataFolder().GetString()) / "VSTFiles";
    fs::create_directories(folder);
    const char* files[] = {"aeffect.h", "aeffectx.h", "audioeffect.h", "audioeffectx.h", "vstplug.def"};
    for (const char* missing : files) {
        for (const char* name : files)
            if (name != missing)
                std::ofstream(folder / name) << "//";
        fs::remove(folder / missing);
        EXPECT_FALSE(view.isVST2SDKPresent()) << "without " << missing;
    }
    std::ofstream(folder / files[4]) << "//";  // the last one removed
    EXPECT_TRUE(view.isVST2SDKPresent());
    EXPECT_TRUE(view.areAUTemplatesPresent()) << "the AU templates are installed beside the program";
    // The VST(Win) wrapper templates are installed beside the program, the
    // effect's and the synthesiser's.
    EXPECT_TRUE(view.areVSTWrapTemplatesPresent());
    auto* pProject = new CDSPProject;
    pProject->m_bOutputOnlyPlugIn = true;
    view.setProject(pProject);
    EXPECT_TRUE(view.areVSTWrapTemplatesPresent());
}

// The dialog asks the program's own view: the SDK files of the data folder
// and the installed wrapper templates decide its two VST switches.
TEST_F(EditProjectDialogTest, TheVSTSwitchesFollowTheFilesOnDisk)
{
    ScopedUiResponder responder;
    CDesignerView view;
    CEditProjectDialog dlg;
    fillNew(dlg);
    dlg.m_pDesignerView = &view;
    dlg.m_sVSTPlugInCode = "VkFx";
    const fs::path folder = fs::path(getDataFolder().GetString()) / "VSTFiles";
    const fs::path cwd = fs::current_path();
    runModal(dlg, [&](CDialog& d) {
        d.CheckDlgButton(IDC_EDITPROJ_VST_COMPATIBLE, BST_UNCHECKED);
        click(d, IDC_EDITPROJ_VST_COMPATIBLE);
        EXPECT_EQ(boxTexts(responder), (std::vector<CString>{CEditProjectDialog::vstFilesMissingText()}));
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_EDITPROJ_VST_COMPATIBLE));

        fs::create_directories(folder);
        for (const char* name : {"aeffect.h", "aeffectx.h", "audioeffect.h", "audioeffectx.h", "vstplug.def"})
            std::ofstream(folder / name) << "//";
        click(d, IDC_EDITPROJ_VST_COMPATIBLE);
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_EDITPROJ_VST_COMPATIBLE));
        EXPECT_TRUE(isVisible(d, IDC_EDITPROJ_CLIENT_GUI));
        EXPECT_TRUE(isVisible(d, IDC_EDITPROJ_CUSTOM_GUI));
        click(d, IDC_EDITPROJ_VST_COMPATIBLE);

        fs::remove(folder / "audioeffectx.h");
        click(d, IDC_EDITPROJ_VST_COMPATIBLE);
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_EDITPROJ_VST_COMPATIBLE));
        EXPECT_FALSE(isVisible(d, IDC_EDITPROJ_CLIENT_GUI));
        EXPECT_EQ(boxTexts(responder).size(), 2u);

        click(d, IDC_EDITPROJ_WRITE_VST);
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_EDITPROJ_WRITE_VST));
        EXPECT_TRUE(isVisible(d, IDC_EDITPROJ_VST_PLUGIN_CODE));
        EXPECT_EQ(itemText(d, IDC_EDITPROJ_VST_PLUGIN_CODE), "VkFx");
        EXPECT_EQ(boxTexts(responder).size(), 2u);
        click(d, IDCANCEL);
    });
    EXPECT_EQ(fs::current_path(), cwd);
}

TEST_F(EditProjectDialogTest, TheViewAnswersOutputOnlyFromItsProject)
{
    CDesignerView view;
    EXPECT_FALSE(view.isProjectOutputOnly()) << "no project";
    auto* pProject = new CDSPProject;
    view.setProject(pProject);
    EXPECT_FALSE(view.isProjectOutputOnly());
    pProject->m_bOutputOnlyPlugIn = true;
    EXPECT_TRUE(view.isProjectOutputOnly());
}

TEST_F(EditProjectDialogTest, PictureOfTheDialog)
{
    CEditProjectDialog dlg;
    fillNew(dlg);
    dlg.m_sProjectName = "MySynth";
    dlg.m_sHeaderFile = "MySynth.h";
    dlg.m_sSourceFile = "MySynth.cpp";
    dlg.m_ProjectPlugIns.Add("Delta");
    runModal(dlg, [](CDialog& d) {
        savePicture(d, "edit_project_dialog");
        click(d, IDCANCEL);
    });
}

}  // namespace
}  // namespace velkari::test

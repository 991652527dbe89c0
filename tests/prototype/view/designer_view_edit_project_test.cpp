// Edit Project on real project folders: the dialog preset from what the
// sources hold; each addition and removal reaching the plug-in header and
// every IDE project file; flags, vendor and settings rewritten and stored;
// OK without a change writing nothing; the closing box telling which steps
// failed; the command reached from the File menu and the "Edit" button; the
// dialog opening centred on the main window, whole on the work area.
#include "project_files_fixture.h"

#include "fake_codeblocks.h"
#include "app/compiler_kinds.h"
#include "codegen/project/code_central_services.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/gdi_system.h"
#include "prototype/dialogs/edit_project_dialog.h"
#include "resources/dialogs/designer_view_dialog.h"
#include "resources/dialogs/edit_project_dialog.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace velkari::test {

IMPLEMENT_DYNCREATE(CProjectFilesView, CDesignerView)

namespace {

namespace fs = std::filesystem;

const CString kEditedText = CDesignerView::editProjectClosingText({});

const char* const kIDEFiles[] = {"Echo.vcproj", "Echo.vcxproj", "Echo.cbp"};

std::vector<std::string> stockObjectNames()
{
    CStringArray names;
    CCodeCentralServices::listStockObjects(names);
    std::vector<std::string> result;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        result.push_back(names.GetAt(i).str());
    return result;
}

// The controller's hand-back gives the focus to the program's window on the
// desktop, for the scope of the object.
struct ForegroundReturnTo {
    ForegroundReturnTo(CCompilerController& compiler, CFakeDesktop& desktop, DesktopWindow program)
        : m_compiler(compiler)
    {
        compiler.setForegroundReturn([&desktop, program] { desktop.focus(program); });
    }
    ~ForegroundReturnTo() { m_compiler.setForegroundReturn([] {}); }
    CCompilerController& m_compiler;
};

class EditProjectTest : public ProjectFilesTest {
protected:
    fs::path echo() const { return projectFolder("Echo"); }

    // Runs Edit Project; the driver changes the dialog, then OK is pressed.
    // The dialog as it was shown is kept.
    void edit(const std::function<void(CEditProjectDialog&)>& change)
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            auto& dialog = dynamic_cast<CEditProjectDialog&>(d);
            m_shown.projects = listTexts(d, IDC_EDITPROJ_PROJECT_PLUGINS);
            m_shown.existing = listTexts(d, IDC_EDITPROJ_EXISTING_PLUGINS);
            m_shown.reverb = d.IsDlgButtonChecked(IDC_EDITPROJ_REVERB) == BST_CHECKED;
            m_shown.fft = d.IsDlgButtonChecked(IDC_EDITPROJ_FFT) == BST_CHECKED;
            m_shown.outputOnly = d.IsDlgButtonChecked(IDC_EDITPROJ_OUTPUT_ONLY) == BST_CHECKED;
            m_shown.customGUI = d.IsDlgButtonChecked(IDC_EDITPROJ_CUSTOM_GUI) == BST_CHECKED;
            d.GetDlgItemText(IDC_EDITPROJ_LATENCY, m_shown.latency);
            d.GetDlgItemText(IDC_EDITPROJ_FOLDER, m_shown.folder);
            d.GetDlgItemText(IDC_EDITPROJ_COMPANY, m_shown.company);
            m_shown.browseHidden = !d.GetDlgItem(IDC_EDITPROJ_BROWSE)->IsWindowVisible();
            if (change)
                change(dialog);
            dialog.OnOK();
        });
        view->editProject();
        EXPECT_EQ(driver.dialogsShown(), 1);
    }
    static std::vector<std::string> listTexts(CDialog& d, int id)
    {
        std::vector<std::string> texts;
        auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(id));
        for (int i = 0; list && i < list->GetCount(); ++i) {
            CString text;
            list->GetText(i, text);
            texts.push_back(text.str());
        }
        return texts;
    }
    static void check(CDialog& d, int id, bool on) { d.CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED); }
    static void addModule(CDialog& d, const char* name)
    {
        auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(IDC_EDITPROJ_EXISTING_PLUGINS));
        ASSERT_NE(list, nullptr);
        list->SetCurSel(list->FindStringExact(-1, name));
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EDITPROJ_ADD, BN_CLICKED),
                      reinterpret_cast<LPARAM>(d.GetDlgItem(IDC_EDITPROJ_ADD)->GetSafeHwnd()));
    }
    // What the project file holds now.
    std::unique_ptr<CDSPProject> stored()
    {
        auto pProject = std::make_unique<CDSPProject>();
        EXPECT_TRUE(pProject->loadProjectFile(CString((echo() / "Echo.prj").string().c_str())));
        return pProject;
    }
    // Whether the plug-in header includes the file and every IDE project
    // file names it.
    bool everywhere(const std::string& file, bool bInclude)
    {
        bool bAll = true;
        if (bInclude)
            bAll &= fileHolds(echo() / "Echo.h", "#include \"" + file + "\"");
        for (const char* ide : kIDEFiles)
            bAll &= fileHolds(echo() / ide, "\"" + file + "\"");
        return bAll;
    }
    bool nowhere(const std::string& file)
    {
        bool bNone = !fileHolds(echo() / "Echo.h", "#include \"" + file + "\"");
        for (const char* ide : kIDEFiles)
            bNone &= !fileHolds(echo() / ide, "\"" + file + "\"");
        return bNone;
    }

    struct Shown {
        std::vector<std::string> projects, existing;
        bool reverb = false, fft = false, outputOnly = false, customGUI = false, browseHidden = false;
        CString latency, folder, company;
    } m_shown;
    // The files (relative to the projects folder) that the last edit changed.
    std::vector<std::string> m_changed;
};

TEST_F(EditProjectTest, TheDialogShowsWhatTheSourcesHold)
{
    delete makeProject("Chorus");
    delete makeProject("Flanger");
    delete makeProject("Other");
    CDSPProject* pProject = openProject("Echo", true, true);
    pProject->m_fPlugInEx[0] = 48.6f;
    // The header includes Chorus: it is part of the project.
    std::string header = readFile(echo() / "Echo.h");
    header.replace(header.find("#include \"plugin.h\""), 0, "#include \"plugin.h\"\n#include \"Chorus.h\"\n");
    writeFile(echo() / "Echo.h", header);
    // The source asks for the custom GUI.
    std::string source = readFile(echo() / "Echo.cpp");
    source.replace(source.find("m_bUseCustomVSTGUI = false;"), 27, "m_bUseCustomVSTGUI = true;");
    writeFile(echo() / "Echo.cpp", source);

    ScopedUiResponder responder;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        m_shown.projects = listTexts(d, IDC_EDITPROJ_PROJECT_PLUGINS);
        m_shown.existing = listTexts(d, IDC_EDITPROJ_EXISTING_PLUGINS);
        m_shown.reverb = d.IsDlgButtonChecked(IDC_EDITPROJ_REVERB) == BST_CHECKED;
        m_shown.fft = d.IsDlgButtonChecked(IDC_EDITPROJ_FFT) == BST_CHECKED;
        m_shown.customGUI = d.IsDlgButtonChecked(IDC_EDITPROJ_CUSTOM_GUI) == BST_CHECKED;
        d.GetDlgItemText(IDC_EDITPROJ_LATENCY, m_shown.latency);
        d.GetDlgItemText(IDC_EDITPROJ_FOLDER, m_shown.folder);
        d.GetDlgItemText(IDC_EDITPROJ_COMPANY, m_shown.company);
        m_shown.browseHidden = !d.GetDlgItem(IDC_EDITPROJ_BROWSE)->IsWindowVisible();
        auto* pName = d.GetDlgItem(IDC_EDITPROJ_NAME);
        EXPECT_TRUE(pName->GetStyle() & ES_READONLY);
        d.EndDialog(IDCANCEL);
    });
    view->editProject();
    EXPECT_EQ(m_shown.projects, (std::vector<std::string>{"Chorus"}));
    EXPECT_EQ(m_shown.existing, (std::vector<std::string>{"Flanger", "Other"})) << "never the project itself";
    EXPECT_TRUE(m_shown.reverb);
    EXPECT_TRUE(m_shown.fft);
    EXPECT_TRUE(m_shown.customGUI);
    EXPECT_EQ(m_shown.latency, CString("49"));
    EXPECT_EQ(m_shown.folder, CString(m_projects.string().c_str()));
    EXPECT_EQ(m_shown.company, CString("Quiet Rooms"));
    EXPECT_TRUE(m_shown.browseHidden);
    EXPECT_TRUE(responder.prompts().empty());
}

TEST_F(EditProjectTest, OKWithoutAChangeWritesNothingAndCancelChangesNothing)
{
    openProject("Echo", true, false);
    view->startViewTimer(CDesignerView::kBuildLogTimer, 1000);
    view->startViewTimer(CDesignerView::kIDEStateTimer, 1000);
    const Snapshot before = snapshot(m_projects);

    // Cancel: nothing changes, the timers keep running, no box.
    {
        ScopedUiResponder responder;
        CDialog::ScopedModalDriver driver([](CDialog& d) { d.EndDialog(IDCANCEL); });
        view->editProject();
        EXPECT_TRUE(responder.prompts().empty());
    }
    EXPECT_TRUE(view->isTimerRunning(CDesignerView::kBuildLogTimer));
    EXPECT_TRUE(changedFiles(before, snapshot(m_projects)).empty());

    // OK as shown: every byte stays, the closing box comes, only timer 0 runs again.
    ScopedUiResponder responder;
    edit(nullptr);
    EXPECT_EQ(changedFiles(before, snapshot(m_projects)), std::vector<std::string>{});
    EXPECT_EQ(boxTexts(responder), std::vector<CString>{kEditedText});
    EXPECT_TRUE(view->isTimerRunning(CDesignerView::kIDEStateTimer));
    EXPECT_FALSE(view->isTimerRunning(CDesignerView::kBuildLogTimer));
}

TEST_F(EditProjectTest, EachChangeReachesEveryFileAndASecondRunChangesNothing)
{
    struct Case {
        const char* name;
        bool bStock, bFFT;  // what the project includes before the edit
        std::function<void(CEditProjectDialog&)> change;
        std::function<void()> verify;
    };
    const std::vector<std::string> stock = stockObjectNames();
    ASSERT_FALSE(stock.empty());
    const std::vector<Case> cases = {
        {"reverb objects ticked", false, false, [](CEditProjectDialog& d) { check(d, IDC_EDITPROJ_REVERB, true); },
         [&] {
             for (const std::string& object : stock) {
                 EXPECT_TRUE(fs::exists(echo() / (object + ".cpp"))) << object;
                 EXPECT_TRUE(everywhere(object + ".h", true)) << object;
                 EXPECT_TRUE(everywhere(object + ".cpp", false)) << object;
             }
             EXPECT_TRUE(nowhere("FFT.h"));
         }},
        {"FFT ticked", false, false, [](CEditProjectDialog& d) { check(d, IDC_EDITPROJ_FFT, true); },
         [&] {
             EXPECT_TRUE(fs::exists(echo() / "FFT.h"));
             EXPECT_TRUE(everywhere("FFT.h", true));
             EXPECT_TRUE(everywhere("FFT.cpp", false));
             EXPECT_TRUE(nowhere(stock.front() + ".h"));
         }},
        {"another project added", false, false, [](CEditProjectDialog& d) { addModule(d, "Chorus"); },
         [&] {
             EXPECT_EQ(readFile(echo() / "Chorus.cpp"), readFile(projectFolder("Chorus") / "Chorus.cpp"));
             EXPECT_TRUE(everywhere("Chorus.h", true));
             EXPECT_TRUE(everywhere("Chorus.cpp", false));
         }},
        {"reverb objects unticked", true, false, [](CEditProjectDialog& d) { check(d, IDC_EDITPROJ_REVERB, false); },
         [&] {
             for (const std::string& object : stock) {
                 EXPECT_TRUE(nowhere(object + ".h")) << object;
                 EXPECT_TRUE(nowhere(object + ".cpp")) << object;
                 EXPECT_TRUE(fs::exists(echo() / (object + ".cpp"))) << "the files stay: " << object;
             }
         }},
        {"FFT unticked", false, true, [](CEditProjectDialog& d) { check(d, IDC_EDITPROJ_FFT, false); },
         [&] {
             EXPECT_TRUE(nowhere("FFT.h"));
             EXPECT_TRUE(nowhere("FFT.cpp"));
             EXPECT_TRUE(fs::exists(echo() / "FFT.cpp"));
         }},
        {"output only", false, false, [](CEditProjectDialog& d) { check(d, IDC_EDITPROJ_OUTPUT_ONLY, true); },
         [&] {
             EXPECT_TRUE(fileHolds(echo() / "Echo.cpp", "m_bOutputOnlyPlugIn = true;"));
             EXPECT_TRUE(fileHolds(echo() / "Echo.cbp", "\"synthfunctions.h\""));
             EXPECT_TRUE(stored()->m_bOutputOnlyPlugIn);
         }},
        {"custom GUI", false, false,
         [](CEditProjectDialog& d) {
             d.CheckRadioButton(IDC_EDITPROJ_CLIENT_GUI, IDC_EDITPROJ_CUSTOM_GUI, IDC_EDITPROJ_CUSTOM_GUI);
         },
         [&] {
             EXPECT_TRUE(fileHolds(echo() / "Echo.cpp", "m_bUseCustomVSTGUI = true;"));
             EXPECT_TRUE(stored()->m_bUseCustomVSTGUI);
         }},
        {"company", false, false, [](CEditProjectDialog& d) { d.SetDlgItemText(IDC_EDITPROJ_COMPANY, "Loud Halls"); },
         [&] {
             // The vendor and the stored project, nothing else.
             EXPECT_EQ(m_changed, (std::vector<std::string>{"Echo/Echo.prj", "Echo/VelkariDLL.cpp"}));
             EXPECT_TRUE(fileHolds(echo() / "VelkariDLL.cpp", "\"Loud Halls\""));
             EXPECT_FALSE(fileHolds(echo() / "VelkariDLL.cpp", "\"Quiet Rooms\""));
             EXPECT_EQ(stored()->m_sCompanyName, CString("Loud Halls"));
         }},
        {"latency and side-chain", false, false,
         [](CEditProjectDialog& d) {
             d.SetDlgItemText(IDC_EDITPROJ_LATENCY, "64");
             check(d, IDC_EDITPROJ_SIDECHAIN, true);
         },
         [&] {
             const auto pProject = stored();
             EXPECT_EQ(pProject->m_fPlugInEx[0], 64.0f);
             EXPECT_TRUE(pProject->m_bEnableSidechain);
             EXPECT_EQ(pProject->m_uPlugInEx[4], 1u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useProjectsFolder(m_root / c.name);
        delete makeProject("Chorus");
        CDSPProject* pProject = openProject("Echo", c.bStock, c.bFFT);
        pProject->m_bWriteAUWrappers = true;
        ScopedUiResponder responder;
        const Snapshot before = snapshot(m_projects);
        edit(c.change);
        m_changed = changedFiles(before, snapshot(m_projects));
        EXPECT_EQ(boxTexts(responder), std::vector<CString>{kEditedText});
        c.verify();
        EXPECT_FALSE(stored()->m_bWriteAUWrappers) << "never kept set";
        EXPECT_FALSE(pProject->m_bWriteAUWrappers);

        // The same answers again change no byte.
        const Snapshot after = snapshot(m_projects);
        edit(nullptr);
        EXPECT_EQ(changedFiles(after, snapshot(m_projects)), std::vector<std::string>{});
        view->setProject(nullptr);
    }
}

TEST_F(EditProjectTest, ReverbObjectsTickedAgainKeepTheFilesThereAndComeBackEverywhere)
{
    openProject("Echo", true, false);
    const std::string object = stockObjectNames().front();
    const Snapshot included = snapshot(echo());
    ScopedUiResponder responder;
    edit([](CEditProjectDialog& d) { check(d, IDC_EDITPROJ_REVERB, false); });
    EXPECT_TRUE(nowhere(object + ".h"));
    // The user changed the object meanwhile: ticking again keeps the change.
    writeFile(echo() / (object + ".cpp"), "// tuned by the user\n");
    edit([](CEditProjectDialog& d) { check(d, IDC_EDITPROJ_REVERB, true); });
    EXPECT_EQ(readFile(echo() / (object + ".cpp")), "// tuned by the user\n");
    EXPECT_TRUE(everywhere(object + ".h", true));
    EXPECT_TRUE(everywhere(object + ".cpp", false));
    EXPECT_EQ(boxTexts(responder), (std::vector<CString>{kEditedText, kEditedText}));
    // Each list names the object once, as before the removal.
    for (const char* file : {"Echo.h", "Echo.vcxproj", "Echo.cbp"}) {
        const std::string text = readFile(echo() / file);
        const std::string name = "\"" + object + ".h\"";
        const std::string was = included.at(file);
        auto count = [&](const std::string& in) {
            size_t n = 0;
            for (size_t at = in.find(name); at != std::string::npos; at = in.find(name, at + 1))
                ++n;
            return n;
        };
        EXPECT_EQ(count(text), count(was)) << file;
        EXPECT_EQ(count(text), 1u) << file;
    }
}

TEST_F(EditProjectTest, TheClosingBoxTellsWhichStepsFailed)
{
    ScopedUiResponder responder;
    // Without a project: only the message.
    view->editProject();
    EXPECT_EQ(boxTexts(responder), std::vector<CString>{"Open an existing Project first!"});

    // The plug-in source is gone, and the project file cannot be written.
    CDSPProject* pProject = openProject("Echo");
    fs::remove(echo() / "Echo.cpp");
    fs::remove(echo() / "Echo.prj");
    fs::create_directories(echo() / "Echo.prj" / "in-the-way");
    responder.clear();
    edit([](CEditProjectDialog& d) { check(d, IDC_EDITPROJ_FFT, true); });
    const std::vector<CString> texts = boxTexts(responder);
    ASSERT_FALSE(texts.empty());
    const CString& closing = texts.back();
    EXPECT_NE(closing, kEditedText);
    EXPECT_GE(closing.Find("missing: " + CString((echo() / "Echo.cpp").string().c_str())), 0) << closing.str();
    EXPECT_GE(closing.Find("the project file could not be saved: " + pProject->m_sProjectFile), 0) << closing.str();
    EXPECT_GE(closing.Find("the plug-in code could not be synchronized"), 0) << closing.str();
    // What could be done was done, and the command ended as it does.
    EXPECT_TRUE(everywhere("FFT.h", true));
    EXPECT_TRUE(view->isTimerRunning(CDesignerView::kIDEStateTimer));
}

// OK with the project's IDE open: the waits for the IDE to save let the
// window's events run. A message posted to the window as the first Save All
// reaches the IDE is handled before the program types anything more into the
// IDE, while the edit is still under way.
TEST_F(EditProjectTest, TheWindowAnswersWhileOKWaitsForTheIDE)
{
    openProject("Echo");
    CFakeDesktop desktop;
    CScopedDesktop scope(desktop);
    const DesktopWindow program = desktop.addWindow("Echo - Velkari(tm)", "velkari", 4343);
    view->m_compiler.m_dwQuestionWaitMs = 0;
    view->m_compiler.m_dwRewriteQuestionWaitMs = 0;
    view->m_dwSaveWaitMs = 300;
    bool posted = false;
    std::ptrdiff_t saveAllsWhenHandled = -1;
    size_t promptsWhenHandled = 0;
    desktop.afterKey = [&](const FakeKeyEvent& e) {
        if (!posted && !e.isRelease() && e.vk == 'S') {
            posted = true;
            view->PostMessage(CProjectFilesView::kProbeMessage);
        }
    };
    // Code::Blocks open on Echo; it handles Save All a while after its keys.
    FakeCodeBlocks codeBlocks(desktop, echo(), m_root / "ide-config");
    codeBlocks.attach();
    codeBlocks.open("Echo.cpp");
    codeBlocks.busyLooks = 10;
    const DesktopWindow ide = codeBlocks.window();
    desktop.focus(program);
    const ForegroundReturnTo handBack(view->m_compiler, desktop, program);
    const auto saveAlls = [&] {
        return std::count_if(desktop.keyEvents.begin(), desktop.keyEvents.end(),
                             [&](const FakeKeyEvent& e) { return !e.isRelease() && e.vk == 'S' && e.target == ide; });
    };
    view->m_onProbe = [&] {
        saveAllsWhenHandled = saveAlls();
        promptsWhenHandled = prompts->prompts().size();
    };
    const size_t promptsBefore = prompts->prompts().size();
    edit([](CEditProjectDialog& d) { check(d, IDC_EDITPROJ_OUTPUT_ONLY, true); });
    ASSERT_TRUE(posted) << "Save All reached the IDE";
    EXPECT_EQ(saveAllsWhenHandled, 1) << "the message waited for " << saveAllsWhenHandled - 1 << " more Save All";
    EXPECT_EQ(promptsWhenHandled, promptsBefore) << "handled before the closing box";
    ASSERT_GT(prompts->prompts().size(), promptsBefore);
    EXPECT_EQ(prompts->prompts().back().text, kEditedText);
    EXPECT_TRUE(stored()->m_bOutputOnlyPlugIn);
}

// Edit Project rewrites files Code::Blocks holds (the plug-in's header in
// an editor, its project file) and then brings the IDE to the front. The
// IDE asks about each as it becomes active: the program answers "Yes" to
// each file's "Reload file?" before it leaves the IDE in front, so that the
// editors hold what is on disk (a user's "No" would keep the old text for
// the next save). "Reload Project?" is left to the user, as the closing
// message asks.
TEST_F(EditProjectTest, TheIDEsQuestionsAboutTheRewrittenFilesAreAnsweredBeforeItIsBroughtToTheFront)
{
    openProject("Echo");
    CFakeDesktop desktop;
    CScopedDesktop scope(desktop);
    const DesktopWindow program = desktop.addWindow("Echo - Velkari(tm)", "velkari", 4343);
    view->m_compiler.m_dwQuestionWaitMs = 50;
    view->m_compiler.m_dwRewriteQuestionWaitMs = 3000;
    view->m_dwSaveWaitMs = 300;
    FakeCodeBlocks codeBlocks(desktop, echo(), m_root / "ide-config");
    codeBlocks.attach();
    codeBlocks.open("Echo.h");
    codeBlocks.open("Echo.cpp");
    desktop.focus(program);
    const ForegroundReturnTo handBack(view->m_compiler, desktop, program);
    view->m_compiler.watchProjectFolder(echo().c_str());

    // The FFT objects join: the header includes them and the project lists them.
    edit([](CEditProjectDialog& d) { check(d, IDC_EDITPROJ_FFT, true); });
    ASSERT_TRUE(everywhere("FFT.h", true));
    EXPECT_EQ(prompts->prompts().back().text, kEditedText);
    // The IDE has had its time to ask (it asks a few looks after its activation).
    for (int look = 0; look < 2 * codeBlocks.askAfterLooks + 2; ++look)
        desktop.topLevelWindows();
    std::vector<std::string> questionsLeft;
    for (DesktopWindow w : desktop.topLevelWindows()) {
        const CString title = desktop.windowText(w);
        if (title == "Reload file?" || title == "Reload Project?")
            questionsLeft.push_back(title.str());
    }
    EXPECT_EQ(questionsLeft, std::vector<std::string>{"Reload Project?"}) << "only the user's question is left";
    EXPECT_EQ(codeBlocks.editorText("Echo.h"), readFile(echo() / "Echo.h")) << "the editor reloaded the header";
    EXPECT_FALSE(codeBlocks.isModified("Echo.h"));
    EXPECT_EQ(codeBlocks.projectReloads, 0) << "the project's reload is the user's to agree to";
    EXPECT_EQ(desktop.windowProcessId(desktop.foregroundWindow()), codeBlocks.processId())
        << "the IDE is in front at the end";
    EXPECT_TRUE(codeBlocks.keysTyped.empty()) << codeBlocks.keysTyped;
}

TEST_F(EditProjectTest, TheFileMenuAndTheEditButtonRunTheCommand)
{
    openProject("Echo");
    ScopedUiResponder responder;
    struct Way {
        const char* name;
        std::function<void()> run;
        const char* object;  // what the edit adds
    };
    const Way ways[] = {
        {"File > Edit Project", [&] { frame->SendMessage(WM_COMMAND, MAKEWPARAM(32839, 0), 0); }, "FFT"},
        {"the Edit button",
         [&] {
             view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EDIT_PROJECT, BN_CLICKED),
                               reinterpret_cast<LPARAM>(view->GetDlgItem(IDC_EDIT_PROJECT)->GetSafeHwnd()));
         },
         "CombFilter"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        responder.clear();
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            auto& dialog = dynamic_cast<CEditProjectDialog&>(d);
            check(d, std::string(way.object) == "FFT" ? IDC_EDITPROJ_FFT : IDC_EDITPROJ_REVERB, true);
            dialog.OnOK();
        });
        way.run();
        EXPECT_EQ(driver.dialogsShown(), 1);
        EXPECT_TRUE(everywhere(std::string(way.object) + ".h", true));
        EXPECT_EQ(boxTexts(responder), std::vector<CString>{kEditedText});
    }
}

// The dialog opens centred on the main window wherever that stands, as the
// message boxes do, and whole on the work area when the main window's middle
// is too near the work area's edge for that; New Project shows it alike.
TEST_F(EditProjectTest, TheDialogOpensCentredOnTheMainWindow)
{
    openProject("Echo");
    ScopedUiResponder responder;
    RECT workArea{};
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0));
    const CRect work(workArea);
    const auto clickButton = [&](int id) {
        view->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                          reinterpret_cast<LPARAM>(view->GetDlgItem(id)->GetSafeHwnd()));
    };
    struct Way {
        const char* name;
        std::function<void()> run;
    };
    const Way ways[] = {
        {"File > Edit Project", [&] { frame->SendMessage(WM_COMMAND, MAKEWPARAM(32839, 0), 0); }},
        {"the Edit button", [&] { clickButton(IDC_EDIT_PROJECT); }},
        {"File > New Project", [&] { frame->SendMessage(WM_COMMAND, MAKEWPARAM(57600, 0), 0); }},
    };
    struct Where {
        const char* name;
        CRect frame;
        bool centred;  // else only whole on the work area
    };
    const Where places[] = {
        {"main window inside the work area",
         CRect(work.left + 30, work.top + 20, work.right - 30, work.bottom - 20), true},
        {"main window hanging past the work area's bottom right",
         CRect(work.CenterPoint(), CSize(work.Width(), work.Height())), false},
    };
    for (const Where& where : places) {
        frame->MoveWindow(&where.frame);
        frame->ShowWindow(SW_SHOW);
        pumpEvents();
        CRect main;
        frame->GetWindowRect(&main);
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(where.name) + ", " + way.name);
            CRect shown;
            CDialog::ScopedModalDriver driver([&](CDialog& d) {
                ASSERT_NE(dynamic_cast<CEditProjectDialog*>(&d), nullptr);
                d.GetWindowRect(&shown);
                d.EndDialog(IDCANCEL);
            });
            way.run();
            ASSERT_EQ(driver.dialogsShown(), 1);
            ASSERT_FALSE(shown.IsRectEmpty());
            if (where.centred) {
                EXPECT_NEAR(shown.CenterPoint().x, main.CenterPoint().x, 1);
                EXPECT_NEAR(shown.CenterPoint().y, main.CenterPoint().y, 1);
            }
            EXPECT_GE(shown.left, work.left);
            EXPECT_GE(shown.top, work.top);
            EXPECT_LE(shown.right, work.right);
            EXPECT_LE(shown.bottom, work.bottom);
        }
    }
}


// The IDE holds text typed into the plug-in source, unsaved, and saves it
// only a while after Save All: Edit Project has the save proven before it
// reads any file, once for all its rewrites and the synchronisation, and the
// typed text ends up on disk beside every change. When the save is never
// proven, nothing of the project changes (no file, no setting) and the
// closing box says why.
class EditProjectWithIDETest : public EditProjectTest {
protected:
    void SetUp() override
    {
        EditProjectTest::SetUp();
        if (HasFatalFailure())
            return;
        openProject("Echo");
        m_ide = std::make_unique<FakeCodeBlocks>(m_desktop, echo(), m_root / "ide-config");
        m_ide->attach();
        m_ide->open("Echo.cpp");
        const DesktopWindow program = m_desktop.addWindow("Velkari");
        m_desktop.focus(program);
        view->m_compiler.setForegroundReturn([this, program] { m_desktop.focus(program); });
        view->m_compiler.m_dwQuestionWaitMs = 0;
        view->m_compiler.watchProjectFolder(echo().string().c_str());
    }
    std::string typedSource(const std::string& line)
    {
        std::string text = readFile(echo() / "Echo.cpp");
        const std::string anchor = "#include \"Echo.h\"";
        const size_t at = text.find(anchor);
        EXPECT_NE(at, std::string::npos);
        return text.insert(at + anchor.size(), "\n" + line);
    }
    CFakeDesktop m_desktop;
    CScopedDesktop m_scope{m_desktop};
    std::unique_ptr<FakeCodeBlocks> m_ide;
};

TEST_F(EditProjectWithIDETest, TypedTextInTheIDEIsKeptAndOneSaveServesTheWholeEdit)
{
    m_ide->type("Echo.cpp", typedSource("int typedBeforeEditProject = 9;"));
    m_ide->busyLooks = 20;
    ScopedUiResponder responder;
    edit([](CEditProjectDialog& d) {
        check(d, IDC_EDITPROJ_OUTPUT_ONLY, true);
        check(d, IDC_EDITPROJ_FFT, true);
        d.SetDlgItemText(IDC_EDITPROJ_COMPANY, "Loud Rooms");
    });
    EXPECT_EQ(boxTexts(responder), std::vector<CString>{kEditedText});
    EXPECT_EQ(m_ide->saveAllKeys, 1) << "one proven Save All for the whole Edit Project";
    EXPECT_FALSE(m_ide->isModified("Echo.cpp")) << "the IDE saved";
    const std::string source = readFile(echo() / "Echo.cpp");
    EXPECT_NE(source.find("int typedBeforeEditProject = 9;"), std::string::npos) << "the typed text is kept";
    EXPECT_NE(source.find("m_bOutputOnlyPlugIn = true;"), std::string::npos);
    EXPECT_TRUE(everywhere("FFT.h", true));
    EXPECT_TRUE(fileHolds(echo() / "VelkariDLL.cpp", "Loud Rooms"));
    EXPECT_EQ(stored()->m_sCompanyName, CString("Loud Rooms"));
}

TEST_F(EditProjectWithIDETest, ASaveNeverProvenChangesNothingAndTheClosingBoxSaysWhy)
{
    // It handles Save All but cannot save the editor in front.
    m_ide->type("Echo.cpp", typedSource("int neverSaved = 10;"));
    m_ide->savesNoEditor = true;
    view->m_compiler.m_dwSaveConfirmMs = 300;
    view->startViewTimer(CDesignerView::kIDEStateTimer, 1000);
    const Snapshot before = snapshot(m_projects);
    ScopedUiResponder responder;
    edit([](CEditProjectDialog& d) {
        check(d, IDC_EDITPROJ_OUTPUT_ONLY, true);
        check(d, IDC_EDITPROJ_FFT, true);
        d.SetDlgItemText(IDC_EDITPROJ_COMPANY, "Loud Rooms");
    });
    EXPECT_EQ(changedFiles(before, snapshot(m_projects)), std::vector<std::string>{}) << "no file was written";
    EXPECT_EQ(view->getProject()->m_sCompanyName, CString("Quiet Rooms")) << "the project keeps its settings";
    EXPECT_FALSE(view->getProject()->m_bOutputOnlyPlugIn);
    const std::vector<CString> texts = boxTexts(responder);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_GE(texts[0].Find("Save All could not be confirmed"), 0) << texts[0].str();
    EXPECT_GE(texts[0].Find("*Echo.cpp [Echo]"), 0) << "the reason names the IDE's modified editor: " << texts[0].str();
    EXPECT_GE(texts[0].Find("no text typed in the IDE is lost"), 0) << texts[0].str();
    EXPECT_TRUE(view->isTimerRunning(CDesignerView::kIDEStateTimer)) << "the IDE is followed again";
}

}  // namespace
}  // namespace velkari::test

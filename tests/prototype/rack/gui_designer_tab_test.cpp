// The main frame's second tab as a user meets it: with a project open and
// its plug-in loaded, "GUI Rezizido" opens the project's "Velkari.uidesc"
// in design mode in the GUI host window right of the panel; Update saves
// the description, writes the code and saves the project and says so (or
// says what failed); Quit leaves without saving; closing the program on
// the tab saves the description and keeps the knob mode in the project.
#include "gui_designer_fixture.h"

#include "audio/host/plugin_limits.h"
#include "audio/host/plugin_loader.h"
#include "audio/host/plugin_resources.h"
#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "descgui/designer/vstgui_designer_view.h"
#include "descgui/runtime/vkri_editor.h"
#include "descgui/runtime/vkri_frame.h"
#include "platform/module.h"
#include "platform/module_resources.h"
#include "platform/virtual_keys.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "platform/ui/controls/tab_ctrl.h"
#include "platform/ui/window_grab.h"
#include "resources/dialogs/vstgui_designer_help_dialog.h"
#include "resources/dialogs/vstgui_designer_view_dialog.h"
#include "screenshot_file.h"
#include "../../audio/hostile_plugin_env.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

// The default description with a label and two knobs on the main view.
std::string designedDescription()
{
    return defaultDescriptionWith(
        "<view class=\"CTextLabel\" origin=\"20, 20\" size=\"240, 24\" title=\"Designed in the Rezizido\" "
        "font-color=\"~ WhiteCColor\" back-color=\"~ BlackCColor\" transparent=\"true\" style-no-frame=\"true\"/>"
        "<view class=\"CAnimKnob\" origin=\"40, 70\" size=\"42, 42\" bitmap=\"knob\" sub-pixmaps=\"80\" "
        "height-of-one-image=\"42\"/>"
        "<view class=\"CAnimKnob\" origin=\"120, 70\" size=\"42, 42\" bitmap=\"blackgearknob\" sub-pixmaps=\"80\" "
        "height-of-one-image=\"42\"/>");
}

class GUIDesignerTabTest : public GUIDesignerFixture {
protected:
    void SetUp() override
    {
        GUIDesignerFixture::SetUp();
        if (HasFatalFailure())
            return;
        writeDescription(designedDescription());
        project->m_UIControlList.append(slider(0, "Gain", "m_fGain", 1, -96, 24, 0, "dB"));
    }

    std::string description() const { return codegen_test::readBytes(descriptionFile); }
    std::vector<std::string> promptTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& r : prompts->prompts())
            texts.push_back(r.text.str());
        return texts;
    }

};

TEST_F(GUIDesignerTabTest, EnteringOpensTheProjectsDescriptionInDesignModeRightOfThePanel)
{
    enterTab();
    ASSERT_EQ(frame->GetActiveView(), static_cast<CView*>(designer()));
    EXPECT_EQ(frame->getTabCtrl().GetCurSel(), 1);
    EXPECT_EQ(designer()->getTabTitle(), "GUI Rezizido");
    EXPECT_TRUE(promptTexts().empty());

    // The description of the project, open in design mode on the project's own controls.
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(editor()->isOpen());
    EXPECT_TRUE(editor()->isDesignMode());
    EXPECT_EQ(editor()->getDocumentPath(), descriptionFile.string());
    EXPECT_EQ(editor()->getTemplateName(), "Editor");
    EXPECT_EQ(designer()->getPlugIn(), static_cast<CPlugIn*>(project)) << "no module: the project's own record";
    EXPECT_EQ(editor()->viewList(CVkriVSTEditor::kKnobs).count(), 2);
    EXPECT_EQ(editor()->viewList(CVkriVSTEditor::kTextLabels).count(), 1);
    // The control tags come from the project's controls.
    EXPECT_TRUE(editor()->getDocument().hasControlTag("Gain"));
    EXPECT_EQ(editor()->getDocument().tagToIndex(0), editor()->getDocument().indexOfControlTag("Gain"));
    // A new history: the project's snapshot folder holds the first snapshot.
    const std::filesystem::path cache = folder / "xmlcache";
    EXPECT_EQ(std::filesystem::path(designer()->getCacheFolder().str()), cache);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cache), std::filesystem::directory_iterator()), 1);
    EXPECT_NE(designer()->getEditor().getSnapshotIndex(), 0);

    // The host window is a child right of the panel frame, level with its top.
    CVkriGUIWnd* host = designer()->getGUIWnd();
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->IsWindowVisible());
    EXPECT_EQ(host->GetParent(), static_cast<CWnd*>(designer()));
    EXPECT_EQ(host->GetTopLevelParent(), static_cast<CWnd*>(frame)) << "seated inside the main window";
    EXPECT_EQ(host->getEditor(), &designer()->getEditor());
    EXPECT_EQ(host->getDesignerView(), static_cast<CWnd*>(designer()));
    EXPECT_TRUE(host->GetStyle() & WS_CHILD);
    EXPECT_FALSE(host->GetStyle() & (WS_POPUP | WS_CAPTION));
    CRect panel, seat;
    designer()->GetDlgItem(IDC_VGD_PANEL_FRAME)->GetWindowRect(&panel);
    host->GetWindowRect(&seat);
    EXPECT_EQ(seat.left, panel.right + 6);
    EXPECT_EQ(seat.top, panel.top + 2);

    // The form as the user sees it.
    struct Control {
        int id;
        const char* caption;  // null: not compared
        bool shown;
    };
    const Control controls[] = {
        {IDC_VGD_TEMPLATE_LABEL, "Main View", true},  {IDC_VGD_TEMPLATE_SPIN, nullptr, true},
        {IDC_VGD_UNDO, "Undo", true},                 {IDC_VGD_REDO, "Redo", true},
        {IDC_VGD_UPDATE, "Update", true},             {IDC_VGD_QUIT, "Quit", true},
        {IDC_VGD_CLEAR_ALL, "Clear All", true},       {IDC_VGD_GRID_SIZE, nullptr, true},
        {IDC_VGD_GUI_WIDTH, nullptr, true},           {IDC_VGD_GUI_HEIGHT, nullptr, true},
        {IDC_VGD_AUTO, "Auto", true},                 {IDC_VGD_GRID_COLOR, nullptr, true},
        {IDC_VGD_SHOW_GRID, "Show Grid", true},       {IDC_VGD_AUTOSIZE_KNOBS, "Autosize Knobs", true},
        {IDC_VGD_KNOB_MODE, nullptr, true},           {IDC_VGD_SHOW_ESC_COORDS, "Show ESC coords", true},
        {IDC_VGD_BACKGROUND_IMAGE, nullptr, true},    {IDC_VGD_BACKGROUND_COLOR, nullptr, true},
        {IDC_VGD_LABEL_COLOR, nullptr, true},         {IDC_VGD_PALETTE_TABS, nullptr, true},
        {IDC_VGD_PALETTE_GRID, nullptr, true},        {IDC_VGD_HELP, "Help", true},
        {IDC_VGD_PALETTE_HELP, nullptr, false},       {IDC_VGD_LOAD_RESOURCE, "Lock VCs", false},
        {IDC_VGD_LOCK_VCS, "Lock VCs", false},        {IDC_VGD_LOCK_VCS_CHECK, "Lock View Containers", false},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.id);
        CWnd* item = designer()->GetDlgItem(c.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->IsWindowVisible() != FALSE, c.shown);
        if (c.caption) {
            CString text;
            item->GetWindowText(text);
            EXPECT_EQ(text, c.caption);
        }
    }
    auto* spin = dynamic_cast<CSpinButtonCtrl*>(designer()->GetDlgItem(IDC_VGD_TEMPLATE_SPIN));
    ASSERT_NE(spin, nullptr);
    int lower = 0, upper = 0;
    spin->GetRange(lower, upper);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 2);
    EXPECT_EQ(spin->GetPos(), 1);
    EXPECT_EQ(designer()->IsDlgButtonChecked(IDC_VGD_SHOW_ESC_COORDS), static_cast<UINT>(BST_CHECKED));
    auto* tabs = dynamic_cast<CTabCtrl*>(designer()->GetDlgItem(IDC_VGD_PALETTE_TABS));
    ASSERT_NE(tabs, nullptr);
    std::vector<std::string> tabNames;
    for (int i = 0; i < tabs->GetItemCount(); ++i) {
        char name[64] = {};
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = name;
        item.cchTextMax = sizeof name;
        tabs->GetItem(i, &item);
        tabNames.emplace_back(name);
    }
    EXPECT_EQ(tabNames, (std::vector<std::string>{"Templates", "Objects", "User Tmplts", "PNGs", "Fonts"}));
    // The hidden label holds the Templates tab's help.
    CString paletteHelp;
    designer()->GetDlgItemText(IDC_VGD_PALETTE_HELP, paletteHelp);
    EXPECT_EQ(paletteHelp, CVSTGUIDesignerView::paletteHelpText(CVSTGUIDesignerView::kPaletteTemplates));
    EXPECT_EQ(designer()->getPaletteGrid().getRowCount(), CVSTGUIDesignerView::kFixedPaletteRows);
    EXPECT_EQ(tabs->GetCurSel(), 0);
    EXPECT_EQ(designer()->getPaletteTab(), 0);

    const std::string path = screenshotFile("gui_designer_tab.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR);
    EXPECT_TRUE(AfxGrabWindowToPng(frame, path.c_str()));

    // Back on the first tab the editor and its window are gone.
    frame->getTabCtrl().Click(0);
    pumpEvents();
    EXPECT_EQ(frame->GetActiveView(), static_cast<CView*>(view));
    EXPECT_FALSE(designer()->getEditor().hasEditor());
    EXPECT_EQ(designer()->getGUIWnd(), nullptr);
}


TEST_F(GUIDesignerTabTest, UpdateSavesTheDescriptionWritesTheCodeSavesTheProjectAndSaysWhatFailed)
{
    struct Case {
        const char* what;
        bool blockDescription;  // a folder stands where the description is written
        bool blockProject;      // the project's file lies in a folder that is not there
        std::string message;
    };
    const Case cases[] = {
        {"all saved", false, false, "XML file saved!"},
        {"description blocked", true, false, "The XML file could not be saved."},
        {"project blocked", false, true, "The project file could not be saved."},
        {"both blocked", true, true, "The XML file could not be saved.\nThe project file could not be saved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        codegen_test::writeBytes(descriptionFile, designedDescription());
        project->m_sProjectFile = projectFile.c_str();
        project->m_uPlugInEx[PLUGIN_EX_KNOB_ACTION] = 0;
        enterTab();
        ASSERT_NE(editor(), nullptr);
        // An edit: the grid size, and the LCD marks of the first control.
        designer()->getEditor().setGridSize(12);
        project->m_uControlTheme[25] = 0;
        if (c.blockDescription) {
            std::filesystem::remove(descriptionFile);
            std::filesystem::create_directory(descriptionFile);
        }
        if (c.blockProject)
            project->m_sProjectFile = (folder / "missing" / "DesignTest.prj").c_str();
        view->steps.clear();
        prompts->clear();

        designer()->GetDlgItem(IDC_VGD_UPDATE)->SendMessage(BM_CLICK);
        pumpEvents();

        const std::vector<std::string> texts = promptTexts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), c.message) << "the last word is Update's";
        EXPECT_EQ(view->steps.size(), 2u) << "the code is written and the project saved in any case";
        if (!c.blockDescription) {
            EXPECT_NE(description().find("VKRIGridSize=\"12\""), std::string::npos);
        }
        EXPECT_EQ(project->m_uPlugInEx[PLUGIN_EX_KNOB_ACTION], 3u) << "the description's knob mode";
        if (!c.blockProject) {
            EXPECT_EQ(projectOnDisk()->m_uPlugInEx[PLUGIN_EX_KNOB_ACTION], 3u);
        }
        EXPECT_EQ(frame->GetActiveView(), static_cast<CView*>(designer())) << "Update stays on the tab";

        frame->getTabCtrl().Click(0);
        pumpEvents();
        if (c.blockDescription)
            std::filesystem::remove(descriptionFile);
    }
}

TEST_F(GUIDesignerTabTest, QuitAnsweredYesLeavesWithoutSavingAndNoChangesNothing)
{
    const std::string before = description();
    const std::string sourceBefore = sourceText();
    enterTab();
    ASSERT_NE(editor(), nullptr);
    designer()->getEditor().setGridSize(17);
    view->steps.clear();

    prompts->queueAnswer(IDNO);
    designer()->GetDlgItem(IDC_VGD_QUIT)->SendMessage(BM_CLICK);
    pumpEvents();
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{"Are you sure you want to exit and discard all unsaved edits?"}));
    EXPECT_EQ(prompts->prompts().front().buttons(), static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(frame->GetActiveView(), static_cast<CView*>(designer()));
    EXPECT_TRUE(designer()->getEditor().hasEditor());
    EXPECT_FALSE(designer()->isDiscardingEdits());

    prompts->queueAnswer(IDYES);
    designer()->GetDlgItem(IDC_VGD_QUIT)->SendMessage(BM_CLICK);
    pumpEvents();
    EXPECT_EQ(frame->GetActiveView(), static_cast<CView*>(view));
    EXPECT_EQ(frame->getTabCtrl().GetCurSel(), 0);
    EXPECT_FALSE(designer()->getEditor().hasEditor());
    EXPECT_EQ(designer()->getGUIWnd(), nullptr);
    EXPECT_EQ(description(), before) << "the description keeps what was last saved";
    EXPECT_EQ(sourceText(), sourceBefore);
    EXPECT_TRUE(view->steps.empty()) << "neither code nor project written";

    // The next visit saves again when it is left.
    enterTab();
    ASSERT_NE(editor(), nullptr);
    EXPECT_FALSE(designer()->isDiscardingEdits());
    designer()->getEditor().setGridSize(17);
    frame->getTabCtrl().Click(0);
    pumpEvents();
    EXPECT_NE(description().find("VKRIGridSize=\"17\""), std::string::npos);
    EXPECT_EQ(view->steps.size(), 2u);
}

TEST_F(GUIDesignerTabTest, ClosingTheProgramOnTheTabSavesTheDescriptionAndTheProjectsKnobMode)
{
    project->m_uPlugInEx[PLUGIN_EX_KNOB_ACTION] = 0;
    ASSERT_TRUE(project->saveProjectFile(project->m_sProjectFile));
    const std::string sourceBefore = sourceText();
    enterTab();
    ASSERT_NE(editor(), nullptr);
    designer()->getEditor().setGridSize(9);

    frame->SendMessage(WM_CLOSE);
    pumpEvents();
    frame = nullptr;
    doc = nullptr;
    view = nullptr;
    project = nullptr;

    EXPECT_NE(description().find("VKRIGridSize=\"9\""), std::string::npos);
    EXPECT_EQ(projectOnDisk()->m_uPlugInEx[PLUGIN_EX_KNOB_ACTION], 3u)
        << "the knob mode that saving gave the plug-in reached the project file";
    EXPECT_EQ(sourceText(), sourceBefore) << "closing writes no code";
}


TEST_F(GUIDesignerTabTest, HelpShowsAndHidesTheHelpWindowWithTheDesignersTexts)
{
    enterTab();
    CVSTDesignerHelpDlg& help = designer()->getHelpDlg();
    ASSERT_TRUE(help.GetSafeHwnd());
    EXPECT_FALSE(help.IsWindowVisible()) << "made hidden on entry";
    auto shown = [&](int id) {
        CString text;
        help.GetDlgItemText(id, text);
        return text.str();
    };
    const std::string controls =
        "Controls:\nUndo: undo last operation (infinite levels)\n\nRedo: redo last operation (infinite levels)\n\n"
        "Update: write current state to XML file (note: XML file is automatically saved when you exit the GUI "
        "Rezizido)\n\nQuit: quit without saving edits\n\nClear All: remove all controls";
    const std::string options =
        "Options:\nAuto: turn GUI autosizing on/off\n\nShow Grid: show/hide the grid overlay\n\n"
        "Autosize Knobs: enable/disable autosizing for non-square knob backgrounds\n\n"
        "Show ESC Coords: holding ESC while dragging a control disables grid snapping and shows origin and size "
        "coordinates; use this to show/hide the coordinates.";
    EXPECT_EQ(shown(IDC_VGH_CONTROLS_HELP), controls);
    EXPECT_EQ(shown(IDC_VGH_OPTIONS_HELP), options);
    EXPECT_EQ(help.getControlsHelp(), controls.c_str());

    designer()->GetDlgItem(IDC_VGD_HELP)->SendMessage(BM_CLICK);
    pumpEvents();
    EXPECT_TRUE(help.IsWindowVisible());
    const std::string path = screenshotFile("gui_designer_help_window.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR);
    EXPECT_TRUE(AfxGrabWindowToPng(&help, path.c_str()));
    designer()->GetDlgItem(IDC_VGD_HELP)->SendMessage(BM_CLICK);
    pumpEvents();
    EXPECT_FALSE(help.IsWindowVisible());

    // Leaving the tab destroys it; the next entry makes it again.
    frame->getTabCtrl().Click(0);
    pumpEvents();
    EXPECT_FALSE(help.GetSafeHwnd());
    enterTab();
    EXPECT_TRUE(help.GetSafeHwnd());
}

TEST_F(GUIDesignerTabTest, KeysReachTheEditorAndEnterInASizeFieldAppliesTheTypedSize)
{
    enterTab();
    ASSERT_NE(editor(), nullptr);
    CVkriFrame* guiFrame = editor()->getVkriFrame();
    ASSERT_NE(guiFrame, nullptr);
    auto key = [&](UINT message, int vk, int focusId) {
        CWnd* focus = designer()->GetDlgItem(focusId);
        focus->SetFocus();
        MSG msg{};
        msg.hwnd = focus->GetSafeHwnd();
        msg.message = message;
        msg.wParam = static_cast<WPARAM>(vk);
        return designer()->PreTranslateMessage(&msg) != FALSE;
    };

    EXPECT_FALSE(key(WM_KEYDOWN, VK_ESCAPE, IDC_VGD_GRID_SIZE)) << "ESC goes on to the form as well";
    EXPECT_TRUE(guiFrame->isEscHeld());
    EXPECT_FALSE(key(WM_KEYUP, VK_ESCAPE, IDC_VGD_GRID_SIZE));
    EXPECT_FALSE(guiFrame->isEscHeld());

    // The size fields take typing only while Auto is off (Auto disables them).
    if (designer()->IsDlgButtonChecked(IDC_VGD_AUTO) == BST_CHECKED) {
        designer()->GetDlgItem(IDC_VGD_AUTO)->SendMessage(BM_CLICK);
        pumpEvents();
    }
    ASSERT_TRUE(designer()->GetDlgItem(IDC_VGD_GUI_WIDTH)->IsWindowEnabled());

    struct Step {
        int from;
        int to;
    };
    const Step steps[] = {
        {IDC_VGD_GRID_SIZE, IDC_VGD_GUI_WIDTH},
        {IDC_VGD_GUI_WIDTH, IDC_VGD_GUI_HEIGHT},
        {IDC_VGD_GUI_HEIGHT, IDC_VGD_AUTO},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.from);
        designer()->SetDlgItemText(step.to, "123");
        EXPECT_TRUE(key(WM_KEYDOWN, VK_RETURN, step.from)) << "Enter in a size field is the view's";
        EXPECT_EQ(CWnd::GetFocus(), designer()->GetDlgItem(step.to));
        if (step.to != IDC_VGD_AUTO) {
            DWORD selection = static_cast<DWORD>(designer()->GetDlgItem(step.to)->SendMessage(EM_GETSEL));
            EXPECT_EQ(LOWORD(selection), 0);
            EXPECT_EQ(HIWORD(selection), 3) << "the whole text selected";
        }
    }
    EXPECT_FALSE(key(WM_KEYDOWN, VK_RETURN, IDC_VGD_UPDATE)) << "elsewhere Enter is the form's";

    // Enter in a size field is the view's: the typed GUI size is applied.
    designer()->CheckDlgButton(IDC_VGD_AUTO, BST_UNCHECKED);
    designer()->SetDlgItemText(IDC_VGD_GUI_WIDTH, "310");
    designer()->SetDlgItemText(IDC_VGD_GUI_HEIGHT, "200");
    EXPECT_TRUE(key(WM_KEYDOWN, VK_RETURN, IDC_VGD_GRID_SIZE));
    int shownWidth = 0, shownHeight = 0;
    designer()->getEditor().getEditorSize(&shownWidth, &shownHeight);
    EXPECT_EQ(shownWidth, 310);
    EXPECT_EQ(shownHeight, 200);
}

TEST_F(GUIDesignerTabTest, Message2047SeatsTheHostWindowAgain)
{
    enterTab();
    CVkriGUIWnd* host = designer()->getGUIWnd();
    ASSERT_NE(host, nullptr);
    host->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    designer()->SendMessage(CVSTGUIDesignerView::kMsgPlaceGuiWindow);
    CRect panel, seat;
    designer()->GetDlgItem(IDC_VGD_PANEL_FRAME)->GetWindowRect(&panel);
    host->GetWindowRect(&seat);
    EXPECT_EQ(seat.left, panel.right + 6);
}

TEST_F(GUIDesignerTabTest, TheHiddenButtonLoadsThePlugInsOwnDescription)
{
    enterTab();
    ASSERT_NE(editor(), nullptr);
    const std::string ownDescription =
        "<?xml version=\"1.0\"?><vstgui-ui-description version=\"1\"><custom><attributes VKRIGridSize=\"31\"/>"
        "</custom><template class=\"CViewContainer\" name=\"Editor\" size=\"300, 200\"/></vstgui-ui-description>";
    auto* module = reinterpret_cast<HMODULE>(0x5eed);
    registerModuleResources(module, [&](const std::string& type, const std::string& name)
                                        -> std::optional<std::vector<char>> {
        if (type == "DATA" && name == "VKRI.UIDESC")
            return std::vector<char>(ownDescription.begin(), ownDescription.end());
        return std::nullopt;
    });
    const HMODULE before = g_hCurrentPlugInModule;
    g_hCurrentPlugInModule = nullptr;
    designer()->GetDlgItem(IDC_VGD_LOAD_RESOURCE)->SendMessage(BM_CLICK);
    EXPECT_NE(designer()->getEditor().getGridSize(), 31) << "no plug-in module: nothing is loaded";
    g_hCurrentPlugInModule = module;
    designer()->GetDlgItem(IDC_VGD_LOAD_RESOURCE)->SendMessage(BM_CLICK);
    EXPECT_EQ(designer()->getEditor().getGridSize(), 31);
    g_hCurrentPlugInModule = before;
    unregisterModuleResources(module);
}


// A plug-in module whose description the host refuses (a size it cannot
// take, bytes that cannot be read): the hidden button tells the user which
// plug-in claimed what, loads nothing and the designer goes on.
TEST_F(GUIDesignerTabTest, TheHiddenButtonTellsOfADescriptionThePlugInCannotStandBy)
{
    enterTab();
    ASSERT_NE(editor(), nullptr);
    const int gridBefore = designer()->getEditor().getGridSize();
    // The record the designer works on names the plug-in.
    ASSERT_NE(designer()->getPlugIn(), nullptr);
    const CString plugIn = designer()->getPlugIn()->m_PlugInName;
    struct Case {
        const char* answer;
        CString told;
    };
    const Case cases[] = {
        {"huge", getResourceSizeText(plugIn, "VKRI.UIDESC", 4294967280ull)},
        {"unmapped", getUnreadableResourceText(plugIn, "VKRI.UIDESC", 2ull * sysconf(_SC_PAGESIZE))},
    };
    const HMODULE before = g_hCurrentPlugInModule;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        ScopedEnvironmentVariable answer("VELKARI_TEST_RESOURCE", c.answer);
        HMODULE module = LoadLibrary(testPlugInPath("VelkariTestHostileResource").c_str());
        ASSERT_NE(module, nullptr);
        ASSERT_TRUE(registerPlugInResources(module));
        g_hCurrentPlugInModule = module;
        prompts->clear();
        designer()->GetDlgItem(IDC_VGD_LOAD_RESOURCE)->SendMessage(BM_CLICK);
        EXPECT_EQ(promptTexts(), std::vector<std::string>{c.told.str()});
        EXPECT_EQ(designer()->getEditor().getGridSize(), gridBefore) << "nothing was loaded";
        EXPECT_TRUE(editor()->isOpen());
        g_hCurrentPlugInModule = before;
        EXPECT_TRUE(releasePlugInModule(module, true));
    }
}

TEST_F(GUIDesignerTabTest, WithoutAModuleTheProjectsButtonsShowWithAModuleItsPlugInIsBoundAndHandsOverItsLcdMarks)
{
    project->m_AssignButton1Name = "Go";
    project->m_bLatchingAssignButton2 = true;
    enterTab();
    CPlugIn* record = project;
    EXPECT_EQ(designer()->getPlugIn(), record);
    EXPECT_STREQ(record->m_AssignButton1Name, "Go");
    EXPECT_STREQ(record->m_AssignButton3Name, "B3");
    EXPECT_TRUE(record->m_bLatchingAssignButton2);
    frame->getTabCtrl().Click(0);
    pumpEvents();

    struct Case {
        const char* what;
        UINT lcdFlag;          // the plug-in's LCD flag
        UINT projectMember;    // the project's control after Update: LCD member, position
        UINT projectPosition;
        UINT plugInMember;     // the plug-in's control after Update
    };
    const Case cases[] = {
        {"the GUI shows an LCD", 1, 1, 2, 1},
        {"no LCD on the GUI", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CUserDSPFilter module;
        auto* plugIn = new CPlugInEx;
        plugIn->m_UIControlList.append(slider(0, "Gain", "m_fGain", 1, -96, 24, 0, "dB"));
        plugIn->m_UIControlList.getAt(0)->uControlTheme[31] = 1;
        plugIn->m_UIControlList.getAt(0)->uControlTheme[29] = 2;
        plugIn->m_uControlTheme[25] = c.lcdFlag;
        module.setPlugIn(plugIn);
        project->getControlAt(0)->uControlTheme[31] = 1;
        project->getControlAt(0)->uControlTheme[29] = 5;
        view->setCurrentModule(&module);

        enterTab();
        EXPECT_EQ(designer()->getPlugIn(), static_cast<CPlugIn*>(plugIn)) << "the current module's plug-in";
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(editor()->getPlugIn(), static_cast<CPlugIn*>(plugIn));
        designer()->GetDlgItem(IDC_VGD_UPDATE)->SendMessage(BM_CLICK);
        pumpEvents();
        EXPECT_EQ(promptTexts().back(), "XML file saved!");
        EXPECT_EQ(project->m_uControlTheme[25], c.lcdFlag);
        EXPECT_EQ(project->getControlAt(0)->uControlTheme[31], c.projectMember);
        EXPECT_EQ(project->getControlAt(0)->uControlTheme[29], c.projectPosition);
        EXPECT_EQ(plugIn->m_UIControlList.getAt(0)->uControlTheme[31], c.plugInMember);
        EXPECT_EQ(projectOnDisk()->getControlAt(0)->uControlTheme[29], c.projectPosition) << "and saved";

        frame->getTabCtrl().Click(0);
        pumpEvents();
        view->setCurrentModule(nullptr);
        module.deletePlugIn();
    }
}

}  // namespace
}  // namespace velkari::test

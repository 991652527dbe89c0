// The analyzer window's frame: initialisation, the tabs and their panels,
// the window size with the control area and the IR list, modes, the
// frequency axis, graph sources, the option boxes and message 2104, the
// snapshot buttons, the dB range, the spins, Enter and Escape, "Save Data".
#include "analyzer_test_support.h"

#include "analyzer/graph_data_file.h"
#include "controls/generic_name_change_dialog.h"
#include "platform/prompt.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "platform/ui/sound_alert.h"
#include "resources/dialogs/analyzer_dialog.h"
#include "resources/dialogs/generic_name_change_dialog.h"

#include <filesystem>
#include <fstream>

namespace {

using velkari::test::AnalyzerWindowTest;
using velkari::test::pumpEvents;

CString text(CWnd& w, int id)
{
    CString s;
    w.GetDlgItemText(id, s);
    return s;
}

bool visible(CWnd& w, int id)
{
    CWnd* p = w.GetDlgItem(id);
    return p && (p->GetStyle() & WS_VISIBLE) != 0;
}

CRect clientRectOf(CWnd& parent, int id)
{
    CRect rc;
    parent.GetDlgItem(id)->GetWindowRect(&rc);
    parent.ScreenToClient(&rc);
    return rc;
}

// A window that records the messages posted to it.
class CRecorder : public CWnd {
public:
    std::vector<UINT> messages;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= 2000 && message < 2200)
            messages.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(AnalyzerWindowTest, StartsWithItsDefaults)
{
    EXPECT_EQ(text(dlg, IDC_AN_CONTROLS), "Controls");
    EXPECT_EQ(text(dlg, IDC_AN_IR_FILES), "IR Files");
    EXPECT_TRUE(dlg.m_bFFTMode);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_AN_LOG_X), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_AN_WIN_BLACKMAN_HARRIS), static_cast<UINT>(BST_CHECKED));
    EXPECT_NEAR(windowTable[65536], 0.42323 + 0.49755 + 0.07922, 1e-4);  // Blackman-Harris built
    EXPECT_EQ(text(dlg, IDC_AN_YMIN), "-60.0");
    EXPECT_EQ(text(dlg, IDC_AN_YMAX), "12.0");
    EXPECT_EQ(text(dlg, IDC_AN_TIME_DIV), "2.00");
    EXPECT_EQ(text(dlg, IDC_AN_TRIG_THRESH), "0.01");
    EXPECT_EQ(text(dlg, IDC_AN_SAMPLE_RATE), "44100");
    EXPECT_EQ(text(dlg, IDC_AN_LABEL_UPPER), "Left Out");
    EXPECT_EQ(text(dlg, IDC_AN_LABEL_LOWER), "Right Out");
    EXPECT_FALSE(visible(dlg, IDC_AN_SAVE_BMP));
    EXPECT_FALSE(visible(dlg, IDC_AN_FIR_CALCULATE));
    EXPECT_EQ(getFFTLength(), 1024.0f);
    auto* pLengths = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_AN_FFT_LENGTH));
    ASSERT_EQ(pLengths->GetCount(), 8);
    EXPECT_EQ(pLengths->GetItemData(7), 131072u);
    // The plot windows lie on their frames.
    EXPECT_EQ(clientRectOf(dlg, IDC_AN_GRAPH_UPPER), clientRectOf(dlg, IDC_AN_GRAPH_FRAME_UPPER));
    EXPECT_EQ(clientRectOf(dlg, IDC_AN_GRAPH_LOWER), clientRectOf(dlg, IDC_AN_GRAPH_FRAME_LOWER));
    EXPECT_EQ(dlg.upperGraph().m_pNotifyWnd, &dlg);
}

TEST_F(AnalyzerWindowTest, EachTabShowsItsOwnPanelInTheSharedFrame)
{
    CTabCtrl& tabs = dlg.tabs();
    ASSERT_EQ(tabs.GetItemCount(), 4);
    const char* captions[] = {"FFT Controls", "Scope Controls", "IR/Graphics Options", "DUT Sweep"};
    const int probe[] = {IDC_AN_FFT_LENGTH, IDC_AN_TIME_DIV, IDC_AN_THICK_PEN, IDC_AN_DUT_STEREO};
    for (int t = 0; t < 4; ++t) {
        char buffer[64] = {};
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        ASSERT_TRUE(tabs.GetItem(t, &item));
        EXPECT_STREQ(buffer, captions[t]);
        tabs.SetCurSel(t);
        dlg.onTabChange();
        EXPECT_EQ(dlg.m_nCurrentTab, t);
        for (int u = 0; u < 4; ++u)
            EXPECT_EQ(visible(dlg, probe[u]), u == t) << "tab " << t << " control " << probe[u];
    }
    // Every panel keeps its controls' places relative to its frame: moved
    // into frame 1953 by the distance of its own frame.
    const CRect panel = clientRectOf(dlg, IDC_AN_PANEL_FRAME);
    const DialogTemplate* pTemplate = AfxFindDialogTemplate(IDD_ANALYZER);
    ASSERT_NE(pTemplate, nullptr);
    auto templateY = [&](int id) {
        for (size_t i = 0; i < pTemplate->itemCount; ++i)
            if (pTemplate->items[i].id == id)
                return pTemplate->items[i].y;
        return -1;
    };
    const DialogBaseUnits base = AfxDialogBaseUnits(pTemplate->fontSize);
    const struct {
        int control, frame;
    } moved[] = {{IDC_AN_FFT_LENGTH, IDC_AN_FFT_FRAME}, {IDC_AN_THICK_PEN, IDC_AN_IR_FRAME}, {IDC_AN_DUT_STEREO, IDC_AN_DUT_FRAME}};
    for (const auto& m : moved) {
        const int offset = AfxDialogUnitsToPixelsY(templateY(m.control), base) - AfxDialogUnitsToPixelsY(templateY(m.frame), base);
        EXPECT_EQ(clientRectOf(dlg, m.control).top - panel.top, offset) << m.control;
    }
}

// No sliver of the right-hand column shows in the window narrowed while the
// list is closed, and none of it is cut at the edge of the open one.
TEST_F(AnalyzerWindowTest, TheIRColumnIsWhollyOutOfTheClosedWindowAndWhollyInTheOpenOne)
{
    const int column[] = {IDC_AN_IR_LIST_LABEL,  IDC_AN_IR_LIST,        IDC_AN_FIR_TOOLS,       IDC_AN_IR_DIRECTORY,
                          IDC_AN_IMPORT_IR,      IDC_AN_CLIP_TO_H,      IDC_AN_SAVE_H,          IDC_AN_H_TO_CLIP,
                          IDC_AN_FIR_TYPE_GROUP, IDC_AN_FIR_SPEC_GROUP, IDC_AN_FIR_METHOD_GROUP};
    auto clientRight = [&] {
        CRect client;
        dlg.GetClientRect(&client);
        return client.right;
    };
    ASSERT_EQ(text(dlg, IDC_AN_IR_FILES), "IR Files");
    for (int id : column)
        EXPECT_GE(clientRectOf(dlg, id).left, clientRight()) << id;
    dlg.onIRFilesButton();
    ASSERT_EQ(text(dlg, IDC_AN_IR_FILES), "Hide IRs");
    for (int id : column)
        EXPECT_LE(clientRectOf(dlg, id).right, clientRight()) << id;
}

TEST_F(AnalyzerWindowTest, SizeFollowsControlsAndIRListWithTheModuleExceptions)
{
    CRect full;
    dlg.GetWindowRect(&full);
    auto size = [&] {
        CRect rc;
        dlg.GetWindowRect(&rc);
        return rc;
    };
    CRect tab, panel, list;
    dlg.GetDlgItem(IDC_AN_TABS)->GetWindowRect(&tab);
    dlg.GetDlgItem(IDC_AN_PANEL_FRAME)->GetWindowRect(&panel);
    dlg.GetDlgItem(IDC_AN_IR_LIST)->GetWindowRect(&list);
    const int listWidth = list.Width() + 8;
    // Closed and without the list: cut below the strip and at the column.
    CRect closed = size();
    EXPECT_EQ(closed.Height(), tab.top - closed.top + 2);
    const int fullWidth = closed.Width() + listWidth;

    dlg.onControlsButton();
    EXPECT_EQ(text(dlg, IDC_AN_CONTROLS), "Hide Controls");
    EXPECT_EQ(size().Height(), panel.bottom - closed.top + 7);
    dlg.onIRFilesButton();
    EXPECT_EQ(text(dlg, IDC_AN_IR_FILES), "Hide IRs");
    EXPECT_EQ(size().Width(), fullWidth);
    dlg.onIRFilesButton();
    EXPECT_EQ(size().Width(), fullWidth - listWidth);
    dlg.onControlsButton();
    EXPECT_EQ(size().Height(), closed.Height());

    // The convolver and the FIR designer keep the right-hand column.
    dlg.m_bFIRModule = true;
    dlg.updateLayout();
    EXPECT_EQ(size().Width(), fullWidth);
    EXPECT_EQ(text(dlg, IDC_AN_IR_FILES), "IR Files");
    dlg.m_bFIRModule = false;
    dlg.m_bConvolverModule = true;
    dlg.updateLayout();
    EXPECT_EQ(size().Width(), fullWidth);
    EXPECT_EQ(text(dlg, IDC_AN_IR_FILES), "Hide IRs");  // the convolver always shows its list
}

TEST_F(AnalyzerWindowTest, WithTheIRListHiddenEveryShownControlStandsWhollyInsideTheWindow)
{
    // The window is cut at the right-hand column: what it shows keeps
    // clear of that edge, with the control area closed and open.
    ASSERT_EQ(text(dlg, IDC_AN_IR_FILES), "IR Files");
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        if (open)
            dlg.onControlsButton();
        CRect client;
        dlg.GetClientRect(&client);
        int shown = 0;
        for (CWnd* c = dlg.GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
            if (!(c->GetStyle() & WS_VISIBLE))
                continue;
            CRect r;
            c->GetWindowRect(&r);
            dlg.ScreenToClient(&r);
            if (r.bottom > client.bottom || r.left >= client.right)
                continue;  // below the cut, or in the hidden column
            ++shown;
            EXPECT_LT(r.right, client.right) << c->GetDlgCtrlID() << " \"" << text(dlg, c->GetDlgCtrlID()).GetString()
                                             << "\" reaches the window's edge";
        }
        EXPECT_GT(shown, 15);
    }
}

TEST_F(AnalyzerWindowTest, ControlsOpenTheTabOfTheModeUnlessTheLastTabWasAnOptionsTab)
{
    dlg.onModeChange(false);  // the control area is closed: the panels stay
    EXPECT_EQ(dlg.tabs().GetCurSel(), 0);
    dlg.onControlsButton();
    EXPECT_EQ(dlg.tabs().GetCurSel(), 1);
    EXPECT_TRUE(visible(dlg, IDC_AN_TIME_DIV));
    dlg.onModeChange(true);  // open: the mode's tab follows
    EXPECT_EQ(dlg.tabs().GetCurSel(), 0);
    EXPECT_TRUE(visible(dlg, IDC_AN_FFT_LENGTH));
    dlg.onControlsButton();
    dlg.tabs().SetCurSel(2);
    dlg.onTabChange();
    dlg.onModeChange(false);
    dlg.onControlsButton();
    EXPECT_EQ(dlg.tabs().GetCurSel(), 2);
    EXPECT_TRUE(visible(dlg, IDC_AN_THICK_PEN));
}

TEST_F(AnalyzerWindowTest, FrequencyAxisAndGraphSources)
{
    dlg.CheckDlgButton(IDC_AN_LIN_X, BST_CHECKED);
    dlg.CheckDlgButton(IDC_AN_LOG_X, BST_UNCHECKED);
    dlg.onFrequencyAxis();
    EXPECT_TRUE(dlg.upperGraph().m_bLinearFrequency);
    EXPECT_TRUE(dlg.lowerGraph().m_bLinearFrequency);
    dlg.CheckDlgButton(IDC_AN_LIN_X, BST_UNCHECKED);
    dlg.CheckDlgButton(IDC_AN_LOG_X, BST_CHECKED);
    dlg.onFrequencyAxis();
    EXPECT_FALSE(dlg.upperGraph().m_bLinearFrequency);
    EXPECT_FALSE(dlg.lowerGraph().m_bLinearFrequency);

    auto* pSources = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_AN_GRAPH_SOURCES));
    const struct {
        int entry, left, right;
        const char *upper, *lower;
    } entries[] = {{1, 0, 1, "Left In", "Left Out"}, {2, 2, 3, "Right In", "Right Out"},
                   {3, 0, 2, "Left In", "Right In"}, {0, 1, 3, "Left Out", "Right Out"}};
    for (const auto& e : entries) {
        pSources->SetCurSel(e.entry);
        dlg.onGraphSources();
        EXPECT_EQ(dlg.m_nLeftSource, e.left);
        EXPECT_EQ(dlg.m_nRightSource, e.right);
        EXPECT_EQ(text(dlg, IDC_AN_LABEL_UPPER), e.upper);
        EXPECT_EQ(text(dlg, IDC_AN_LABEL_LOWER), e.lower);
    }
    // A pair no entry has changes nothing; a known pair selects its entry.
    dlg.m_nLeftSource = 3;
    dlg.m_nRightSource = 0;
    dlg.syncGraphSourceCombo();
    EXPECT_EQ(pSources->GetCurSel(), 0);
    dlg.m_nLeftSource = 2;
    dlg.m_nRightSource = 3;
    dlg.syncGraphSourceCombo();
    EXPECT_EQ(pSources->GetCurSel(), 2);
}

TEST_F(AnalyzerWindowTest, PersistentOptionsAskTheViewToStoreThemThickPenDoesNot)
{
    CRecorder view;
    ASSERT_TRUE(view.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    dlg.m_pParentView = &view;
    const struct {
        int id;
        bool posts;
        std::function<bool()> state;
    } boxes[] = {
        {IDC_AN_FILLED, true, [&] { return dlg.m_bFilledResponse && dlg.lowerGraph().isFilled(); }},
        {IDC_AN_WHITE_SCOPE, true, [&] { return dlg.m_bWhiteScopeBackground && dlg.lowerGraph().isWhiteBackground(); }},
        {IDC_AN_BW_GRAPH, true, [&] { return dlg.m_bBlackAndWhite && dlg.upperGraph().m_bBlackAndWhite; }},
        {IDC_AN_GREY_GRATICULE, true, [&] { return dlg.m_bGreyGraticule && dlg.upperGraph().m_bGreyGraticule; }},
        {IDC_AN_THICK_PEN, false, [&] { return !dlg.m_bThickPen && dlg.upperGraph().m_bThickPen; }},
        {IDC_AN_INVERT_LEFT, false, [&] { return dlg.upperGraph().m_bInvert && !dlg.lowerGraph().m_bInvert; }},
        {IDC_AN_INVERT_RIGHT, false, [&] { return dlg.lowerGraph().m_bInvert; }},
    };
    for (const auto& b : boxes) {
        view.messages.clear();
        dlg.CheckDlgButton(b.id, BST_CHECKED);
        dlg.onOptionBox(static_cast<UINT>(b.id));
        pumpEvents();
        EXPECT_TRUE(b.state()) << b.id;
        EXPECT_EQ(view.messages, b.posts ? std::vector<UINT>{2104} : std::vector<UINT>{}) << b.id;
    }
    dlg.m_pParentView = nullptr;
    view.DestroyWindow();
}

TEST_F(AnalyzerWindowTest, SnapshotButtons)
{
    dlg.buildWindowTable(7);
    feed(2, tone(20, 1024, 1000.0f));
    const unsigned beeps = AfxGetMessageBeepCount();
    dlg.onSnapshot();
    EXPECT_TRUE(dlg.upperGraph().isSnapshotUsed(0));
    EXPECT_TRUE(dlg.lowerGraph().isSnapshotUsed(0));
    EXPECT_EQ(AfxGetMessageBeepCount(), beeps + 1);
    EXPECT_EQ(AfxGetLastMessageBeepType(), static_cast<UINT>(MB_ICONASTERISK));
    for (int i = 1; i < CFrequencyGraph::kSnapshotSlots; ++i)
        dlg.onSnapshot();
    const unsigned full = AfxGetMessageBeepCount();
    dlg.onSnapshot();  // no free slot: nothing, no sound
    EXPECT_EQ(AfxGetMessageBeepCount(), full);
    dlg.onClearSnaps();
    EXPECT_FALSE(dlg.upperGraph().isSnapshotUsed(0));

    dlg.onSnapsOnly();
    EXPECT_EQ(text(dlg, IDC_AN_SNAPS_ONLY), "Data Only");
    EXPECT_TRUE(dlg.upperGraph().m_bShowSnapshots);
    EXPECT_FALSE(dlg.upperGraph().m_bShowData);
    dlg.onSnapsOnly();
    EXPECT_EQ(text(dlg, IDC_AN_SNAPS_ONLY), "Snaps Only");
    EXPECT_FALSE(dlg.lowerGraph().m_bShowSnapshots);
    EXPECT_TRUE(dlg.lowerGraph().m_bShowData);
    dlg.onSnapsData();
    EXPECT_TRUE(dlg.lowerGraph().m_bShowSnapshots);
    EXPECT_TRUE(dlg.lowerGraph().m_bShowData);
    EXPECT_EQ(text(dlg, IDC_AN_SNAPS_ONLY), "Snaps Only");
}

TEST_F(AnalyzerWindowTest, DBRangeRefusesMaximumNotAboveMinimum)
{
    ScopedPromptResponder prompts;
    dlg.SetDlgItemText(IDC_AN_YMIN, "-40");
    dlg.SetDlgItemText(IDC_AN_YMAX, "6");
    EXPECT_TRUE(dlg.commitDBRange());
    EXPECT_EQ(dlg.upperGraph().m_fDisplayMinDB, -40.0f);
    EXPECT_EQ(dlg.lowerGraph().m_fDisplayMaxDB, 6.0f);
    EXPECT_EQ(text(dlg, IDC_AN_YMIN), "-40.0");
    for (const char* max : {"-40", "-50"}) {
        dlg.SetDlgItemText(IDC_AN_YMAX, max);
        EXPECT_FALSE(dlg.commitDBRange());
        EXPECT_EQ(text(dlg, IDC_AN_YMIN), "-40.0");
        EXPECT_EQ(text(dlg, IDC_AN_YMAX), "6.0");
        EXPECT_EQ(dlg.upperGraph().m_fDisplayMaxDB, 6.0f);
    }
    ASSERT_EQ(prompts.prompts().size(), 2u);
    EXPECT_EQ(prompts.prompts()[0].text, "Minimum value is greater than Maximum value?!");
}

TEST_F(AnalyzerWindowTest, SpinsWriteClampedValuesAndTheirTexts)
{
    const struct {
        std::function<void(int)> spin;
        int edit;
        int p;
        const char* shown;
    } steps[] = {
        {[&](int p) { dlg.onAmplitudeRange(p); }, IDC_AN_AMP_RANGE, 0, "0.1"},
        {[&](int p) { dlg.onAmplitudeRange(p); }, IDC_AN_AMP_RANGE, 25, "2.0"},
        {[&](int p) { dlg.onAmplitudeRange(p); }, IDC_AN_AMP_RANGE, 13, "1.3"},
        {[&](int p) { dlg.onTimeDivision(p); }, IDC_AN_TIME_DIV, 1, "0.10"},
        {[&](int p) { dlg.onTimeDivision(p); }, IDC_AN_TIME_DIV, 30, "2.00"},
        {[&](int p) { dlg.onTimebaseMultiplier(p); }, IDC_AN_TIMEBASE, 1, "10.00"},
        {[&](int p) { dlg.onTimeDivision(p); }, IDC_AN_TIME_DIV, 1, "1.00"},
        {[&](int p) { dlg.onTimebaseMultiplier(p); }, IDC_AN_TIMEBASE, -3, "1.00"},
        {[&](int p) { dlg.onDelayOffset(p); }, IDC_AN_DELAY, 49, "49.00"},
        {[&](int p) { dlg.onDelayOffset(p); }, IDC_AN_DELAY, 80, "50.00"},
        {[&](int p) { dlg.onTriggerThreshold(p); }, IDC_AN_TRIG_THRESH, 0, "-1.00"},
        {[&](int p) { dlg.onTriggerThreshold(p); }, IDC_AN_TRIG_THRESH, 199, "1.00"},
        {[&](int p) { dlg.onTriggerThreshold(p); }, IDC_AN_TRIG_THRESH, 150, "0.51"},
        {[&](int p) { dlg.onYAxisOffset(p); }, IDC_AN_YOFFSET, 0, "-20"},
    };
    for (const auto& s : steps) {
        s.spin(s.p);
        EXPECT_EQ(text(dlg, s.edit), s.shown) << s.edit << " at " << s.p;
    }
    EXPECT_FLOAT_EQ(dlg.upperGraph().m_fTriggerThreshold, 150.0f / 199.0f * 2.0f - 1.0f);
    EXPECT_FLOAT_EQ(dlg.lowerGraph().scopeRing().m_fTriggerLevel, 150.0f / 199.0f * 2.0f - 1.0f);
    EXPECT_EQ(dlg.lowerGraph().m_nVerticalOffset, -20);
    EXPECT_FLOAT_EQ(dlg.lowerGraph().m_fTriggerPosition, 0.5f);
    EXPECT_FLOAT_EQ(dlg.m_fAmplitudeRange, 1.3f);
    // An arrow of the spin control reaches its handler.
    auto* pSpin = static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(IDC_AN_AMP_RANGE_SPIN));
    pSpin->SetPos(10);
    pSpin->stepBy(true);
    EXPECT_EQ(text(dlg, IDC_AN_AMP_RANGE), "1.1");
}

TEST_F(AnalyzerWindowTest, EnterAndEscapeCommitEveryEditAndKeepTheWindowOpen)
{
    dlg.ShowWindow(SW_SHOW);
    pumpEvents();
    for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
        dlg.SetDlgItemText(IDC_AN_YMIN, key == VK_RETURN ? "-30" : "-50");
        dlg.SetDlgItemText(IDC_AN_SAMPLE_RATE, key == VK_RETURN ? "48000" : "96000");
        MSG msg;
        msg.hwnd = dlg.GetDlgItem(IDC_AN_YMIN)->GetSafeHwnd();
        msg.message = WM_KEYDOWN;
        msg.wParam = key;
        EXPECT_TRUE(dlg.PreTranslateMessage(&msg));
        pumpEvents();
        EXPECT_TRUE(dlg.IsWindowVisible());
        EXPECT_EQ(dlg.upperGraph().m_fDisplayMinDB, key == VK_RETURN ? -30.0f : -50.0f);
        EXPECT_EQ(dlg.m_nSampleRate, key == VK_RETURN ? 48000 : 96000);
        EXPECT_EQ(dlg.lowerGraph().getSampleRate(), key == VK_RETURN ? 48000.0f : 96000.0f);
    }
    // The keys themselves do not end the dialog either.
    dlg.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    dlg.SendMessage(WM_NCLBUTTONDBLCLK, 0, 0);
    pumpEvents();
    EXPECT_TRUE(dlg.IsWindowVisible());
}

TEST_F(AnalyzerWindowTest, SaveDataRefusesPathsAndAsksBeforeReplacing)
{
    const struct {
        const char* name;
        bool ok;
    } names[] = {{"spectrum", true}, {"a/b", false}, {"..", false}, {"x\\y", false}, {"  ", false}, {"up..down", false}};
    for (const auto& n : names) {
        CString error;
        const CString path = CAnalyzerDialog::graphDataPath(n.name, &error);
        EXPECT_EQ(path.IsEmpty(), !n.ok) << n.name;
        EXPECT_EQ(error.IsEmpty(), n.ok) << n.name;
    }
    EXPECT_EQ(CAnalyzerDialog::graphDataPath("spectrum", nullptr), getDataFolder() + "/spectrum.txt");

    feed(2, tone(20, 1024, 1000.0f));
    const std::string path = (getDataFolder() + "/spectrum.txt").GetString();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    { std::ofstream(path) << "keep me"; }
    auto typeName = [](const char* name, bool matlab) {
        return [=](CDialog& d) {
            d.SetDlgItemText(IDC_NAME_CHANGE_NEW_NAME, name);
            d.CheckDlgButton(IDC_NAME_CHANGE_OPTION1, matlab ? BST_UNCHECKED : BST_CHECKED);
            d.CheckDlgButton(IDC_NAME_CHANGE_OPTION2, matlab ? BST_CHECKED : BST_UNCHECKED);
            d.SendMessage(WM_COMMAND, IDOK, 0);
        };
    };
    {
        // "No" keeps the old file.
        CDialog::ScopedModalDriver driver(typeName("spectrum", false));
        ScopedPromptResponder prompts({IDNO});
        dlg.onSaveData();
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_NE(prompts.prompts()[0].text.Find("Replace"), -1);
        std::ifstream in(path);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(content, "keep me");
    }
    {
        CDialog::ScopedModalDriver driver(typeName("spectrum", true));
        ScopedPromptResponder prompts({IDYES});
        dlg.onSaveData();
        std::ifstream in(path);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(content.rfind("0 ", 0), 0u) << content.substr(0, 40);  // MATLAB lines: "index value"
    }
    {
        CDialog::ScopedModalDriver driver(typeName("../escape", false));
        ScopedPromptResponder prompts;
        dlg.onSaveData();
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(getDataFolder().GetString()).parent_path() / "escape.txt"));
    }
}

}  // namespace

namespace {

using velkari::test::AnalyzerWindowTest;

// A point deleted in one plot window goes from the other as well while
// "Link L/R" is checked (message 2054), and stays there otherwise.
TEST_F(AnalyzerWindowTest, ADeletedResponsePointLeavesTheLinkedPlotWindowToo)
{
    ASSERT_EQ(dlg.IsDlgButtonChecked(IDC_AN_LINK_LR), static_cast<UINT>(BST_CHECKED));
    for (CFrequencyGraph* g : {&dlg.upperGraph(), &dlg.lowerGraph()}) {
        g->resetDesignPoints();
        g->insertDesignPoint(0, 50, 40, true);
        g->insertDesignPoint(1, 90, 40, true);
        ASSERT_EQ(g->designPoints().getRows(), 4);
    }
    dlg.upperGraph().selectDesignPoint(1);
    dlg.upperGraph().OnDeletePoint();
    velkari::test::pumpEvents();
    EXPECT_EQ(dlg.upperGraph().designPoints().getRows(), 3);
    EXPECT_EQ(dlg.lowerGraph().designPoints().getRows(), 3);
    dlg.CheckDlgButton(IDC_AN_LINK_LR, BST_UNCHECKED);
    dlg.lowerGraph().selectDesignPoint(1);
    dlg.lowerGraph().OnDeletePoint();
    velkari::test::pumpEvents();
    EXPECT_EQ(dlg.lowerGraph().designPoints().getRows(), 2);
    EXPECT_EQ(dlg.upperGraph().designPoints().getRows(), 3);
}

}  // namespace

namespace {

using velkari::test::AnalyzerWindowTest;

// Mouse input over a plot window reaches its response points in plot-window
// coordinates; with "Link L/R" the other plot window follows.
TEST_F(AnalyzerWindowTest, MouseOverAPlotWindowEditsItsPointsAndTheLinkedOnes)
{
    dlg.ShowWindow(SW_SHOW);
    CFrequencyGraph* graphs[] = {&dlg.upperGraph(), &dlg.lowerGraph()};
    for (CFrequencyGraph* g : graphs) {
        g->m_bDesignMode = true;
        g->m_bLinearFrequency = true;
        g->resetDesignPoints();
        g->setGraphData(512, std::vector<double>(512, -20.0).data());
    }
    auto paint = [&] {
        for (CFrequencyGraph* g : graphs)
            g->Invalidate(FALSE);
        velkari::test::pumpEvents();
    };
    paint();
    CFrequencyGraph& upper = dlg.upperGraph();
    auto col = [&](CFrequencyGraph& g, int row, int c) { return static_cast<int>(g.designPoints().getAt(row, c)); };
    const CRect at = clientRectOf(dlg, IDC_AN_GRAPH_UPPER);
    auto send = [&](UINT message, WPARAM keys, int x, int y) {
        dlg.SendMessage(message, keys, MAKELPARAM(static_cast<WORD>(at.left + x), static_cast<WORD>(at.top + y)));
    };
    const int mx = (col(upper, 0, 7) + col(upper, 1, 7)) / 2;
    send(WM_LBUTTONDBLCLK, MK_LBUTTON, mx, col(upper, 0, 8) - 4);
    for (CFrequencyGraph* g : graphs)
        ASSERT_EQ(g->designPoints().getRows(), 3);
    paint();
    const float gainBefore = upper.designPoints().getAt(1, 1);
    send(WM_LBUTTONDOWN, MK_LBUTTON, col(upper, 1, 7), col(upper, 1, 8));
    EXPECT_TRUE(dlg.m_bMouseDown);
    EXPECT_EQ(upper.m_nSelectedPoint, 1);
    EXPECT_EQ(dlg.lowerGraph().m_nSelectedPoint, 1);
    EXPECT_TRUE(upper.m_bShowCursor);
    // The first step lands on the point (the drag starts there), the next
    // one may leave its box.
    const int px = col(upper, 1, 7);
    const int py = col(upper, 1, 8);
    send(WM_MOUSEMOVE, MK_LBUTTON, px, py - 2);
    send(WM_MOUSEMOVE, MK_LBUTTON, px, py - 20);
    EXPECT_TRUE(dlg.m_bDragLeft);
    EXPECT_TRUE(dlg.m_bDragRight);
    EXPECT_GT(upper.designPoints().getAt(1, 1), gainBefore);
    EXPECT_EQ(dlg.lowerGraph().designPoints().getAt(1, 1), upper.designPoints().getAt(1, 1));
    send(WM_LBUTTONUP, 0, col(upper, 1, 7), col(upper, 1, 8));
    EXPECT_FALSE(dlg.m_bMouseDown);
    EXPECT_FALSE(dlg.m_bDragLeft);
    EXPECT_FALSE(upper.m_bShowCursor);
}

}  // namespace

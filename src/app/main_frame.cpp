#include "app/main_frame.h"

#include "app/quovin_doc.h"
#include "app/utilities.h"
#include "audio/host/dsp_filter.h"
#include "descgui/designer/vstgui_designer_view.h"
#include "templategui/gui_designer_form.h"
#include "platform/ui/form_view.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/menu.h"
#include "platform/ui/win_app.h"
#include "platform/ui/window_paint.h"
#include "prototype/view/designer_view.h"
#include "resources/menus/main_menu.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

IMPLEMENT_DYNCREATE(CMainFrame, CTabMainFrame)

namespace {

constexpr UINT kPlay = 132;
constexpr UINT kPause = 133;
constexpr UINT kStop = 134;
constexpr UINT kLoop = 174;
constexpr UINT kBypass = 146;
constexpr UINT kSoundCardInput = 151;
constexpr UINT kWaveFileInput = 153;
constexpr UINT kActivateSidechain = 32901;
constexpr UINT kCustomPlugInGUI = 32820;
constexpr UINT kViewPrototype = 32849;
constexpr UINT kViewGUIDesigner = 32850;

// Status-bar pane ids.
constexpr UINT kPaneMIDI1 = 1;
constexpr UINT kPaneMIDI2 = 2;
constexpr UINT kPaneMIDI3 = 3;
constexpr UINT kPaneMIDILabel = 4;
constexpr UINT kPaneMIDI4 = 5;
constexpr UINT kPaneSampleRate = 9;

constexpr const char* kModulesMenu = "&Modules";
constexpr const char* kUserPlugInsMenu = "&User Plug-Ins";
constexpr int kModulesPosition = 1;
constexpr int kUserPlugInsPosition = 2;
constexpr UINT kMenuClosed = 0xFFFF;

constexpr const char* kSettingsSection = "Settings";
constexpr const char* kWindowPosEntry = "WindowPos";
constexpr const char* kWindowPosFormat = "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d";

// The tool bar's buttons as they are: id, style and (for separators) width.
struct ButtonInfo {
    UINT id;
    UINT style;
    int image;
};

// Appends two separators to the tool bar (the buttons, their pictures and
// the separators' widths stay as they are).
void appendTwoSeparators(CToolBar& bar)
{
    std::vector<ButtonInfo> buttons;
    for (int i = 0; i < bar.GetCount(); ++i) {
        ButtonInfo b{};
        bar.GetButtonInfo(i, b.id, b.style, b.image);
        buttons.push_back(b);
    }
    std::vector<UINT> ids;
    for (const ButtonInfo& b : buttons)
        ids.push_back((b.style & TBBS_SEPARATOR) ? ID_SEPARATOR : b.id);
    ids.push_back(ID_SEPARATOR);
    ids.push_back(ID_SEPARATOR);
    bar.SetButtons(ids.data(), static_cast<int>(ids.size()));
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].style & TBBS_SEPARATOR)
            bar.SetButtonInfo(static_cast<int>(i), buttons[i].id, buttons[i].style, buttons[i].image);
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(CMainFrame, CTabMainFrame)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_MOVING()
    ON_WM_MENUSELECT()
    ON_MESSAGE(CAudioEngine::kEngineErrorMessage, &CMainFrame::OnEngineError)
    ON_CBN_SELCHANGE(CMainFrame::kPresetComboID, &CMainFrame::OnPresetSelChange)
    ON_CBN_SELCHANGE(CMainFrame::kMIDIInComboID, &CMainFrame::OnMIDIInSelChange)
    ON_CBN_SELCHANGE(CMainFrame::kAudioFileComboID, &CMainFrame::OnAudioFileSelChange)
    ON_COMMAND(kCustomPlugInGUI, &CMainFrame::OnCustomPlugInGUI)
    ON_COMMAND(kViewPrototype, &CMainFrame::OnViewPrototype)
    ON_COMMAND(kViewGUIDesigner, &CMainFrame::OnViewGUIDesigner)
    ON_UPDATE_COMMAND_UI(kPlay, &CMainFrame::OnUpdatePlay)
    ON_UPDATE_COMMAND_UI(kPause, &CMainFrame::OnUpdatePause)
    ON_UPDATE_COMMAND_UI(kStop, &CMainFrame::OnUpdateStop)
    ON_UPDATE_COMMAND_UI(kLoop, &CMainFrame::OnUpdateLoop)
    ON_UPDATE_COMMAND_UI(kBypass, &CMainFrame::OnUpdateBypass)
    ON_UPDATE_COMMAND_UI(kSoundCardInput, &CMainFrame::OnUpdateSoundCardInput)
    ON_UPDATE_COMMAND_UI(kWaveFileInput, &CMainFrame::OnUpdateWaveFileInput)
    ON_UPDATE_COMMAND_UI(kActivateSidechain, &CMainFrame::OnUpdateActivateSidechain)
    ON_UPDATE_COMMAND_UI(kCustomPlugInGUI, &CMainFrame::OnUpdateCustomPlugInGUI)
    ON_UPDATE_COMMAND_UI_RANGE(kPaneMIDI1, kPaneMIDI4, &CMainFrame::OnUpdatePaneMIDI)
    ON_UPDATE_COMMAND_UI(kPaneSampleRate, &CMainFrame::OnUpdatePaneSampleRate)
END_MESSAGE_MAP()

int findMenuItemByText(CMenu* pMenu, const CString& text)
{
    if (!pMenu)
        return -1;
    const int count = pMenu->GetMenuItemCount();
    for (int i = 0; i < count; ++i) {
        char buffer[1024] = {};
        if (pMenu->GetMenuString(static_cast<UINT>(i), buffer, static_cast<int>(sizeof buffer), MF_BYPOSITION) > 0 &&
            text == buffer)
            return i;
    }
    return -1;
}

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame()
{
    // Views the window's destruction did not take (normally none).
    for (POSITION pos = m_ViewList.GetHeadPosition(); pos;) {
        CView* v = m_ViewList.GetNext(pos);
        if (v == m_pGUIDesignerView)
            m_pGUIDesignerView = nullptr;
        delete v;
    }
    m_ViewList.RemoveAll();
    delete m_pGUIDesignerView;
}

// --- Creation ------------------------------------------------------------------------

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTabMainFrame::OnCreate(lpCreateStruct) == -1)
        return -1;

    LOGFONT lf{};
    lf.lfHeight = 14;
    lf.lfWeight = 400;
    lf.lfCharSet = 1;
    lf.lfOutPrecision = 2;
    lf.lfClipPrecision = 1;
    std::strncpy(lf.lfFaceName, "Microsoft Sans Serif", sizeof lf.lfFaceName - 1);
    m_Font.CreateFontIndirect(&lf);

    struct Combo {
        CComboBox* box;
        UINT id;
        bool vscroll;
    };
    const Combo combos[] = {
        {&m_wndPresetCombo, kPresetComboID, true},
        {&m_wndMIDIInCombo, kMIDIInComboID, true},
        {&m_wndAudioFileCombo, kAudioFileComboID, false},
    };
    for (const Combo& c : combos) {
        const int n = m_wndToolBar.GetCount();
        appendTwoSeparators(m_wndToolBar);
        m_wndToolBar.SetButtonInfo(n, c.id, TBBS_SEPARATOR, kComboWidth);
        CRect r;
        m_wndToolBar.GetItemRect(n, &r);
        r.left += 10;
        r.top = 0;
        r.bottom = 100;
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | (c.vscroll ? WS_VSCROLL : 0);
        if (!c.box->Create(style, r, &m_wndToolBar, c.id))
            return -1;
        c.box->SetFont(&m_Font, TRUE);
    }
    m_wndAudioFileCombo.ResetContent();

    m_pGUIDesignerView = new CVSTGUIDesignerView;
    addView(m_pGUIDesignerView);
    m_pTemplateForm = new CGUIDesignerForm;
    addView(m_pTemplateForm);

    CenterWindow();
    return 0;
}

// --- Status panes ------------------------------------------------------------------------

void CMainFrame::setStatusPaneTexts(CString s1, CString s2, CString s3, CString s4)
{
    m_strMIDIPane[0] = s1;
    m_strMIDIPane[1] = s2;
    m_strMIDIPane[2] = s3;
    m_strMIDIPane[3] = s4;
}

void CMainFrame::setSampleRateText(CString text) { m_strSampleRate = text; }

const CString& CMainFrame::getMIDIPaneText(int n) const { return m_strMIDIPane[n >= 1 && n <= 3 ? n - 1 : 3]; }

void CMainFrame::OnUpdatePaneMIDI(CCmdUI* pCmdUI)
{
    // Panes 1-3 and 5 show the four texts; pane 4 between them is the label.
    pCmdUI->Enable();
    switch (pCmdUI->m_nID) {
    case kPaneMIDILabel:
        pCmdUI->SetText("MIDI:");
        break;
    case kPaneMIDI4:
        pCmdUI->SetText(m_strMIDIPane[3]);
        break;
    default:
        pCmdUI->SetText(m_strMIDIPane[pCmdUI->m_nID - kPaneMIDI1]);
        break;
    }
}

void CMainFrame::OnUpdatePaneSampleRate(CCmdUI* pCmdUI)
{
    pCmdUI->Enable();
    pCmdUI->SetText(m_strSampleRate);
}

// --- Views ---------------------------------------------------------------------------------

CQuovinDoc* CMainFrame::getQuovinDoc() { return dynamic_cast<CQuovinDoc*>(GetActiveDocument()); }

LRESULT CMainFrame::OnEngineError(WPARAM wParam, LPARAM lParam)
{
    if (CQuovinDoc* doc = getQuovinDoc())
        return doc->OnEngineError(wParam, lParam);
    return 0;
}

CDesignerView* CMainFrame::activeDesignerView() const
{
    CView* v = GetActiveView();
    return v && v->IsKindOf(RUNTIME_CLASS(CDesignerView)) ? static_cast<CDesignerView*>(v) : nullptr;
}

void CMainFrame::refreshModuleMenus()
{
    if (CDesignerView* view = activeDesignerView()) {
        view->OnShowWindow(TRUE, 3);
        fillModulesMenu();
        fillUserPlugInsMenu();
    }
}

void CMainFrame::updateMenus() { fillUserPlugInsMenu(); }

CDesignerView* CMainFrame::prototypeView() const
{
    CDesignerView* view = activeDesignerView();
    for (int i = 0; !view && i < getViewCount(); ++i)
        if (CView* v = viewAt(i); v && v->IsKindOf(RUNTIME_CLASS(CDesignerView)))
            view = static_cast<CDesignerView*>(v);
    return view ? view : m_pDesignerView;
}

void CMainFrame::closeCompilerOnDestroy()
{
    // The project's IDE goes whichever tab is shown: the prototype view
    // holds it while a GUI designer is in front too.
    if (CDesignerView* view = prototypeView())
        view->closeCompiler();
}

void CMainFrame::onViewHidden(CView* pView)
{
    if (pView && pView == m_pGUIDesignerView)
        m_pGUIDesignerView->OnShowWindow(FALSE, 1);
    if (pView && pView == m_pTemplateForm)
        m_pTemplateForm->OnShowWindow(FALSE, 1);
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && wParam == kTabCtrlID) {
        const auto* nm = reinterpret_cast<const CTC_NMHDR*>(lParam);
        if (nm && nm->fSelected && nm->nItem == 0) {
            const LRESULT result = CTabMainFrame::WindowProc(message, wParam, lParam);
            if (nm->hdr.code == CTCN_CLICK || nm->hdr.code == CTCN_SELCHANGE)
                refreshModuleMenus();
            return result;
        }
        if (nm && nm->fSelected && nm->nItem == 1)
            return requestGUIDesignerTab(message, wParam, lParam);
        if (nm && nm->fSelected && nm->nItem == 2)
            return requestTemplateFormTab(message, wParam, lParam);
        return CTabMainFrame::WindowProc(message, wParam, lParam);
    }
    if (message == kMsgMIDITexts) {
        if (CDesignerView* view = activeDesignerView()) {
            CString s1, s2, s3, s4;
            view->getMIDIStatusTexts(s1, s2, s3, s4);
            setStatusPaneTexts(s1, s2, s3, s4);
        }
    }
    return CTabMainFrame::WindowProc(message, wParam, lParam);
}

LRESULT CMainFrame::requestGUIDesignerTab(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto* nm = reinterpret_cast<const CTC_NMHDR*>(lParam);
    // The strip's hover reports only pass by.
    if (nm->hdr.code != CTCN_CLICK && nm->hdr.code != CTCN_SELCHANGE)
        return CTabMainFrame::WindowProc(message, wParam, lParam);
    if (m_pGUIDesignerView && GetActiveView() == m_pGUIDesignerView)
        return 0;  // the GUI designer is showing already
    // Asked for from the prototype or from the template GUI's tab: the
    // prototype view's project decides either way.
    CDesignerView* view = prototypeView();
    if (!view)
        return 0;
    m_pDesignerView = view;
    view->KillTimer(CDesignerView::kIDEPollTimer);
    if (!view->hasProject()) {
        // The refusal stands; the status window says why.
        view->addStatusText(kDesignerNeedsProjectText);
        switchToTab(0);
        setTabSelection(0);
        return 0;
    }
    if (!view->isProjectPlugInLoaded()) {
        AfxMessageBox("You must load your plug-in before using the GUI Rezizido.", MB_OK);
        switchToTab(0);
        setTabSelection(0);
        return 0;
    }
    const LRESULT result = CTabMainFrame::WindowProc(message, wParam, lParam);
    if (GetActiveView() == m_pGUIDesignerView && m_pGUIDesignerView) {
        clearModulesMenu();
        clearUserPlugInsMenu();
        m_pGUIDesignerView->ShowWindow(SW_SHOW);
        m_pGUIDesignerView->OnShowWindow(TRUE, 3);
        m_pGUIDesignerView->PostMessage(kMsgFrameMoved, 0, 0);
    }
    return result;
}

LRESULT CMainFrame::requestTemplateFormTab(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto* nm = reinterpret_cast<const CTC_NMHDR*>(lParam);
    if (nm->hdr.code != CTCN_CLICK && nm->hdr.code != CTCN_SELCHANGE)
        return CTabMainFrame::WindowProc(message, wParam, lParam);
    if (GetActiveView() == m_pTemplateForm)
        return 0;
    if (CDesignerView* view = activeDesignerView())
        m_pDesignerView = view;
    // Only a project has a template GUI to lay out.
    if (!m_pDesignerView || !m_pDesignerView->hasProject()) {
        if (m_pDesignerView)
            m_pDesignerView->addStatusText(kTemplateFormNeedsProjectText);
        switchToTab(0);
        setTabSelection(0);
        return 0;
    }
    const LRESULT result = CTabMainFrame::WindowProc(message, wParam, lParam);
    if (GetActiveView() == m_pTemplateForm && m_pTemplateForm) {
        clearModulesMenu();
        clearUserPlugInsMenu();
        m_pTemplateForm->PostMessage(kMsgFrameMoved, 0, 0);
    }
    return result;
}

void CMainFrame::OnViewPrototype()
{
    if (m_wndTabCtrl.m_hWnd)
        m_wndTabCtrl.Click(0);
}

void CMainFrame::OnViewGUIDesigner()
{
    if (m_wndTabCtrl.m_hWnd)
        m_wndTabCtrl.Click(1);
}

// --- Tool bar combo boxes and the custom GUI --------------------------------------------

void CMainFrame::OnPresetSelChange()
{
    if (CDesignerView* view = activeDesignerView())
        view->onPresetSelected();
}

void CMainFrame::OnMIDIInSelChange()
{
    if (CDesignerView* view = activeDesignerView())
        view->openSelectedMIDIDevice();
}

void CMainFrame::OnAudioFileSelChange()
{
    if (CDesignerView* view = activeDesignerView())
        view->loadSelectedAudioFile();
}

void CMainFrame::OnCustomPlugInGUI()
{
    if (CDesignerView* view = activeDesignerView())
        view->toggleCustomGUI();
}

// --- Command states ----------------------------------------------------------------------

namespace {

bool transportEnabled(const CQuovinDoc* doc)
{
    if (!doc || doc->m_bTransportDisabled)
        return false;
    const int mode = doc->m_nTransportMode;
    return mode != CQuovinDoc::kModeSoundCardInput && mode != CQuovinDoc::kModeOscillator &&
           mode != CQuovinDoc::kModeUserOscillator;
}

bool oscillatorMode(int mode) { return mode == CQuovinDoc::kModeOscillator || mode == CQuovinDoc::kModeUserOscillator; }

}  // namespace

void CMainFrame::OnUpdatePlay(CCmdUI* pCmdUI)
{
    CQuovinDoc* doc = getQuovinDoc();
    pCmdUI->Enable(transportEnabled(doc));
    pCmdUI->SetCheck(doc && doc->m_nTransportMode == CQuovinDoc::kModePlaying && !doc->m_bLooping);
}

void CMainFrame::OnUpdatePause(CCmdUI* pCmdUI)
{
    CQuovinDoc* doc = getQuovinDoc();
    pCmdUI->Enable(transportEnabled(doc));
    pCmdUI->SetCheck(doc && doc->m_nTransportMode == CQuovinDoc::kModePaused);
}

void CMainFrame::OnUpdateStop(CCmdUI* pCmdUI) { pCmdUI->Enable(transportEnabled(getQuovinDoc())); }

void CMainFrame::OnUpdateLoop(CCmdUI* pCmdUI)
{
    CQuovinDoc* doc = getQuovinDoc();
    pCmdUI->Enable(transportEnabled(doc));
    pCmdUI->SetCheck(doc && doc->m_nTransportMode == CQuovinDoc::kModePlaying && doc->m_bLooping);
}

void CMainFrame::OnUpdateBypass(CCmdUI* pCmdUI)
{
    CQuovinDoc* doc = getQuovinDoc();
    pCmdUI->Enable(doc && doc->m_pCurrentModule);
    pCmdUI->SetCheck(doc && doc->m_bBypass);
}

void CMainFrame::OnUpdateSoundCardInput(CCmdUI* pCmdUI)
{
    CQuovinDoc* doc = getQuovinDoc();
    pCmdUI->Enable(doc && !doc->m_bTestMeasureMode && !oscillatorMode(doc->m_nTransportMode));
    pCmdUI->SetCheck(doc && doc->m_nTransportMode == CQuovinDoc::kModeSoundCardInput);
}

void CMainFrame::OnUpdateWaveFileInput(CCmdUI* pCmdUI)
{
    CQuovinDoc* doc = getQuovinDoc();
    pCmdUI->Enable(doc && !oscillatorMode(doc->m_nTransportMode));
    pCmdUI->SetCheck(doc && doc->m_nTransportMode != CQuovinDoc::kModeSoundCardInput &&
                     !oscillatorMode(doc->m_nTransportMode));
}

void CMainFrame::OnUpdateActivateSidechain(CCmdUI* pCmdUI)
{
    CQuovinDoc* doc = getQuovinDoc();
    const bool open = doc && doc->m_pSidechainSndFile != nullptr;
    pCmdUI->Enable(open);
    pCmdUI->SetCheck(open && doc->m_bSidechainEnabled);
}

void CMainFrame::OnUpdateCustomPlugInGUI(CCmdUI* pCmdUI)
{
    CDesignerView* view = activeDesignerView();
    pCmdUI->Enable(view && view->moduleWrapsPlugIn());
    pCmdUI->SetCheck(view && view->isCustomGUIVisible());
}

// --- Dynamic menus -------------------------------------------------------------------------

void CMainFrame::clearMenu(const char* pszMenuText)
{
    CMenu* bar = GetMenu();
    const int pos = findMenuItemByText(bar, pszMenuText);
    if (pos < 0)
        return;
    CMenu* popup = bar->GetSubMenu(pos);
    if (!popup)
        return;
    const int count = popup->GetMenuItemCount();
    for (int i = 0; i < count; ++i)
        popup->RemoveMenu(0, MF_BYPOSITION);
}

void CMainFrame::fillMenu(const char* pszMenuText, UINT nCommand, bool bModules)
{
    CMenu* bar = GetMenu();
    const int pos = findMenuItemByText(bar, pszMenuText);
    if (pos < 0)
        return;
    CMenu* popup = bar->GetSubMenu(pos);
    if (!popup)
        return;
    clearMenu(pszMenuText);
    CQuovinDoc* doc = getQuovinDoc();
    if (!doc)
        return;
    CModuleList& list = bModules ? doc->m_BuiltInModules : doc->m_UserPlugIns;
    for (int i = 0; i < list.GetCount(); ++i) {
        CDSPFilter* module = list.getAt(i);
        popup->InsertMenu(static_cast<UINT>(i), MF_BYPOSITION | MF_STRING, nCommand,
                          module ? module->m_sFilterName.GetString() : "");
        // Each item carries its position in the document's list.
        MENUITEMINFO info{};
        info.cbSize = sizeof(MENUITEMINFO);
        info.fMask = MIIM_DATA;
        info.dwItemData = static_cast<ULONG_PTR>(i);
        popup->SetMenuItemInfo(static_cast<UINT>(i), &info, TRUE);
    }
    // An empty plug-ins menu says why it is empty.
    if (!bModules && list.GetCount() == 0)
        popup->InsertMenu(0, MF_BYPOSITION | MF_STRING | MF_GRAYED, 0, CMainFrame::kNoUserPlugInsText);
}

void CMainFrame::fillModulesMenu() { fillMenu(kModulesMenu, CQuovinDoc::kChooseModuleCommand, true); }

void CMainFrame::fillUserPlugInsMenu() { fillMenu(kUserPlugInsMenu, CQuovinDoc::kChooseUserPlugInCommand, false); }

void CMainFrame::clearModulesMenu() { clearMenu(kModulesMenu); }

void CMainFrame::clearUserPlugInsMenu() { clearMenu(kUserPlugInsMenu); }

void CMainFrame::enableModulesMenu(bool bEnable)
{
    CMenu* bar = GetMenu();
    const int pos = findMenuItemByText(bar, kModulesMenu);
    if (pos < 0)
        return;
    bar->EnableMenuItem(static_cast<UINT>(pos), MF_BYPOSITION | (bEnable ? MF_ENABLED : MF_GRAYED));
    DrawMenuBar();
}

void CMainFrame::enableUserPlugInsMenu(bool bEnable)
{
    if (CMenu* bar = GetMenu()) {
        bar->EnableMenuItem(kUserPlugInsPosition, MF_BYPOSITION | (bEnable ? MF_ENABLED : MF_GRAYED));
        DrawMenuBar();
    }
}

void CMainFrame::clearFiltersMenu() { clearMenu("&Filters"); }

void CMainFrame::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    CString trace;
    trace.Format("OnMenuSelect nItemID = %u nFlags = %u\n", nItemID, nFlags);
    OutputDebugString(trace);

    CQuovinDoc* doc = getQuovinDoc();
    CMenu* bar = GetMenu();
    auto highlighted = [bar](int topPosition, int current) {
        CMenu* popup = bar ? bar->GetSubMenu(topPosition) : nullptr;
        if (!popup)
            return current;
        for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
            if (popup->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) == MF_HILITE)
                current = i;
        }
        return current;
    };
    if (m_nLastMenuItemID == CQuovinDoc::kChooseUserPlugInCommand && nFlags == kMenuClosed && doc)
        doc->setChosenPlugIn(m_nHighlightedPlugIn);
    if (nItemID == CQuovinDoc::kChooseUserPlugInCommand)
        m_nHighlightedPlugIn = highlighted(kUserPlugInsPosition, m_nHighlightedPlugIn);
    if (nItemID == CQuovinDoc::kChooseModuleCommand)
        m_nHighlightedModule = highlighted(kModulesPosition, m_nHighlightedModule);
    if (m_nLastMenuItemID == CQuovinDoc::kChooseModuleCommand && nFlags == kMenuClosed && doc)
        doc->setChosenModule(m_nHighlightedModule);
    m_nLastMenuItemID = nItemID;
    CTabMainFrame::OnMenuSelect(nItemID, nFlags, hSysMenu);
}

// --- Size and position -------------------------------------------------------------------

void CMainFrame::OnSize(UINT nType, int cx, int cy)
{
    CTabMainFrame::OnSize(nType, cx, cy);
    if (CView* view = GetActiveView())
        view->PostMessage(kMsgFrameMoved, 0, 0);
}

void CMainFrame::OnMoving(UINT fwSide, LPRECT pRect)
{
    if (CView* view = GetActiveView())
        view->PostMessage(kMsgFrameMoved, 0, 0);
    CTabMainFrame::OnMoving(fwSide, pRect);
}

void CMainFrame::saveWindowPlacement(WINDOWPLACEMENT* pwp)
{
    pwp->rcNormalPosition.bottom -= m_nStatusBarGrowth;
    CString text;
    text.Format(kWindowPosFormat, pwp->flags, pwp->showCmd, pwp->ptMinPosition.x, pwp->ptMinPosition.y,
                pwp->ptMaxPosition.x, pwp->ptMaxPosition.y, pwp->rcNormalPosition.left, pwp->rcNormalPosition.top,
                pwp->rcNormalPosition.right, pwp->rcNormalPosition.bottom);
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileString(kSettingsSection, kWindowPosEntry, text);
}

bool CMainFrame::loadWindowPlacement(WINDOWPLACEMENT* pwp)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return false;
    const CString text = app->GetProfileString(kSettingsSection, kWindowPosEntry, "");
    if (text.IsEmpty())
        return false;
    WINDOWPLACEMENT wp{};
    const int n = std::sscanf(text.GetString(), kWindowPosFormat, &wp.flags, &wp.showCmd, &wp.ptMinPosition.x,
                              &wp.ptMinPosition.y, &wp.ptMaxPosition.x, &wp.ptMaxPosition.y,
                              &wp.rcNormalPosition.left, &wp.rcNormalPosition.top, &wp.rcNormalPosition.right,
                              &wp.rcNormalPosition.bottom);
    if (n != 10)
        return false;
    wp.length = sizeof(WINDOWPLACEMENT);
    *pwp = wp;
    return true;
}

void CMainFrame::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    BringWindowToTop();
    if (nCmdShow == -1)
        return;
    // The window is painted off screen before it first appears: the panel's
    // first paint does its one-time work (each transparent control's copy of
    // the background, the meters' pictures) behind the splash, and the
    // window shows its picture at once instead of a black area.
    if (!IsWindowVisible())
        AfxPaintWindowAhead(this);
    WINDOWPLACEMENT wp{};
    if (m_bCenterOnActivate) {
        ShowWindow(nCmdShow);
        CenterWindow(CWnd::GetDesktopWindow());
    } else if (loadWindowPlacement(&wp)) {
        if (nCmdShow != SW_SHOWNORMAL)
            wp.showCmd = static_cast<UINT>(nCmdShow);
        keepOnWorkArea(wp.rcNormalPosition);
        SetWindowPlacement(&wp);
    } else {
        // The first start: as large as the prototype form needs, as far as
        // the screen allows, in the middle of the screen.
        ShowWindow(nCmdShow);
        sizeToShowForm();
        CenterWindow(CWnd::GetDesktopWindow());
    }
    BringWindowToTop();
}

void CMainFrame::sizeToShowForm()
{
    auto* pForm = dynamic_cast<CFormView*>(GetActiveView());
    if (!pForm || !pForm->GetSafeHwnd())
        return;
    CRect work;
    const bool bWorkArea = SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0) != FALSE;
    const CSize form = pForm->GetTotalSize();
    // The bars may take another height at the new width (the tool bar wraps
    // less): measure again until the client holds the form.
    for (int pass = 0; pass < 3; ++pass) {
        RecalcLayout();
        CRect frame, client;
        GetWindowRect(&frame);
        pForm->GetClientRect(&client);
        if (client.Width() == form.cx && client.Height() == form.cy)
            return;
        int cx = frame.Width() + form.cx - client.Width();
        int cy = frame.Height() + form.cy - client.Height();
        if (bWorkArea) {
            cx = std::min(cx, work.Width());
            cy = std::min(cy, work.Height());
        }
        if (cx == frame.Width() && cy == frame.Height())
            return;
        SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RecalcLayout();
}

void CMainFrame::keepOnWorkArea(RECT& rcNormal)
{
    // A placement stored on a screen that is no longer there (or larger
    // than this one) is brought back where it can be seen.
    const CRect kept = keptOnWorkArea(CRect(rcNormal));
    rcNormal = RECT{kept.left, kept.top, kept.right, kept.bottom};
}

// --- Closing ---------------------------------------------------------------------------------

void CMainFrame::OnClose()
{
    CQuovinDoc* doc = getQuovinDoc();
    // The engine stops before anything else goes. Stopping every stream
    // leaves the audio file's own stream to the document's closing, so a
    // file that plays (or is paused) is stopped first: nothing streams while
    // the plug-in is unloaded and the window goes.
    if (doc) {
        const int mode = doc->getTransportMode();
        if (mode == CQuovinDoc::kModePlaying || mode == CQuovinDoc::kModePaused)
            doc->stopWavePlayback(true);
        doc->stopAllStreams();
    }
    if (m_pGUIDesignerView && GetActiveView() == m_pGUIDesignerView)
        m_pGUIDesignerView->SendMessage(kMsgSaveDesign, 0x7FFF, 0);
    if (doc)
        doc->unloadPlugIn(true);
    // A set-up window of the project that is open goes with the program:
    // the user is told that what it holds is not stored.
    if (CDesignerView* view = prototypeView())
        view->closeSetupWindowsBeforeExit();
    // The project's IDE saves and closes before the window goes, in steps
    // of the prototype view's timer: the window paints and answers
    // meanwhile, and the view asks for this close again once the IDE has gone.
    if (CDesignerView* view = prototypeView(); view && view->closeIDEBeforeExit())
        return;
    WINDOWPLACEMENT wp{};
    wp.length = sizeof(WINDOWPLACEMENT);
    if (GetWindowPlacement(&wp)) {
        if (IsIconic()) {
            wp.showCmd = SW_SHOW;
            if (wp.flags & WPF_RESTORETOMAXIMIZED)
                wp.showCmd = SW_SHOWMAXIMIZED;
        }
        saveWindowPlacement(&wp);
    }
    CTabMainFrame::OnClose();
}

BOOL CMainFrame::DestroyWindow()
{
    if (CQuovinDoc* doc = getQuovinDoc())
        doc->writeSettingsFile();
    if (activeDesignerView() && m_pGUIDesignerView) {
        // Never shown: its window was not made, so nothing else deletes it.
        for (POSITION pos = m_ViewList.GetHeadPosition(); pos;) {
            POSITION at = pos;
            if (m_ViewList.GetNext(pos) == m_pGUIDesignerView)
                m_ViewList.RemoveAt(at);
        }
        delete m_pGUIDesignerView;
        m_pGUIDesignerView = nullptr;
    } else if (m_pGUIDesignerView && m_pGUIDesignerView->m_hWnd) {
        // Showing: it goes with its window, as every view does.
        m_pGUIDesignerView = nullptr;
    }
    if (m_pTemplateForm && !m_pTemplateForm->m_hWnd) {
        for (POSITION pos = m_ViewList.GetHeadPosition(); pos;) {
            POSITION at = pos;
            if (m_ViewList.GetNext(pos) == m_pTemplateForm)
                m_ViewList.RemoveAt(at);
        }
        delete m_pTemplateForm;
    }
    // A form that has shown goes with its window.
    m_pTemplateForm = nullptr;
    if (m_wndAudioFileCombo.m_hWnd) {
        for (int i = 0; i < m_wndAudioFileCombo.GetCount(); ++i) {
            delete static_cast<CString*>(m_wndAudioFileCombo.GetItemDataPtr(i));
            m_wndAudioFileCombo.SetItemDataPtr(i, nullptr);
        }
    }
    return CTabMainFrame::DestroyWindow();
}

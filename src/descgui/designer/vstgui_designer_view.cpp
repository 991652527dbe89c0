// The designer view's form, its entry and leaving, its private messages,
// its keys and its help window.
#include "descgui/designer/vstgui_designer_view.h"

#include "app/main_frame.h"
#include "descgui/designer/description_history.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/win_app.h"
#include "platform/ui/win_messages.h"
#include "platform/virtual_keys.h"
#include "project/dsp_project.h"
#include "prototype/view/designer_view.h"
#include "resources/dialogs/vstgui_designer_help_dialog.h"
#include "resources/dialogs/vstgui_designer_view_dialog.h"
#include "resources/menus/user_template_menu.h"

IMPLEMENT_DYNCREATE(CVSTGUIDesignerView, CTabFormView)

BEGIN_MESSAGE_MAP(CVSTGUIDesignerView, CTabFormView)
    // ---- the view itself: showing, keys, Update, Quit, Help, the resource load ----
    ON_WM_SHOWWINDOW()
    ON_WM_GETDLGCODE()
    ON_BN_CLICKED(IDC_VGD_UPDATE, &CVSTGUIDesignerView::onUpdate)
    ON_BN_CLICKED(IDC_VGD_QUIT, &CVSTGUIDesignerView::onQuit)
    ON_BN_CLICKED(IDC_VGD_HELP, &CVSTGUIDesignerView::onHelp)
    ON_BN_CLICKED(IDC_VGD_LOAD_RESOURCE, &CVSTGUIDesignerView::onLoadResourceDescription)
    // ---- undo and redo ----
    ON_BN_CLICKED(IDC_VGD_UNDO, &CVSTGUIDesignerView::OnBnClickedUndo)
    ON_BN_CLICKED(IDC_VGD_REDO, &CVSTGUIDesignerView::OnBnClickedRedo)
    // ---- the settings panel ----
    ON_BN_CLICKED(IDC_VGD_AUTO, &CVSTGUIDesignerView::OnBnClickedAuto)
    ON_BN_CLICKED(IDC_VGD_AUTOSIZE_KNOBS, &CVSTGUIDesignerView::OnBnClickedAutosizeKnobs)
    ON_BN_CLICKED(IDC_VGD_SHOW_GRID, &CVSTGUIDesignerView::OnBnClickedShowGrid)
    ON_BN_CLICKED(IDC_VGD_SHOW_ESC_COORDS, &CVSTGUIDesignerView::OnBnClickedShowEscCoords)
    ON_EN_KILLFOCUS(IDC_VGD_GRID_SIZE, &CVSTGUIDesignerView::OnEnKillfocusGridSize)
    ON_EN_KILLFOCUS(IDC_VGD_GUI_WIDTH, &CVSTGUIDesignerView::OnEnKillfocusGuiSize)
    ON_EN_KILLFOCUS(IDC_VGD_GUI_HEIGHT, &CVSTGUIDesignerView::OnEnKillfocusGuiSize)
    ON_CBN_SELCHANGE(IDC_VGD_GRID_COLOR, &CVSTGUIDesignerView::OnCbnSelchangeGridColor)
    ON_CBN_SELCHANGE(IDC_VGD_KNOB_MODE, &CVSTGUIDesignerView::OnCbnSelchangeKnobMode)
    ON_CBN_SELCHANGE(IDC_VGD_BACKGROUND_IMAGE, &CVSTGUIDesignerView::OnCbnSelchangeBackgroundImage)
    ON_CBN_SELCHANGE(IDC_VGD_BACKGROUND_COLOR, &CVSTGUIDesignerView::OnCbnSelchangeBackgroundColor)
    ON_CBN_SELCHANGE(IDC_VGD_LABEL_COLOR, &CVSTGUIDesignerView::OnCbnSelchangeLabelColor)
    ON_BN_CLICKED(IDC_VGD_CLEAR_ALL, &CVSTGUIDesignerView::OnBnClickedClearAll)
    ON_NOTIFY(UDN_DELTAPOS, IDC_VGD_TEMPLATE_SPIN, &CVSTGUIDesignerView::OnDeltaposTemplateSpin)
    ON_BN_CLICKED(IDC_VGD_LOCK_VCS, &CVSTGUIDesignerView::OnBnClickedLockVCs)
    ON_BN_CLICKED(IDC_VGD_LOCK_VCS_CHECK, &CVSTGUIDesignerView::OnBnClickedLockViewContainers)
    // ---- the palette ----
    ON_NOTIFY(TCN_SELCHANGE, IDC_VGD_PALETTE_TABS, &CVSTGUIDesignerView::OnTcnSelchangePaletteTabs)
    ON_NOTIFY(LVN_BEGINDRAG, IDC_VGD_PALETTE_GRID, &CVSTGUIDesignerView::OnLvnBegindragPalette)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_VGD_PALETTE_GRID, &CVSTGUIDesignerView::OnLvnColumnclickPalette)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    // ---- the palette's row actions ----
    ON_BN_CLICKED(IDC_VGD_NEW, &CVSTGUIDesignerView::OnBnClickedNew)
    ON_BN_CLICKED(IDC_VGD_RENAME, &CVSTGUIDesignerView::OnBnClickedRename)
    ON_BN_CLICKED(IDC_VGD_DELETE, &CVSTGUIDesignerView::OnBnClickedDelete)
    ON_NOTIFY(NM_RCLICK, IDC_VGD_PALETTE_GRID, &CVSTGUIDesignerView::OnNMRClickPalette)
    ON_COMMAND(ID_USER_TEMPLATE_RENAME, &CVSTGUIDesignerView::renameSelectedUserTemplate)
    ON_COMMAND(ID_USER_TEMPLATE_DELETE, &CVSTGUIDesignerView::deleteSelectedUserTemplate)
END_MESSAGE_MAP()

CVSTGUIDesignerView::CVSTGUIDesignerView() : CTabFormView(IDD_VSTGUI_DESIGNER_VIEW)
{
    m_strTabTitle = "GUI Rezizido";
    m_sTemplateName = "Editor";
    m_PluginPngNames.SetSize(0, 10);
}

// The editor is closed by leaving the tab; the facade closes one still open.
CVSTGUIDesignerView::~CVSTGUIDesignerView()
{
    if (m_pGUIWnd && m_pGUIWnd->GetSafeHwnd())
        m_pGUIWnd->DestroyWindow();
}

void CVSTGUIDesignerView::DoDataExchange(CDataExchange* pDX)
{
    CTabFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VGD_TEMPLATE_LABEL, m_TemplateLabel);
    DDX_Control(pDX, IDC_VGD_PALETTE_TABS, m_PaletteTabs);
    DDX_Control(pDX, IDC_VGD_BACKGROUND_COLOR, m_BackgroundColorCombo);
    DDX_Control(pDX, IDC_VGD_LABEL_COLOR, m_LabelColorCombo);
    DDX_Control(pDX, IDC_VGD_PALETTE_GRID, m_PaletteGrid);
}

CDesignerView* CVSTGUIDesignerView::findDesignerView() const
{
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    return frame ? frame->getDesignerView() : nullptr;
}

CDSPProject* CVSTGUIDesignerView::findProject() const
{
    CDesignerView* view = findDesignerView();
    return view ? view->getProject() : nullptr;
}

CString CVSTGUIDesignerView::controlsHelpText()
{
    return "Controls:\n"
           "Undo: undo last operation (infinite levels)\n\n"
           "Redo: redo last operation (infinite levels)\n\n"
           "Update: write current state to XML file (note: XML file is automatically saved when you exit the GUI "
           "Rezizido)\n\n"
           "Quit: quit without saving edits\n\n"
           "Clear All: remove all controls";
}

CString CVSTGUIDesignerView::optionsHelpText()
{
    return "Options:\n"
           "Auto: turn GUI autosizing on/off\n\n"
           "Show Grid: show/hide the grid overlay\n\n"
           "Autosize Knobs: enable/disable autosizing for non-square knob backgrounds\n\n"
           "Show ESC Coords: holding ESC while dragging a control disables grid snapping and shows origin and size "
           "coordinates; use this to show/hide the coordinates.";
}

void CVSTGUIDesignerView::OnInitialUpdate()
{
    CTabFormView::OnInitialUpdate();

    if (!m_HelpDlg.GetSafeHwnd())
        m_HelpDlg.Create(CVSTDesignerHelpDlg::IDD, this);
    m_HelpDlg.ShowWindow(SW_HIDE);
    m_sControlsHelp = controlsHelpText();
    m_sOptionsHelp = optionsHelpText();

    m_sTemplateName = "Editor";
    m_TemplateLabel.setFontHeight(20);
    m_TemplateLabel.SetWindowText("Main View");
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_VGD_TEMPLATE_SPIN))) {
        spin->SetRange(1, 2);
        spin->SetPos(1);
    }

    if (auto* frame = dynamic_cast<CFrameWnd*>(GetParentFrame()))
        frame->RecalcLayout();

    CDSPProject* project = findProject();
    if (!project)
        return;
    rememberSavedProjectWords(*project);

    CheckDlgButton(IDC_VGD_SHOW_ESC_COORDS, BST_CHECKED);

    openDesigner();
    keepOpenedDescription(*project);
    refreshSettingsControls();
    placeGuiWindow();
    collectPluginPngResources();

    // The five palette tabs; the Templates tab is the one selected.
    m_PaletteTabs.DeleteAllItems();
    const char* tabs[] = {"Templates", "Objects", "User Tmplts", "PNGs", "Fonts"};
    for (int i = 0; i < 5; ++i)
        m_PaletteTabs.InsertItem(i, tabs[i]);
    m_PaletteTabs.SetCurSel(0);
    buildPaletteTab(kPaletteTemplates);

    // A new history for this visit: the folder emptied, the first snapshot taken.
    m_sCacheFolder = descgui::resetSnapshotFolder(m_Editor, project->m_sProjectFolder.str()).c_str();
}

void CVSTGUIDesignerView::OnShowWindow(BOOL bShow, UINT nStatus)
{
    // A palette drag still running ends: its picture leaves the desktop
    // (an object already over the GUI stays with the frame's own drag).
    if (m_pDragImage || m_bDragInGUI) {
        m_bDragInGUI = false;
        endPaletteDragImage();
        if (GetCapture() == this)
            ReleaseCapture();
    }
    if (!bShow && nStatus == SW_PARENTCLOSING) {
        if (m_pGUIWnd) {
            if (!m_bDiscardEdits)
                SendMessage(kMsgSaveDescription, 0, 0);
            closeDesigner();
            if (m_bDiscardEdits)
                putBackOpenedDescription();
        }
        if (m_HelpDlg.GetSafeHwnd())
            m_HelpDlg.DestroyWindow();
    } else if (bShow && nStatus == SW_PARENTOPENING) {
        m_bDiscardEdits = false;
        if (auto* frame = dynamic_cast<CFrameWnd*>(GetParentFrame()))
            frame->RecalcLayout();
        if (m_pGUIWnd && m_pGUIWnd->GetSafeHwnd()) {
            m_pGUIWnd->ShowWindow(SW_SHOW);
            m_pGUIWnd->SetFocus();
        }
    }
    CTabFormView::OnShowWindow(bShow, nStatus);
}

void CVSTGUIDesignerView::closeDesigner()
{
    m_Editor.close();
    if (m_pGUIWnd) {
        if (m_pGUIWnd->GetSafeHwnd()) {
            m_pGUIWnd->ShowWindow(SW_HIDE);
            m_pGUIWnd->DestroyWindow();
        }
        m_pGUIWnd.reset();
    }
}

BOOL CVSTGUIDesignerView::DestroyWindow()
{
    if (m_HelpDlg.GetSafeHwnd())
        m_HelpDlg.DestroyWindow();
    return CTabFormView::DestroyWindow();
}

UINT CVSTGUIDesignerView::OnGetDlgCode()
{
    return static_cast<UINT>(CTabFormView::WindowProc(WM_GETDLGCODE, 0, 0)) | DLGC_WANTALLKEYS;
}

LRESULT CVSTGUIDesignerView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kMsgUserTemplateSaved:
        if (m_nPaletteTab == 2)
            onUserTemplateSaved();
        break;
    case kMsgPlaceGuiWindow:
        if (m_pGUIWnd)
            placeGuiWindow();
        break;
    case kMsgPaletteDoubleClick:
        editSelectedRow();
        break;
    case kMsgSaveDescription:
        m_uLastSaveFailures = saveAndHandOver(wParam == kSaveAndClose);
        break;
    default:
        break;
    }
    return CTabFormView::WindowProc(message, wParam, lParam);
}

BOOL CVSTGUIDesignerView::PreTranslateMessage(MSG* pMsg)
{
    const int vk = static_cast<int>(pMsg->wParam);
    if (pMsg->message == WM_KEYDOWN) {
        if (vk == VK_ESCAPE || vk == VK_DOWN || vk == VK_LEFT || vk == VK_UP || vk == VK_RIGHT) {
            m_Editor.onDesignerKeyDown(vk);
        } else if (vk == VK_RETURN) {
            CWnd* focus = GetFocus();
            if (focus && focus->GetParent() == this && advanceFromSizeField(focus->GetDlgCtrlID()))
                return TRUE;
        }
    } else if (pMsg->message == WM_KEYUP && vk == VK_ESCAPE) {
        m_Editor.onDesignerKeyUp(vk);
    }
    return CTabFormView::PreTranslateMessage(pMsg);
}

bool CVSTGUIDesignerView::advanceFromSizeField(int nFocusID)
{
    auto focusAndSelect = [this](int nID) {
        if (CWnd* field = GetDlgItem(nID)) {
            field->SetFocus();
            field->SendMessage(EM_SETSEL, 0, -1);
        }
    };
    switch (nFocusID) {
    case IDC_VGD_GRID_SIZE:
        applyTypedGuiSize();
        focusAndSelect(IDC_VGD_GUI_WIDTH);
        return true;
    case IDC_VGD_GUI_WIDTH:
        applyTypedGuiSize();
        focusAndSelect(IDC_VGD_GUI_HEIGHT);
        return true;
    case IDC_VGD_GUI_HEIGHT:
        applyTypedGuiSize();
        if (CWnd* autoBox = GetDlgItem(IDC_VGD_AUTO))
            autoBox->SetFocus();
        return true;
    default:
        return false;
    }
}

void CVSTGUIDesignerView::refreshHelpTexts()
{
    if (!m_HelpDlg.GetSafeHwnd())
        return;
    CString paletteHelp;
    GetDlgItemText(IDC_VGD_PALETTE_HELP, paletteHelp);
    m_HelpDlg.setPaletteHelp(paletteHelp);
    m_HelpDlg.setControlsHelp(m_sControlsHelp);
    m_HelpDlg.setOptionsHelp(m_sOptionsHelp);
    if (m_HelpDlg.IsWindowVisible())
        m_HelpDlg.SetForegroundWindow();
}

void CVSTGUIDesignerView::onHelp()
{
    if (!m_HelpDlg.GetSafeHwnd())
        return;
    m_HelpDlg.ShowWindow(m_HelpDlg.IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

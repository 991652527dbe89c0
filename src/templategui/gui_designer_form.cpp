#include "templategui/gui_designer_form.h"

#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "platform/ui/win_app.h"
#include "project/dsp_project.h"
#include "prototype/view/designer_view.h"
#include "resources/dialogs/gui_designer_form_dialog.h"
#include "resources/dialogs/lcd_gui_template_dialog.h"
#include "controls/control_messages.h"
#include "platform/prompt.h"
#include "templategui/gui_designer_palette.h"
#include "templategui/lcd_gui_template.h"
#include "templategui/setup_font_dialog.h"

IMPLEMENT_DYNCREATE(CGUIDesignerForm, CTabFormView)

BEGIN_MESSAGE_MAP(CGUIDesignerForm, CTabFormView)
    ON_WM_SHOWWINDOW()
    ON_BN_CLICKED(IDC_GDF_UPDATE_CODE, &CGUIDesignerForm::onUpdateCode)
    ON_BN_CLICKED(IDC_GDF_REBUILD, &CGUIDesignerForm::onRebuild)
    ON_BN_CLICKED(IDC_GDF_ENABLE_IN_VST, &CGUIDesignerForm::onEnableInVST)
    ON_BN_CLICKED(IDC_GDF_ENABLE_TEMPLATE, &CGUIDesignerForm::onEnableTemplate)
    ON_CBN_SELCHANGE(IDC_GDF_BACKGROUND, &CGUIDesignerForm::onBackgroundChanged)
    ON_CBN_DROPDOWN(IDC_GDF_BACKGROUND, &CGUIDesignerForm::onBackgroundDropDown)
    ON_BN_CLICKED(IDC_GDF_CLEAR_ALL, &CGUIDesignerForm::onClearAll)
    ON_BN_CLICKED(IDC_GDF_SET_FONT, &CGUIDesignerForm::onSetFont)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

CGUIDesignerForm::CGUIDesignerForm()
    : CTabFormView(IDD_GUI_DESIGNER_FORM), m_pPalette(std::make_unique<CGUIDesignerPalette>())
{
    m_strTabTitle = kTabTitle;
}

CGUIDesignerForm::~CGUIDesignerForm() { destroyTemplate(); }

CDesignerView* CGUIDesignerForm::findDesignerView() const
{
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    return frame ? frame->getDesignerView() : nullptr;
}

void CGUIDesignerForm::destroyTemplate()
{
    if (!m_pTemplate)
        return;
    if (m_pTemplate->GetSafeHwnd())
        m_pTemplate->DestroyWindow();
    CGUICentralServices* services = m_pTemplate;
    m_pTemplate = nullptr;
    m_pServices = nullptr;
    delete services;
}

void CGUIDesignerForm::OnInitialUpdate()
{
    CTabFormView::OnInitialUpdate();
    if (!m_bPaletteInitialised) {
        // A meter sample that cannot be made stops the set-up there.
        if (!setUpPalette())
            return;
        m_bPaletteInitialised = true;
    }
    CDesignerView* view = findDesignerView();
    m_pProject = view ? view->getProject() : nullptr;
    if (m_pProject)
        CheckDlgButton(IDC_GDF_ENABLE_IN_VST, m_pProject->m_bEnableDesignerGUI ? BST_CHECKED : BST_UNCHECKED);

    // The one template this program has: ticking "Enable this GUI Template
    // for my PlugIn" stores its type, never the empty list's -1.
    if (CWnd* list = GetDlgItem(IDC_GDF_TEMPLATES); list && list->SendMessage(LB_GETCOUNT) == 0) {
        const LRESULT at = list->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("LCD GUI Template"));
        list->SendMessage(LB_SETITEMDATA, at, kTemplateGUIType);
        list->SendMessage(LB_SETCURSEL, at);
    }

    fillBackgrounds();
    m_nGUIType = -1;
    destroyTemplate();
    if (!m_pProject)
        return;

    CDSPProject* p = m_pProject;
    int background = static_cast<int>(p->m_uControlTheme[0]);
    if (p->m_nGUIThemeID < 0) {
        p->m_nGUIThemeID = 0;
        background = 0;
    }
    m_pPalette->textColour.SetColour(p->m_uControlTheme[38]);
    m_nGUIType = kTemplateGUIType;
    p->m_nGUIThemeID = 0;
    CheckDlgButton(IDC_GDF_ENABLE_TEMPLATE, p->m_nGUIType == kTemplateGUIType ? BST_CHECKED : BST_UNCHECKED);

    m_pTemplate = new CLCDGUILeftJOneByOneFourtyKnobs(nullptr);
    if (!m_pTemplate->Create(CLCDGUILeftJOneByOneFourtyKnobs::IDD, nullptr)) {
        delete static_cast<CGUICentralServices*>(m_pTemplate);
        m_pTemplate = nullptr;
        return;
    }
    m_pServices = m_pTemplate;
    m_pServices->setDesignMode(true);
    m_pServices->m_strButtonName[0] = p->m_AssignButton1Name;
    m_pServices->m_strButtonName[1] = p->m_AssignButton2Name;
    m_pServices->m_strButtonName[2] = p->m_AssignButton3Name;
    if (p->m_nGUIType != kTemplateGUIType) {
        m_pServices->m_bApplyThemeDefaults = true;
        p->m_nGUIType = kTemplateGUIType;
    }
    m_pTemplate->initGUI(p, this, 0);

    m_pPalette->backgrounds.SetCurSel(background);
    seatTemplate();
}

void CGUIDesignerForm::seatTemplate()
{
    CWnd* column = GetDlgItem(IDC_GDF_PALETTE_COLUMN);
    if (!m_pTemplate || !m_pTemplate->GetSafeHwnd() || !column)
        return;
    CRect rc;
    column->GetWindowRect(&rc);
    ScreenToClient(&rc);
    CRect client;
    GetClientRect(&client);
    m_pTemplate->ModifyStyle(WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION, WS_CHILD);
    m_pTemplate->SetParent(this);
    m_pTemplate->SetWindowPos(nullptr, rc.right, client.top, 0, 0,
                              SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
    m_pTemplate->ShowWindow(IsWindowVisible() ? SW_SHOW : SW_HIDE);
}

void CGUIDesignerForm::onTabLeaving()
{
    if (m_pTemplate && m_pTemplate->GetSafeHwnd())
        m_pTemplate->ShowWindow(SW_HIDE);
}

void CGUIDesignerForm::OnShowWindow(BOOL bShow, UINT nStatus)
{
    if (!bShow && nStatus == 1) {
        storeUsedSize();
        SendMessage(kMsgSyncAndSave);
    }
    CTabFormView::OnShowWindow(bShow, nStatus);
    if (m_pTemplate && m_pTemplate->GetSafeHwnd()) {
        m_pTemplate->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
        m_pTemplate->Invalidate();
    }
    paintPaletteMeter();
}

LRESULT CGUIDesignerForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kMsgColourChosen:
        if (m_pServices) {
            m_pServices->setLabelTextColour(static_cast<COLORREF>(wParam));
            repaintTemplate();
        }
        return 0;
    case kMsgPlacementDone:
        onPlacementDone(lParam);
        return 0;
    case WM_SKIN_DESIGN_PRESS:
    case WM_SKIN_DESIGN_RELEASE:
    case WM_SKIN_DESIGN_MOVE:
        if (onPaletteButton(message, reinterpret_cast<HWND>(wParam), lParam))
            return 0;
        break;
    case kMsgFrameMoved:
        seatTemplate();
        return 0;
    case kMsgSyncAndSave:
        synchronizeAndSave();
        return 0;
    case kMsgSlotsPruned:
        AfxMessageBox("Knob groups were found outside the bounds of the current GUI have been removed.");
        return 0;
    default:
        break;
    }
    return CTabFormView::WindowProc(message, wParam, lParam);
}

void CGUIDesignerForm::storeUsedSize()
{
    if (!m_pServices || !m_pProject)
        return;
    int cx = 0, cy = 0;
    m_pServices->getGroupsExtent(&cx, &cy);
    m_pProject->m_uControlTheme[41] = static_cast<UINT>(cx);
    m_pProject->m_uControlTheme[42] = static_cast<UINT>(cy);
}

void CGUIDesignerForm::synchronizeAndSave()
{
    CDesignerView* view = findDesignerView();
    if (!view || !view->getProject())
        return;
    view->synchronizeCode();
    view->saveProject();
    // The synchronisation rebuilt the project's control list.
    if (m_pServices)
        m_pServices->rebindControlRecords();
}

void CGUIDesignerForm::onUpdateCode()
{
    storeUsedSize();
    synchronizeAndSave();
    // The IDE builds or closes: the project is saved, and its code follows
    // once the IDE is free. A synchronisation that failed has said why; its
    // code waits for the next Rebuild.
    const CDesignerView* view = findDesignerView();
    if (view && view->isSynchronizationWaitingForIDE())
        AfxMessageBox(kCodeWaitsForIDEText);
    else if (view && view->isSynchronizationOwed())
        AfxMessageBox(kCodeNotUpdatedText, MB_OK | MB_ICONEXCLAMATION);
    else
        AfxMessageBox("Plug-In GUI Code has been updated!");
}

void CGUIDesignerForm::onRebuild()
{
    synchronizeAndSave();
    if (CDesignerView* view = findDesignerView()) {
        CFrameWnd* frame = GetParentFrame();
        view->rebuildPlugIn(frame ? dynamic_cast<CQuovinDoc*>(frame->GetActiveDocument()) : nullptr);
    }
}

void CGUIDesignerForm::repaintTemplate()
{
    if (m_pTemplate && m_pTemplate->GetSafeHwnd())
        m_pTemplate->Invalidate();
}

void CGUIDesignerForm::onBackgroundChanged()
{
    if (!m_pServices)
        return;
    m_pServices->setBackgroundBitmap(m_pPalette->backgrounds.GetCurSel());
    repaintTemplate();
}

void CGUIDesignerForm::onBackgroundDropDown() { Invalidate(); }

void CGUIDesignerForm::onClearAll()
{
    if (AfxMessageBox("This will remove all controls. Are you sure?", MB_YESNO) != IDYES)
        return;
    if (m_pServices)
        m_pServices->clearAllControls();
}

void CGUIDesignerForm::onSetFont()
{
    if (!m_pServices)
        return;
    CSetupFontDialog dlg(this);
    const CString current = m_pServices->getGUIFontName();
    if (!current.IsEmpty())
        dlg.m_sFontName = current;
    if (dlg.DoModal() != IDOK)
        return;
    m_pServices->setGUIFontName(dlg.m_sFontName);
    m_pServices->applyThemeToGroups();
    m_pServices->refillBanks();
    repaintTemplate();
}

void CGUIDesignerForm::onEnableInVST()
{
    if (!m_pProject)
        return;
    m_pProject->m_bEnableDesignerGUI = IsDlgButtonChecked(IDC_GDF_ENABLE_IN_VST) == BST_CHECKED;
    PostMessage(kMsgSyncAndSave);
}

void CGUIDesignerForm::onEnableTemplate()
{
    if (!m_pProject)
        return;
    int type = -1;
    CWnd* list = GetDlgItem(IDC_GDF_TEMPLATES);
    if (IsDlgButtonChecked(IDC_GDF_ENABLE_TEMPLATE) == BST_CHECKED && list) {
        const LRESULT sel = list->SendMessage(LB_GETCURSEL);
        if (sel != LB_ERR)
            type = static_cast<int>(list->SendMessage(LB_GETITEMDATA, sel));
    }
    m_pProject->m_nGUIType = type;
}

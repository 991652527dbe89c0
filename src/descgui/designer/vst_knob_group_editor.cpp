#include "descgui/designer/vst_knob_group_editor.h"

#include "controls/generic_name_change_dialog.h"
#include "descgui/designer/ui_switch_view_dialog.h"
#include "descgui/designer/vst_lcd_setup_dlg.h"
#include "descgui/designer/vstgui_editor_proxy.h"
#include "platform/prompt.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/win_app.h"
#include "platform/ui/win_messages.h"
#include "project/comma_list.h"
#include "resources/dialogs/vst_knob_group_editor_dialog.h"
#include "vstgui/cviewcontainer.h"

#include <algorithm>
#include <memory>

using descgui::findPropertyDialogKind;

namespace {

// The colour combo boxes, in the order of the remembered selections.
constexpr int kColorComboIds[] = {IDC_KGE_EDIT_TEXT_COLOR,  IDC_KGE_EDIT_BACK_COLOR, IDC_KGE_EDIT_FRAME_COLOR,
                                  IDC_KGE_LABEL_COLOR,      IDC_KGE_RADIO_COLOR,     IDC_KGE_PAD_BACK_COLOR,
                                  IDC_KGE_PAD_PUCK_COLOR};

void focusMainWindow()
{
    if (CWnd* main = AfxGetMainWnd())
        main->SetFocus();
}

}  // namespace

BEGIN_MESSAGE_MAP(CVSTKnobGroupEditor, CDialog)
    ON_WM_SHOWWINDOW()
    ON_WM_CLOSE()
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_KGE_GRAPHIC1, IDC_KGE_CUSTOM_VIEW, &CVSTKnobGroupEditor::onEditLeft)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_KGE_GRAPHIC1, IDC_KGE_HORIZONTAL, &CVSTKnobGroupEditor::onButtonClicked)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_KGE_GRAPHIC1, IDC_KGE_PAD_Y_TAG, &CVSTKnobGroupEditor::onComboChanged)
END_MESSAGE_MAP()

CVSTKnobGroupEditor::CVSTKnobGroupEditor(CWnd* pParent) : CDialog(IDD_VST_KNOB_GROUP_EDITOR, pParent) {}

CVSTKnobGroupEditor::~CVSTKnobGroupEditor() = default;

BOOL CVSTKnobGroupEditor::createFor(CWnd* pGUIWnd)
{
    m_pGUIWnd = pGUIWnd;
    if (!Create(IDD_VST_KNOB_GROUP_EDITOR, pGUIWnd))
        return FALSE;
    ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL CVSTKnobGroupEditor::DestroyWindow() { return CDialog::DestroyWindow(); }

void CVSTKnobGroupEditor::resetRecord()
{
    m_Record = descgui::TemplateRecord{};
    m_Record.lcd.alphaWheel.controlTag = "ALPHA_WHEEL";
    m_Record.lcd.alphaWheel.customViewName = "AlphaWheelKnobView";
    m_Record.lcd.lcdKnob.controlTag = "LCD_KNOB";
}

void CVSTKnobGroupEditor::setKind(int kind)
{
    m_nKind = kind;
    m_Record.kind = kind;
}

unsigned CVSTKnobGroupEditor::applyMessage() const
{
    const descgui::PropertyDialogKind* k = findPropertyDialogKind(m_nKind);
    return k ? k->applyMessage : 0;
}

unsigned CVSTKnobGroupEditor::removeMessage() const
{
    const descgui::PropertyDialogKind* k = findPropertyDialogKind(m_nKind);
    return k ? k->removeMessage : 0;
}

void CVSTKnobGroupEditor::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < kColorComboCount; ++i)
        DDX_Control(pDX, kColorComboIds[i], m_ColorCombos[static_cast<std::size_t>(i)]);
}

BOOL CVSTKnobGroupEditor::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_bInitialised = true;
    rememberLayout();
    return TRUE;
}

void CVSTKnobGroupEditor::placeBeside(const CRect& objectOnScreen, const CRect& screenArea)
{
    CRect window;
    GetWindowRect(&window);
    int left = objectOnScreen.right + 6;
    if (left + window.Width() > screenArea.right)
        left = objectOnScreen.left - 6 - window.Width();
    SetWindowPos(nullptr, left, objectOnScreen.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---------------------------------------------------------------------------
// Showing, hiding, the buttons

void CVSTKnobGroupEditor::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
    m_bFilled = false;
    if (bShow) {
        fill();
        return;
    }
    restoreLayout();
    if (m_pGUIWnd && m_pGUIWnd->GetSafeHwnd())
        m_pGUIWnd->PostMessage(descgui::kMsgPropertyDialogClosed, 0, 0);
    if (m_pEditor)
        m_pEditor->setEditDialogOpen(false);
}

void CVSTKnobGroupEditor::OnOK() { onSave(); }

void CVSTKnobGroupEditor::OnCancel() { onCancel(); }

// Each way out stops saving first: a field that loses the focus while the
// dialog goes away applies nothing more.
void CVSTKnobGroupEditor::onSave()
{
    m_bFilled = false;
    restoreLayout();
    focusMainWindow();
    if (m_pEditor)
        m_pEditor->setEditDialogOpen(false);
    CDialog::OnOK();
}

void CVSTKnobGroupEditor::onCancel()
{
    m_bFilled = false;
    if (m_pEditor)
        m_pEditor->setEditDialogOpen(false);
    CDialog::OnCancel();
}

void CVSTKnobGroupEditor::OnClose()
{
    m_bFilled = false;
    restoreLayout();
    if (m_pGUIWnd && m_pGUIWnd->GetSafeHwnd())
        m_pGUIWnd->PostMessage(descgui::kMsgPropertyDialogClosed, 0, 0);
    if (m_pEditor)
        m_pEditor->setEditDialogOpen(false);
    Default();
}

void CVSTKnobGroupEditor::applyEdits(bool save)
{
    if (save && !saveToRecord())
        return;
    const unsigned message = applyMessage();
    if (message && m_pGUIWnd && m_pGUIWnd->GetSafeHwnd())
        m_pGUIWnd->SendMessage(message, 0, reinterpret_cast<LPARAM>(m_pEditedView));
}

void CVSTKnobGroupEditor::onRemove()
{
    if (AfxMessageBox("Are you sure you want to remove this control?", MB_YESNO) != IDYES)
        return;
    const unsigned message = removeMessage();
    if (message && m_pGUIWnd && m_pGUIWnd->GetSafeHwnd())
        m_pGUIWnd->SendMessage(message, 0, reinterpret_cast<LPARAM>(m_pEditedView));
    focusMainWindow();
    if (m_pEditor)
        m_pEditor->setEditDialogOpen(false);
}

void CVSTKnobGroupEditor::onSaveAs()
{
    if (m_nKind != descgui::kEditViewContainer)
        return;
    for (;;) {
        CGenericNameChangeDialog prompt(this);
        prompt.m_sOldName = "";
        prompt.m_sOldNameLabel = "";
        prompt.m_sNewNameLabel = "Template Name:";
        if (prompt.DoModal() != IDOK)
            return;
        const std::string name = static_cast<const char*>(prompt.m_sNewName);
        // An empty name names nothing: ask again.
        if (name.empty())
            continue;
        if (m_pEditor && m_pEditor->hasTemplate(name)) {
            AfxMessageBox("This template name already exists. Choose another name.");
            continue;
        }
        m_Record.frame.templateName = name;
        break;
    }
    if (m_pGUIWnd && m_pGUIWnd->GetSafeHwnd())
        m_pGUIWnd->SendMessage(descgui::kMsgSaveUserTemplate, 0, reinterpret_cast<LPARAM>(m_pEditedView));
    onSave();
}

void CVSTKnobGroupEditor::onSetupList()
{
    if (m_nKind == descgui::kEditLcdControl)
        setupLcdList();
    else if (m_nKind == descgui::kEditSwitchView)
        setupViewsToSwitch();
}

void CVSTKnobGroupEditor::setupLcdList()
{
    if (!m_pLcdItems)
        return;
    const int count = std::max(0, m_pLcdItems[0].count);
    std::unique_ptr<CLcdItem[]> copy(new CLcdItem[static_cast<std::size_t>(count)]);
    std::copy(m_pLcdItems, m_pLcdItems + count, copy.get());
    CVSTLCDSetupDlg setup(this);
    setup.m_pItems = copy.get();
    if (setup.DoModal() == IDOK)
        std::copy(copy.get(), copy.get() + count, m_pLcdItems);
    copy.reset();
    applyEdits(true);
}

void CVSTKnobGroupEditor::setupViewsToSwitch()
{
    CString vcName;
    GetDlgItemText(IDC_KGE_VC_NAME, vcName);
    std::vector<std::string> names;
    if (m_pEditor)
        m_pEditor->getTemplateNames(&names, static_cast<const char*>(vcName));
    std::vector<std::string> chosen;
    const CString current = m_Record.frame.templateNames.c_str();
    // An empty text is an empty list.
    for (int i = 0; !current.IsEmpty(); ++i) {
        const std::optional<CString> token = getCommaToken(current, i);
        if (!token)
            break;
        chosen.emplace_back(static_cast<const char*>(*token));
    }
    CUISwitchViewDialog chooser(this);
    chooser.m_pAvailableNames = &names;
    chooser.m_pChosenNames = &chosen;
    chooser.m_nAnimationTime = m_Record.frame.animationTime;
    if (chooser.DoModal() == IDOK) {
        m_Record.frame.animationTime = chooser.m_nAnimationTime;
        std::string joined;
        for (std::size_t i = 0; i < chosen.size(); ++i)
            joined += (i ? "," : "") + chosen[i];
        m_Record.frame.templateNames = joined;
        auto* container = dynamic_cast<VSTGUI::CViewContainer*>(m_pEditedView);
        if (!chosen.empty() && m_pEditor && container)
            m_pEditor->instantiateTemplateInto(container, chosen.front().c_str());
    }
    applyEdits(true);
}

#include "prototype/dialogs/au_template_dialog.h"

#include "app/utilities.h"
#include "export/au_template_generator.h"
#include "platform/prompt.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/window_frame.h"
#include "prototype/dialogs/four_character_code.h"
#include "resources/dialogs/au_template_dialog.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The free stretch, in dialog units, that the dialog keeps between rows and
// at its bottom edge (its layout's margin).
constexpr int kBandMargin = 7;

// The boxes and the kinds at the top: they keep their places whatever shows,
// so a kind never moves under the mouse.
const int kFixedControls[] = {IDC_AUTPL_OS106, IDC_AUTPL_OS107,       IDC_AUTPL_UI_HELPER, IDC_AUTPL_BLANK,
                              IDC_AUTPL_VOLUME_MUTE, IDC_AUTPL_GUI, IDC_AUTPL_SYNTH};

struct CheckMember {
    int id;
    bool CAUTemplateDialog::*member;
};

// The boxes and kinds the members mirror; the synth button is read back but
// never set from its member.
const CheckMember kChecks[] = {{IDC_AUTPL_OS106, &CAUTemplateDialog::m_bMakeOS106},
                               {IDC_AUTPL_OS107, &CAUTemplateDialog::m_bMakeOS107},
                               {IDC_AUTPL_BLANK, &CAUTemplateDialog::m_bBlankFX},
                               {IDC_AUTPL_VOLUME_MUTE, &CAUTemplateDialog::m_bVolumeMuteFX},
                               {IDC_AUTPL_GUI, &CAUTemplateDialog::m_bGUIFX},
                               {IDC_AUTPL_UI_HELPER, &CAUTemplateDialog::m_bAddUIHelper}};

struct TextMember {
    int id;
    CString CAUTemplateDialog::*member;
};

const TextMember kTexts[] = {{IDC_AUTPL_BLANK_NAME, &CAUTemplateDialog::m_sBlankFXName},
                             {IDC_AUTPL_VOLUME_MUTE_NAME, &CAUTemplateDialog::m_sVolumeMuteFXName},
                             {IDC_AUTPL_GUI_NAME, &CAUTemplateDialog::m_sGUIName},
                             {IDC_AUTPL_COMPANY, &CAUTemplateDialog::m_sCompanyName},
                             {IDC_AUTPL_COMPANY_CODE, &CAUTemplateDialog::m_sCompanyCode},
                             {IDC_AUTPL_PLUGIN_CODE, &CAUTemplateDialog::m_sPlugInCode},
                             {IDC_AUTPL_FOLDER, &CAUTemplateDialog::m_sTemplatesFolder}};

// What shows only while an OS version is checked.
const int kOrderControls[] = {IDC_AUTPL_BLANK,
                              IDC_AUTPL_VOLUME_MUTE,
                              IDC_AUTPL_GUI,
                              IDC_AUTPL_SYNTH,
                              IDC_AUTPL_BLANK_NAME,
                              IDC_AUTPL_VOLUME_MUTE_NAME,
                              IDC_AUTPL_GUI_NAME,
                              IDC_AUTPL_COMPANY,
                              IDC_AUTPL_COMPANY_CODE,
                              IDC_AUTPL_PLUGIN_CODE,
                              IDC_AUTPL_COMPANY_LABEL,
                              IDC_AUTPL_COMPANY_CODE_LABEL,
                              IDC_AUTPL_PLUGIN_CODE_LABEL,
                              IDC_AUTPL_VALIDATION_LABEL,
                              IDC_AUTPL_VALIDATION,
                              IDC_AUTPL_REMINDER_TITLE,
                              IDC_AUTPL_REMINDER,
                              IDC_AUTPL_TUTORIAL,
                              IDC_AUTPL_BLANK_LABEL,
                              IDC_AUTPL_BLANK_NOTE,
                              IDC_AUTPL_VOLUME_MUTE_LABEL,
                              IDC_AUTPL_VOLUME_MUTE_NOTE,
                              IDC_AUTPL_GUI_LABEL,
                              IDC_AUTPL_GUI_NOTE};

}  // namespace

BEGIN_MESSAGE_MAP(CAUTemplateDialog, CDialog)
    ON_BN_CLICKED(IDC_AUTPL_OS106, &CAUTemplateDialog::OnOSClicked)
    ON_BN_CLICKED(IDC_AUTPL_OS107, &CAUTemplateDialog::OnOSClicked)
    ON_BN_CLICKED(IDC_AUTPL_BLANK, &CAUTemplateDialog::OnBlankClicked)
    ON_BN_CLICKED(IDC_AUTPL_VOLUME_MUTE, &CAUTemplateDialog::OnVolumeMuteClicked)
    ON_BN_CLICKED(IDC_AUTPL_GUI, &CAUTemplateDialog::OnGUIClicked)
    ON_BN_CLICKED(IDC_AUTPL_SYNTH, &CAUTemplateDialog::OnGUIClicked)
    ON_EN_CHANGE(IDC_AUTPL_COMPANY_CODE, &CAUTemplateDialog::OnCodeChanged)
    ON_EN_CHANGE(IDC_AUTPL_PLUGIN_CODE, &CAUTemplateDialog::OnCodeChanged)
    ON_BN_CLICKED(IDC_AUTPL_BROWSE, &CAUTemplateDialog::OnBnClickedBrowse)
    ON_WM_RBUTTONDBLCLK()
END_MESSAGE_MAP()

CAUTemplateDialog::CAUTemplateDialog(CWnd* pParent) : CDialog(IDD_AU_TEMPLATE, pParent) {}

CAUTemplateDialog::~CAUTemplateDialog() = default;

BOOL CAUTemplateDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The layout as the template gives it, which every choice starts from.
    m_Layout.clear();
    for (CWnd* pChild = GetWindow(GW_CHILD); pChild; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
        CRect rc;
        pChild->GetWindowRect(&rc);
        ScreenToClient(&rc);
        const bool bFixed = std::find(std::begin(kFixedControls), std::end(kFixedControls), pChild->GetDlgCtrlID()) !=
                            std::end(kFixedControls);
        m_Layout.push_back({pChild, rc, bFixed});
    }
    CRect client;
    GetClientRect(&client);
    m_LayoutClientSize = client.Size();
    // A template kind is always chosen: without one the dialog would open
    // with every name row hidden, a blank band in its middle. The full
    // effect, with its Cocoa view, is the one offered first.
    if (!m_bBlankFX && !m_bVolumeMuteFX && !m_bGUIFX && !m_bSynth)
        m_bGUIFX = true;
    dataToControls();
    for (int id : {IDC_AUTPL_COMPANY_CODE, IDC_AUTPL_PLUGIN_CODE})
        if (auto* code = dynamic_cast<CEdit*>(GetDlgItem(id)))
            code->LimitText(4);
    updateControls();
    CheckDlgButton(IDC_AUTPL_SYNTH, BST_UNCHECKED);
    CheckDlgButton(IDC_AUTPL_OS107, BST_CHECKED);
    if (CWnd* helper = GetDlgItem(IDC_AUTPL_UI_HELPER))
        helper->ShowWindow(SW_HIDE);
    updateControls();
    return TRUE;
}

void CAUTemplateDialog::dataToControls()
{
    for (const CheckMember& c : kChecks)
        CheckDlgButton(c.id, this->*c.member ? BST_CHECKED : BST_UNCHECKED);
    for (const TextMember& t : kTexts)
        SetDlgItemText(t.id, this->*t.member);
    updateAuvalText();
}

void CAUTemplateDialog::controlsToData()
{
    for (const CheckMember& c : kChecks)
        this->*c.member = IsDlgButtonChecked(c.id) == BST_CHECKED;
    m_bSynth = IsDlgButtonChecked(IDC_AUTPL_SYNTH) == BST_CHECKED;
    for (const TextMember& t : kTexts)
        GetDlgItemText(t.id, this->*t.member);
}

void CAUTemplateDialog::updateAuvalText()
{
    CString plugInCode, companyCode;
    GetDlgItemText(IDC_AUTPL_PLUGIN_CODE, plugInCode);
    GetDlgItemText(IDC_AUTPL_COMPANY_CODE, companyCode);
    SetDlgItemText(IDC_AUTPL_VALIDATION,
                   CString(m_bSynth ? "auval -v aumu" : "auval -v aufx") + " " + plugInCode + " " + companyCode);
}

void CAUTemplateDialog::updateControls()
{
    controlsToData();
    const auto show = [this](int id, bool bShow) {
        if (CWnd* item = GetDlgItem(id))
            item->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    };
    const bool bAnyOS = m_bMakeOS106 || m_bMakeOS107;
    for (int id : kOrderControls)
        show(id, bAnyOS);
    if (bAnyOS) {
        for (int id : {IDC_AUTPL_BLANK_NAME, IDC_AUTPL_BLANK_LABEL, IDC_AUTPL_BLANK_NOTE})
            show(id, m_bBlankFX);
        for (int id : {IDC_AUTPL_VOLUME_MUTE_NAME, IDC_AUTPL_VOLUME_MUTE_LABEL, IDC_AUTPL_VOLUME_MUTE_NOTE})
            show(id, m_bVolumeMuteFX);
        for (int id : {IDC_AUTPL_GUI_NAME, IDC_AUTPL_GUI_LABEL, IDC_AUTPL_GUI_NOTE, IDC_AUTPL_REMINDER_TITLE,
                       IDC_AUTPL_REMINDER, IDC_AUTPL_TUTORIAL})
            show(id, m_bGUIFX || m_bSynth);
    }
    closeEmptyBands();
}

void CAUTemplateDialog::closeEmptyBands()
{
    if (m_Layout.empty())
        return;
    RECT margin{0, 0, 0, kBandMargin};
    MapDialogRect(&margin);
    const int nMargin = margin.bottom;

    // The fixed rows stay; what shows below the lowest of them, top to
    // bottom, where the layout puts it.
    int reached = 0;
    std::vector<std::pair<int, int>> spans;
    for (const Placement& p : m_Layout) {
        if (!(p.pControl->GetStyle() & WS_VISIBLE))
            continue;
        if (p.bFixed)
            reached = std::max(reached, static_cast<int>(p.rect.bottom));
        else
            spans.emplace_back(p.rect.top, p.rect.bottom);
    }
    std::sort(spans.begin(), spans.end());

    // Each free stretch taller than the margin is cut to it: the cut lies
    // where the stretch ends and is as long as the part taken away.
    std::vector<std::pair<int, int>> cuts;
    for (const auto& [top, bottom] : spans) {
        if (top - reached > nMargin)
            cuts.emplace_back(top, top - reached - nMargin);
        reached = std::max(reached, bottom);
    }
    int nTaken = 0;
    for (const auto& cut : cuts)
        nTaken += cut.second;
    if (m_LayoutClientSize.cy - reached > nMargin)
        nTaken += m_LayoutClientSize.cy - reached - nMargin;

    // Every movable control, shown or not, moves up by the cuts above it, so
    // a row that shows again comes back in its place among the others.
    for (const Placement& p : m_Layout) {
        if (p.bFixed)
            continue;
        int nUp = 0;
        for (const auto& [at, length] : cuts)
            if (at <= p.rect.top)
                nUp += length;
        CRect now;
        p.pControl->GetWindowRect(&now);
        ScreenToClient(&now);
        if (now.top != p.rect.top - nUp || now.left != p.rect.left)
            p.pControl->SetWindowPos(nullptr, p.rect.left, p.rect.top - nUp, 0, 0,
                                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The client area as tall as what shows; the frame, whenever the desktop
    // puts it on, comes on top of that.
    CRect client;
    GetClientRect(&client);
    const int nHeight = m_LayoutClientSize.cy - nTaken;
    if (client.Height() != nHeight)
        AfxSetWindowPosForClient(this, 0, 0, m_LayoutClientSize.cx, nHeight, SWP_NOMOVE | SWP_NOACTIVATE);
}

void CAUTemplateDialog::focusUnselected(int id)
{
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id))) {
        edit->SetFocus();
        edit->SetSel(-1, 0);
    }
}

bool CAUTemplateDialog::validateInput()
{
    controlsToData();
    if (!m_bMakeOS106 && !m_bMakeOS107)
        return true;

    // The chosen kind's name.
    int nameId = 0;
    CString name;
    if (m_bBlankFX) {
        nameId = IDC_AUTPL_BLANK_NAME;
        name = m_sBlankFXName;
    } else if (m_bVolumeMuteFX) {
        nameId = IDC_AUTPL_VOLUME_MUTE_NAME;
        name = m_sVolumeMuteFXName;
    } else if (m_bGUIFX || m_bSynth) {
        nameId = IDC_AUTPL_GUI_NAME;
        name = m_sGUIName;
    }
    if (nameId) {
        const CString problem = auTemplateNameMessage(name);
        if (!problem.IsEmpty()) {
            AfxMessageBox(problem);
            if (CWnd* edit = GetDlgItem(nameId))
                edit->SetFocus();
            SendDlgItemMessage(nameId, EM_SETSEL, 0, -1);
            return false;
        }
    }
    if (m_sCompanyName.IsEmpty()) {
        AfxMessageBox("Apple requires a Company Name string for AU!");
        focusUnselected(IDC_AUTPL_COMPANY);
        return false;
    }
    // Four characters of plain ASCII: the code is four bytes on the Mac.
    if (!isFourCharacterCode(m_sPlugInCode)) {
        AfxMessageBox("Apple requires exactly 4 digits in the product Code for AU!");
        focusUnselected(IDC_AUTPL_PLUGIN_CODE);
        return false;
    }
    if (!isFourCharacterCode(m_sCompanyCode)) {
        AfxMessageBox("Apple requires exactly 4 digits in the Company Code for AU!");
        focusUnselected(IDC_AUTPL_COMPANY_CODE);
        return false;
    }
    return true;
}

void CAUTemplateDialog::OnOK()
{
    if (validateInput())
        CDialog::OnOK();
}

void CAUTemplateDialog::OnOSClicked() { updateControls(); }

void CAUTemplateDialog::kindChosen(int nameId)
{
    updateControls();
    focusUnselected(nameId);
    // The line names the chosen kind of Audio Unit at once.
    updateAuvalText();
}

void CAUTemplateDialog::OnBlankClicked() { kindChosen(IDC_AUTPL_BLANK_NAME); }

void CAUTemplateDialog::OnVolumeMuteClicked() { kindChosen(IDC_AUTPL_VOLUME_MUTE_NAME); }

void CAUTemplateDialog::OnGUIClicked() { kindChosen(IDC_AUTPL_GUI_NAME); }

void CAUTemplateDialog::OnCodeChanged() { updateAuvalText(); }

void CAUTemplateDialog::OnBnClickedBrowse()
{
    const CString chosen = browseForFolder(GetSafeHwnd(), m_sTemplatesFolder, "Browse for the AU Templates Folder");
    if (!chosen.IsEmpty())
        m_sTemplatesFolder = chosen;
    SetDlgItemText(IDC_AUTPL_FOLDER, m_sTemplatesFolder);
}

void CAUTemplateDialog::OnRButtonDblClk(UINT, CPoint)
{
    if (CWnd* helper = GetDlgItem(IDC_AUTPL_UI_HELPER))
        helper->ShowWindow(SW_SHOW);
    closeEmptyBands();
    Default();
}

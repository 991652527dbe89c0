#include "templategui/setup_gui_knob_group_dlg.h"

#include "controls/groove_style.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dc_window.h"
#include "resources/dialogs/setup_gui_knob_group_dialog.h"
#include "templategui/gui_theme.h"
#include "templategui/setup_dialog_lists.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr const char* kNoControl = "none";
constexpr const char* kSampleValue = "123.45";
// The slider preview's groove and handle pictures.
constexpr UINT kSliderGrooveBitmap = 335;
constexpr UINT kSliderHandleBitmap = 334;
// Pixels between the edit box and the preview under it: from the edit box's
// top when the box is hidden, from its bottom when it shows.
constexpr int kGapUnderHiddenEdit = 3;
constexpr int kGapUnderEdit = 9;
// Room kept between rows when a knob group's dialog closes up.
constexpr int kCloseUpMargin = 10;

constexpr const char* kSliderSizeNames[] = {"Micro", "Short", "Normal"};

struct KnobRoles {
    GUIThemeRole back;
    GUIThemeRole face;
    GUIThemeRole dot;
};
// By knob size class: large, medium, small.
constexpr KnobRoles kKnobRoles[] = {
    {GUIThemeRole::LargeKnobBack, GUIThemeRole::LargeKnobFace, GUIThemeRole::LargeKnobDot},
    {GUIThemeRole::MediumKnobBack, GUIThemeRole::MediumKnobFace, GUIThemeRole::MediumKnobDot},
    {GUIThemeRole::SmallKnobBack, GUIThemeRole::SmallKnobFace, GUIThemeRole::SmallKnobDot},
};

// Shown for a knob group only, and for a slider group only.
constexpr int kKnobOnlyIds[] = {IDC_KNOBSETUP_FACE_CAPTION, IDC_KNOBSETUP_DOT_CAPTION, IDC_KNOBSETUP_FACE,
                                IDC_KNOBSETUP_DOT};
constexpr int kSliderOnlyIds[] = {
    IDC_KNOBSETUP_GROOVE_COLOR_CAPTION,          IDC_KNOBSETUP_GROOVE_OUTLINE_CAPTION,
    IDC_KNOBSETUP_HANDLE_INACTIVE_CAPTION,       IDC_KNOBSETUP_HANDLE_ACTIVE_OUTLINE_CAPTION,
    IDC_KNOBSETUP_HANDLE_ACTIVE_CAPTION,         IDC_KNOBSETUP_HANDLE_INACTIVE_OUTLINE_CAPTION,
    IDC_KNOBSETUP_GROOVE_BOX,                    IDC_KNOBSETUP_HANDLE_BOX,
    IDC_KNOBSETUP_GROOVE_OUTLINE,                IDC_KNOBSETUP_FILLED_GROOVE,
    IDC_KNOBSETUP_SLOTTED_GROOVE,                IDC_KNOBSETUP_TRANSPARENT_GROOVE,
    IDC_KNOBSETUP_HANDLE_OUTLINE,                IDC_KNOBSETUP_GROOVE_COLOR,
    IDC_KNOBSETUP_GROOVE_OUTLINE_COLOR,          IDC_KNOBSETUP_HANDLE_INACTIVE_COLOR,
    IDC_KNOBSETUP_HANDLE_ACTIVE_OUTLINE_COLOR,   IDC_KNOBSETUP_HANDLE_ACTIVE_COLOR,
    IDC_KNOBSETUP_HANDLE_INACTIVE_OUTLINE_COLOR, IDC_KNOBSETUP_SLIDER_SIZE,
    IDC_KNOBSETUP_SLIDER_SIZE_CAPTION,
};
// Hidden in fixed-knob mode: the labels, the edit box and what sets them up.
constexpr int kNotForFixedKnobIds[] = {
    IDC_KNOBSETUP_NAME,           IDC_KNOBSETUP_UNITS,
    IDC_KNOBSETUP_EDIT,           IDC_KNOBSETUP_HIDE_EDIT,
    IDC_KNOBSETUP_LABEL_COLOR_CAPTION, IDC_KNOBSETUP_EDIT_TEXT_CAPTION,
    IDC_KNOBSETUP_EDIT_COLOR_CAPTION,  IDC_KNOBSETUP_LABEL_COLOR,
    IDC_KNOBSETUP_EDIT_TEXT_COLOR, IDC_KNOBSETUP_EDIT_COLOR,
    IDC_KNOBSETUP_DEFAULTS,       IDC_KNOBSETUP_MATCH_COLORS,
};

int selectionOr0(const CComboBox& list)
{
    const int sel = list.GetCurSel();
    return sel < 0 ? 0 : sel;
}

// Selects a stored choice; one the list does not hold selects the default.
void selectChoice(CComboBox& list, int nChoice)
{
    list.SetCurSel(nChoice >= 0 && nChoice < list.GetCount() ? nChoice : 0);
}

}  // namespace

BEGIN_MESSAGE_MAP(CSetupGUIKnobGroupDlg, CDialog)
    ON_BN_CLICKED(IDC_KNOBSETUP_DEFAULTS, &CSetupGUIKnobGroupDlg::OnDefaults)
    ON_BN_CLICKED(IDC_KNOBSETUP_REMOVE, &CSetupGUIKnobGroupDlg::OnRemove)
    ON_BN_CLICKED(IDC_KNOBSETUP_HIDE_EDIT, &CSetupGUIKnobGroupDlg::OnHideEditBox)
    ON_BN_CLICKED(IDC_KNOBSETUP_TRANSPARENT_GROOVE, &CSetupGUIKnobGroupDlg::OnGrooveOrHandleChange)
    ON_BN_CLICKED(IDC_KNOBSETUP_SLOTTED_GROOVE, &CSetupGUIKnobGroupDlg::OnGrooveOrHandleChange)
    ON_BN_CLICKED(IDC_KNOBSETUP_FILLED_GROOVE, &CSetupGUIKnobGroupDlg::OnGrooveOrHandleChange)
    ON_BN_CLICKED(IDC_KNOBSETUP_GROOVE_OUTLINE, &CSetupGUIKnobGroupDlg::OnGrooveOrHandleChange)
    ON_BN_CLICKED(IDC_KNOBSETUP_HANDLE_OUTLINE, &CSetupGUIKnobGroupDlg::OnGrooveOrHandleChange)
    ON_CBN_SELCHANGE(IDC_KNOBSETUP_SLIDER_SIZE, &CSetupGUIKnobGroupDlg::OnGrooveOrHandleChange)
    ON_CBN_SELCHANGE(IDC_KNOBSETUP_CONTROL, &CSetupGUIKnobGroupDlg::OnControlChoice)
    ON_CBN_SELCHANGE(IDC_KNOBSETUP_BACK, &CSetupGUIKnobGroupDlg::OnBitmapChoice)
    ON_CBN_SELCHANGE(IDC_KNOBSETUP_FACE, &CSetupGUIKnobGroupDlg::OnBitmapChoice)
    ON_CBN_SELCHANGE(IDC_KNOBSETUP_DOT, &CSetupGUIKnobGroupDlg::OnBitmapChoice)
    ON_CBN_SELCHANGE(IDC_KNOBSETUP_FONT_SIZE, &CSetupGUIKnobGroupDlg::OnFontSizeChoice)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CSetupGUIKnobGroupDlg::CSetupGUIKnobGroupDlg(CWnd* pParent) : CDialog(IDD_SETUP_GUI_KNOB_GROUP, pParent) {}

CSetupGUIKnobGroupDlg::~CSetupGUIKnobGroupDlg() = default;

void CSetupGUIKnobGroupDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KNOBSETUP_CONTROL, m_ControlChooser);
    DDX_Control(pDX, IDC_KNOBSETUP_BACK, m_BackChooser);
    DDX_Control(pDX, IDC_KNOBSETUP_FACE, m_FaceChooser);
    DDX_Control(pDX, IDC_KNOBSETUP_DOT, m_DotChooser);
    DDX_Control(pDX, IDC_KNOBSETUP_KNOB, m_KnobPreview);
    DDX_Control(pDX, IDC_KNOBSETUP_SLIDER, m_SliderPreview);
    DDX_Control(pDX, IDC_KNOBSETUP_NAME, m_NameLabel);
    DDX_Control(pDX, IDC_KNOBSETUP_UNITS, m_UnitsLabel);
    DDX_Control(pDX, IDC_KNOBSETUP_EDIT, m_EditPreview);
    DDX_Control(pDX, IDC_KNOBSETUP_FONT_SIZE, m_FontSizeList);
    DDX_Control(pDX, IDC_KNOBSETUP_SLIDER_SIZE, m_SliderSizeList);
    const std::pair<int, CColourPicker*> pickers[] = {
        {IDC_KNOBSETUP_LABEL_COLOR, &m_LabelColourButton},
        {IDC_KNOBSETUP_EDIT_TEXT_COLOR, &m_EditTextColourButton},
        {IDC_KNOBSETUP_EDIT_COLOR, &m_EditBoxColourButton},
        {IDC_KNOBSETUP_GROOVE_COLOR, &m_GrooveColourButton},
        {IDC_KNOBSETUP_GROOVE_OUTLINE_COLOR, &m_GrooveOutlineColourButton},
        {IDC_KNOBSETUP_HANDLE_INACTIVE_COLOR, &m_InactiveHandleColourButton},
        {IDC_KNOBSETUP_HANDLE_ACTIVE_COLOR, &m_ActiveHandleColourButton},
        {IDC_KNOBSETUP_HANDLE_ACTIVE_OUTLINE_COLOR, &m_ActiveHandleOutlineColourButton},
        {IDC_KNOBSETUP_HANDLE_INACTIVE_OUTLINE_COLOR, &m_InactiveHandleOutlineColourButton},
    };
    for (const auto& [id, pPicker] : pickers)
        DDX_Control(pDX, id, *pPicker);
}

int CSetupGUIKnobGroupDlg::grooveType() const
{
    if (m_bTransparentGroove)
        return 1;
    if (m_bSlottedGroove)
        return 2;
    return 3;
}

int CSetupGUIKnobGroupDlg::grooveStyleCode() const
{
    return sliderGrooveStyleCode(m_bFilledGroove, m_bSlottedGroove, m_bPaintGrooveOutline);
}

// ---- initialisation -------------------------------------------------------------------

BOOL CSetupGUIKnobGroupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_nKnobSize < 0 || m_nKnobSize > 2)
        m_nKnobSize = 0;

    // The preview: a slider styled from the values, or the knob.
    if (m_bSliderGroup) {
        for (const char* pszSize : kSliderSizeNames)
            m_SliderSizeList.AddString(pszSize);
        m_SliderSizeList.SetCurSel(m_nSliderSize >= 1 && m_nSliderSize <= 3 ? m_nSliderSize - 1 : 2);
        m_GrooveColourButton.SetColour(m_crGrooveColour);
        m_GrooveOutlineColourButton.SetColour(m_crGrooveOutlineColour);
        m_ActiveHandleColourButton.SetColour(m_crActiveHandleColour);
        m_InactiveHandleColourButton.SetColour(m_crInactiveHandleColour);
        m_ActiveHandleOutlineColourButton.SetColour(m_crActiveHandleOutlineColour);
        m_InactiveHandleOutlineColourButton.SetColour(m_crInactiveHandleOutlineColour);
        CheckDlgButton(IDC_KNOBSETUP_TRANSPARENT_GROOVE, m_bTransparentGroove ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_KNOBSETUP_SLOTTED_GROOVE, m_bSlottedGroove ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_KNOBSETUP_FILLED_GROOVE, m_bFilledGroove ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_KNOBSETUP_GROOVE_OUTLINE, m_bPaintGrooveOutline ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_KNOBSETUP_HANDLE_OUTLINE, m_bPaintHandleOutline ? BST_CHECKED : BST_UNCHECKED);
        m_SliderPreview.m_bPaintGrooveOutline = m_bPaintGrooveOutline;
        m_SliderPreview.m_bPaintHandleOutline = m_bPaintHandleOutline;
        applySliderColours();
        m_SliderPreview.m_nBackStyle = grooveStyleCode();
        m_SliderPreview.loadSkinBitmaps(kSliderGrooveBitmap, kSliderHandleBitmap);
        m_rcPreview = childRectIn(m_SliderPreview, *this);
        m_SliderPreview.placeForStyle(m_SliderSizeList.GetCurSel() + 1, m_rcPreview);
        m_rcPreview = childRectIn(m_SliderPreview, *this);
        m_SliderPreview.ShowWindow(SW_SHOW);
        m_KnobPreview.ShowWindow(SW_HIDE);
    } else {
        m_SliderPreview.ShowWindow(SW_HIDE);
        m_KnobPreview.ShowWindow(SW_SHOW);
        m_rcPreview = childRectIn(m_KnobPreview, *this);
    }

    // The edit box; the fixed knob has none.
    if (editBoxHidden()) {
        m_EditPreview.ShowWindow(SW_HIDE);
        placePreviewUnderEdit();
    } else {
        m_EditPreview.ShowWindow(SW_SHOW);
    }
    showSliderControls(m_bSliderGroup);

    // The name label's font.
    fillFontSizeList(&m_FontSizeList, m_nFontSize);
    m_NameLabel.setFontName(m_sFontName);
    m_NameLabel.setFontHeight(m_nFontSize);
    layoutNameLabel();

    GetDlgItem(IDC_KNOBSETUP_LINK_MENU)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_KNOBSETUP_PERMANENT)->ShowWindow(SW_HIDE);
    for (int id : {IDC_KNOBSETUP_MATCH_COLORS, IDC_KNOBSETUP_MATCH_KNOBS, IDC_KNOBSETUP_MATCH_FONT_SIZES})
        CheckDlgButton(id, BST_UNCHECKED);
    m_bSetAllColoursToMatch = m_bSetAllKnobsToMatch = m_bSetAllFontSizesToMatch = false;

    m_crLabelColour = RGB(0, 0, 0);
    m_LabelColourButton.SetColour(m_crLabelColour);
    m_EditTextColourButton.SetColour(m_crEditTextColour);
    m_EditBoxColourButton.SetColour(m_crEditBoxColour);

    buildChoosers();
    if (!m_bSliderGroup)
        closeUpForKnobGroup();
    selectChoice(m_BackChooser, m_nBackIndex);
    selectChoice(m_FaceChooser, m_nFaceIndex);
    selectChoice(m_DotChooser, m_nDotIndex);
    CheckDlgButton(IDC_KNOBSETUP_HIDE_EDIT, m_bHideEditBox ? BST_CHECKED : BST_UNCHECKED);

    if (m_bFixedKnob)
        m_ControlChooser.EnableWindow(FALSE);
    else
        fillControlChooser();
    if (!m_bFixedKnob && m_ControlChooser.GetCurSel() < 0)
        return TRUE;
    updatePreview();
    return TRUE;
}

void CSetupGUIKnobGroupDlg::buildChoosers()
{
    const CGUIThemeList themes;
    const KnobRoles& roles = kKnobRoles[m_nKnobSize];
    buildThemeChooser(themes, roles.back, m_nThemeIndex, m_BackChooser, m_Back);
    buildThemeChooser(themes, roles.face, m_nThemeIndex, m_FaceChooser, m_Face);
    buildThemeChooser(themes, roles.dot, m_nThemeIndex, m_DotChooser, m_Dot);
    m_FaceDotRadii.clear();
    for (UINT id : m_Face.m_Ids)
        m_FaceDotRadii.push_back(CGUIThemeList::getKnobDotRadius(id));
}

void CSetupGUIKnobGroupDlg::closeUpForKnobGroup()
{
    CWnd* pGrooveBox = GetDlgItem(IDC_KNOBSETUP_GROOVE_BOX);
    CWnd* pOK = GetDlgItem(IDOK);
    if (!pGrooveBox || !pOK)
        return;
    // The rows below the slider boxes move up to just under the choosers,
    // as long as the tallest knob the preview can show still clears the
    // buttons.
    const int rowsTop = childRectIn(*pGrooveBox, *this).bottom;
    const int choosersBottom =
        std::max(childRectIn(m_FaceChooser, *this).bottom, childRectIn(m_DotChooser, *this).bottom);
    int tallestBack = 0;
    for (const auto& pBitmap : m_Back.m_Bitmaps) {
        BITMAP bm{};
        if (pBitmap->GetBitmap(&bm))
            tallestBack = std::max(tallestBack, static_cast<int>(bm.bmHeight));
    }
    const int previewBottom = childRectIn(m_EditPreview, *this).bottom + kGapUnderEdit + tallestBack;
    const int shift = std::min(rowsTop - choosersBottom, childRectIn(*pOK, *this).top - previewBottom) - kCloseUpMargin;
    if (shift <= 0)
        return;
    for (CWnd* pChild = GetWindow(GW_CHILD); pChild; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
        const CRect rc = childRectIn(*pChild, *this);
        if (rc.top >= rowsTop)
            pChild->SetWindowPos(nullptr, rc.left, rc.top - shift, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    SetWindowPos(nullptr, 0, 0, rcWindow.Width(), rcWindow.Height() - shift, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CSetupGUIKnobGroupDlg::fillControlChooser()
{
    const CSetupControlChoices& choices =
        m_bMenuLinked && !m_MenuLinkedControls.empty() ? m_MenuLinkedControls : m_PermanentControls;
    m_ControlChooser.ResetContent();
    for (const CSetupControlChoice& choice : choices) {
        const int item = m_ControlChooser.AddString(choice.m_sName);
        m_ControlChooser.SetItemData(item, static_cast<DWORD_PTR>(choice.m_nId));
    }
    // A name is looked up as the beginning of an entry's text.
    const int found = m_sControlName.IsEmpty() ? CB_ERR : m_ControlChooser.FindString(-1, m_sControlName);
    if (found == CB_ERR)
        m_sControlName.Empty();
    if (m_sControlName.IsEmpty()) {
        if (m_ControlChooser.SetCurSel(1) == 1)
            m_ControlChooser.GetLBText(1, m_sControlName);
    } else {
        m_ControlChooser.SetCurSel(found);
    }
}

// ---- the preview ----------------------------------------------------------------------

bool CSetupGUIKnobGroupDlg::editBoxHidden() const
{
    return m_bFixedKnob || m_bHideEditBox;
}

void CSetupGUIKnobGroupDlg::showSliderControls(bool bSlider)
{
    for (int id : kKnobOnlyIds)
        if (CWnd* pItem = GetDlgItem(id))
            pItem->ShowWindow(bSlider ? SW_HIDE : SW_SHOW);
    for (int id : kSliderOnlyIds)
        if (CWnd* pItem = GetDlgItem(id))
            pItem->ShowWindow(bSlider ? SW_SHOW : SW_HIDE);
}

void CSetupGUIKnobGroupDlg::placePreviewUnderEdit()
{
    const CRect rcEdit = childRectIn(m_EditPreview, *this);
    const bool hidden = editBoxHidden();
    const int gap = hidden ? kGapUnderHiddenEdit : kGapUnderEdit;
    const int top = hidden ? rcEdit.top + kGapUnderHiddenEdit : rcEdit.bottom + kGapUnderEdit;
    // Centred under the edit box.
    const int centre = rcEdit.left + rcEdit.Width() / 2;
    if (m_bSliderGroup) {
        CRect cell(centre - m_rcPreview.Width() / 2, top, 0, top + m_rcPreview.Height() + gap);
        cell.right = cell.left + m_rcPreview.Width();
        m_SliderPreview.placeForStyle(m_nSliderSize >= 1 && m_nSliderSize <= 3 ? m_nSliderSize : 3, cell);
    } else {
        const CRect rcKnob = childRectIn(m_KnobPreview, *this);
        m_KnobPreview.SetWindowPos(nullptr, centre - rcKnob.Width() / 2, top, 0, 0,
                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CSetupGUIKnobGroupDlg::layoutNameLabel()
{
    seatLabelOn(m_NameLabel, m_EditPreview, *this);
    Invalidate();
}

void CSetupGUIKnobGroupDlg::applySliderColours()
{
    m_SliderPreview.m_crBack = m_crGrooveColour;
    m_SliderPreview.m_crBackFrame = m_crGrooveOutlineColour;
    m_SliderPreview.m_crThumb = m_crInactiveHandleColour;
    m_SliderPreview.m_crThumbDrag = m_crActiveHandleColour;
    m_SliderPreview.m_crThumbFrame = m_crInactiveHandleOutlineColour;
    m_SliderPreview.m_crThumbFrameDrag = m_crActiveHandleOutlineColour;
}

void CSetupGUIKnobGroupDlg::updatePreview()
{
    if (!m_bFixedKnob) {
        const int sel = m_ControlChooser.GetCurSel();
        if (sel >= 0) {
            m_ControlChooser.GetLBText(sel, m_sControlName);
            m_nControlId = static_cast<int>(m_ControlChooser.GetItemData(sel));
        }
        m_NameLabel.SetWindowText(m_sControlName == kNoControl ? CString() : m_sControlName);
        m_UnitsLabel.SetWindowText("");
        // Sized again for the new name, so that a long name is not cut off.
        layoutNameLabel();
    }

    m_nBackIndex = selectionOr0(m_BackChooser);
    m_nFaceIndex = selectionOr0(m_FaceChooser);
    m_nDotIndex = selectionOr0(m_DotChooser);
    m_nDotRadius = m_nFaceIndex < static_cast<int>(m_FaceDotRadii.size()) ? m_FaceDotRadii[m_nFaceIndex] : 0;
    m_KnobPreview.setPartBitmap(m_BackChooser.GetBitmapAt(m_nBackIndex), 0);
    m_KnobPreview.setPartBitmap(m_FaceChooser.GetBitmapAt(m_nFaceIndex), 1);
    m_KnobPreview.setPartBitmap(m_DotChooser.GetBitmapAt(m_nDotIndex), 2);
    m_KnobPreview.setRadius(m_nDotRadius);

    if (m_bFixedKnob) {
        for (int id : kNotForFixedKnobIds)
            if (CWnd* pItem = GetDlgItem(id))
                pItem->ShowWindow(SW_HIDE);
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return;
    }

    m_NameLabel.setTextColor(m_crLabelColour);
    m_UnitsLabel.setTextColor(m_crLabelColour);
    m_EditPreview.SetWindowText(kSampleValue);
    m_EditPreview.setTextColor(m_crEditTextColour);
    m_EditPreview.setBackColor(m_crEditBoxColour);
    m_EditPreview.setAltBackColor(m_crReadOnlyEditBoxColour);
    m_EditPreview.SetReadOnly(FALSE);

    placePreviewUnderEdit();
    m_EditPreview.ShowWindow(editBoxHidden() ? SW_HIDE : SW_SHOW);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// ---- handlers -------------------------------------------------------------------------

void CSetupGUIKnobGroupDlg::OnControlChoice()
{
    updatePreview();
}

void CSetupGUIKnobGroupDlg::OnBitmapChoice()
{
    updatePreview();
}

void CSetupGUIKnobGroupDlg::OnHideEditBox()
{
    m_bHideEditBox = IsDlgButtonChecked(IDC_KNOBSETUP_HIDE_EDIT) == BST_CHECKED;
    updatePreview();
}

void CSetupGUIKnobGroupDlg::OnFontSizeChoice()
{
    m_nFontSize = selectedNumber(&m_FontSizeList, m_nFontSize);
    m_NameLabel.setFontHeight(m_nFontSize);
    layoutNameLabel();
}

void CSetupGUIKnobGroupDlg::OnGrooveOrHandleChange()
{
    m_bTransparentGroove = IsDlgButtonChecked(IDC_KNOBSETUP_TRANSPARENT_GROOVE) == BST_CHECKED;
    m_bSlottedGroove = IsDlgButtonChecked(IDC_KNOBSETUP_SLOTTED_GROOVE) == BST_CHECKED;
    m_bFilledGroove = IsDlgButtonChecked(IDC_KNOBSETUP_FILLED_GROOVE) == BST_CHECKED;
    m_bPaintGrooveOutline = IsDlgButtonChecked(IDC_KNOBSETUP_GROOVE_OUTLINE) == BST_CHECKED;
    m_bPaintHandleOutline = IsDlgButtonChecked(IDC_KNOBSETUP_HANDLE_OUTLINE) == BST_CHECKED;
    m_SliderPreview.m_nBackStyle = grooveStyleCode();
    m_SliderPreview.m_bPaintGrooveOutline = m_bPaintGrooveOutline;
    m_SliderPreview.m_bPaintHandleOutline = m_bPaintHandleOutline;
    m_nSliderSize = m_SliderSizeList.GetCurSel() + 1;
    placePreviewUnderEdit();
    if (!editBoxHidden())
        m_EditPreview.ShowWindow(SW_SHOW);
    m_SliderPreview.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void CSetupGUIKnobGroupDlg::onColourChosen(COLORREF crColour, int nId)
{
    switch (nId) {
    case IDC_KNOBSETUP_LABEL_COLOR: m_crLabelColour = crColour; break;
    case IDC_KNOBSETUP_EDIT_TEXT_COLOR: m_crEditTextColour = crColour; break;
    case IDC_KNOBSETUP_EDIT_COLOR: m_crEditBoxColour = crColour; break;
    default: break;
    }
    m_crGrooveColour = m_GrooveColourButton.GetColour();
    m_crGrooveOutlineColour = m_GrooveOutlineColourButton.GetColour();
    m_crActiveHandleColour = m_ActiveHandleColourButton.GetColour();
    m_crInactiveHandleColour = m_InactiveHandleColourButton.GetColour();
    m_crActiveHandleOutlineColour = m_ActiveHandleOutlineColourButton.GetColour();
    m_crInactiveHandleOutlineColour = m_InactiveHandleOutlineColourButton.GetColour();
    applySliderColours();
    m_SliderPreview.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    updatePreview();
}

void CSetupGUIKnobGroupDlg::OnDefaults()
{
    const CGUIThemeList themes;
    if (const CGUITheme* pTheme = themes.getTheme(0)) {
        m_crEditTextColour = pTheme->m_crEditText;
        m_crEditBoxColour = pTheme->m_crEditBack;
        m_crReadOnlyEditBoxColour = pTheme->m_crEditReadOnlyBack;
    }
    m_nBackIndex = m_nFaceIndex = m_nDotIndex = 0;
    m_BackChooser.SetCurSel(0);
    m_FaceChooser.SetCurSel(0);
    m_DotChooser.SetCurSel(0);
    m_LabelColourButton.SetColour(m_crLabelColour);
    m_EditTextColourButton.SetColour(m_crEditTextColour);
    m_EditBoxColourButton.SetColour(m_crEditBoxColour);
    updatePreview();
}

void CSetupGUIKnobGroupDlg::OnRemove()
{
    m_sControlName = kNoControl;
    EndDialog(IDOK);
}

void CSetupGUIKnobGroupDlg::OnOK()
{
    m_nFontSize = selectedNumber(&m_FontSizeList, m_nFontSize);
    m_nBackIndex = selectionOr0(m_BackChooser);
    m_nFaceIndex = selectionOr0(m_FaceChooser);
    m_nDotIndex = selectionOr0(m_DotChooser);
    m_bHideEditBox = IsDlgButtonChecked(IDC_KNOBSETUP_HIDE_EDIT) == BST_CHECKED;
    if (!m_bFixedKnob) {
        const int sel = m_ControlChooser.GetCurSel();
        if (sel >= 0) {
            m_ControlChooser.GetLBText(sel, m_sControlName);
            m_nControlId = static_cast<int>(m_ControlChooser.GetItemData(sel));
        }
    }
    m_nSliderSize = m_SliderSizeList.GetCurSel() + 1;
    m_bSetAllColoursToMatch = IsDlgButtonChecked(IDC_KNOBSETUP_MATCH_COLORS) == BST_CHECKED;
    m_bSetAllKnobsToMatch = IsDlgButtonChecked(IDC_KNOBSETUP_MATCH_KNOBS) == BST_CHECKED;
    m_bSetAllFontSizesToMatch = IsDlgButtonChecked(IDC_KNOBSETUP_MATCH_FONT_SIZES) == BST_CHECKED;
    EndDialog(IDOK);
}

LRESULT CSetupGUIKnobGroupDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == CColourPicker::kMsgColourChosen) {
        onColourChosen(static_cast<COLORREF>(wParam), static_cast<int>(lParam));
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CSetupGUIKnobGroupDlg::OnPaint()
{
    // Nothing of its own: the controls paint themselves.
    CPaintDC dc(this);
}

// The designer view's settings panel: the grid, the GUI size (typed or
// measured), knob autosizing, the coordinate display, the knob mode, the
// frame's background picture and colour, the labels' default colour, the
// edited template and Clear All. Every value lives in the description: each
// control writes its setting through the editor facade (most after an undo
// snapshot) and refreshSettingsControls reads them all back.
#include "descgui/designer/vstgui_designer_view.h"

#include "app/utilities.h"
#include "descgui/designer/color_combo_choice.h"
#include "platform/prompt.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "platform/ui/win_messages.h"
#include "resources/dialogs/vstgui_designer_view_dialog.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* kKnobModes[] = {"circular", "rel circular", "linear", "DAW default"};
constexpr const char* kGridColors[] = {"black", "white", "grey", "red", "green", "blue", "yellow", "magenta", "cyan"};
// Measured GUI sizes keep this much room right of and below the views.
constexpr int kAutoMargin = 20;
// A template switch stores the main view's size with these margins.
constexpr int kSwitchMargin = 20;

}  // namespace

const char* const* CVSTGUIDesignerView::knobModeNames(int* count)
{
    if (count)
        *count = static_cast<int>(std::size(kKnobModes));
    return kKnobModes;
}

const char* const* CVSTGUIDesignerView::gridColorNames(int* count)
{
    if (count)
        *count = static_cast<int>(std::size(kGridColors));
    return kGridColors;
}

COLORREF CVSTGUIDesignerView::parseColorValue(const char* text) { return descgui::colorValueOfText(text); }

// ---------------------------------------------------------------------------
// Loading the panel from the description

void CVSTGUIDesignerView::refreshSettingsControls()
{
    const bool autosize = m_Editor.getAutosize();
    const bool knobAutosize = m_Editor.getAutosizeKnobs();
    int width = 0, height = 0;
    m_Editor.getEditorSize(&width, &height);
    SetDlgItemText(IDC_VGD_GUI_WIDTH, intToString(width));
    SetDlgItemText(IDC_VGD_GUI_HEIGHT, intToString(height));
    CheckDlgButton(IDC_VGD_AUTOSIZE_KNOBS, knobAutosize ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_VGD_AUTO, autosize ? BST_CHECKED : BST_UNCHECKED);
    for (int id : {IDC_VGD_GUI_WIDTH, IDC_VGD_GUI_HEIGHT})
        if (CWnd* field = GetDlgItem(id))
            field->EnableWindow(!autosize);

    fillBackgroundImageList();
    m_nBackgroundColorSel = fillColorList(m_BackgroundColorCombo, m_Editor.getTemplateBackgroundColor());
    const std::string labelColor = m_Editor.getDefaultLabelColor();
    m_nLabelColorSel = fillColorList(m_LabelColorCombo, labelColor.c_str());

    if (auto* knobModes = dynamic_cast<CComboBox*>(GetDlgItem(IDC_VGD_KNOB_MODE))) {
        knobModes->ResetContent();
        for (const char* mode : kKnobModes)
            knobModes->AddString(mode);
        knobModes->SetCurSel(m_Editor.getKnobAction());
    }

    SetDlgItemText(IDC_VGD_GRID_SIZE, intToString(m_Editor.getGridSize()));

    if (auto* gridColors = dynamic_cast<CComboBox*>(GetDlgItem(IDC_VGD_GRID_COLOR))) {
        gridColors->ResetContent();
        for (const char* color : kGridColors)
            gridColors->AddString(color);
        const std::string gridColor = m_Editor.getGridColor();
        int item = gridColor.empty() ? CB_ERR : gridColors->FindString(-1, gridColor.c_str());
        if (item == CB_ERR)
            item = gridColors->FindStringExact(-1, "white");
        gridColors->SetCurSel(item);
    }

    const bool showGrid = m_Editor.getShowGrid();
    CheckDlgButton(IDC_VGD_SHOW_GRID, showGrid ? BST_CHECKED : BST_UNCHECKED);
    m_Editor.setShowGrid(showGrid);

    const bool locked = m_Editor.getLockViewContainerDrop();
    CheckDlgButton(IDC_VGD_LOCK_VCS_CHECK, locked ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(IDC_VGD_LOCK_VCS, locked ? "Unlock VCs" : "Lock VCs");
}

void CVSTGUIDesignerView::fillBackgroundImageList()
{
    auto* images = dynamic_cast<CComboBox*>(GetDlgItem(IDC_VGD_BACKGROUND_IMAGE));
    if (!images)
        return;
    images->ResetContent();
    images->AddString("none");
    std::vector<std::string> names;
    m_Editor.getBitmapNames(&names, "backgnd", false, true);
    for (const std::string& name : names)
        images->AddString(name.c_str());
    const char* shown = m_Editor.getTemplateBitmap();
    // A picture the list lacks leaves the list without a selection.
    images->SetCurSel(images->FindStringExact(-1, shown ? shown : "none"));
}

int CVSTGUIDesignerView::fillColorList(CColorPickerCB& combo, const char* selected)
{
    std::vector<std::string> names, values;
    m_Editor.getColors(&names, &values);
    return descgui::fillColorCombo(combo, names, values, selected);
}

// ---------------------------------------------------------------------------
// The GUI size

void CVSTGUIDesignerView::readClampedGuiSize(int& width, int& height)
{
    struct Field {
        int id;
        int& value;
        int largest;
    };
    Field fields[] = {{IDC_VGD_GUI_WIDTH, width, m_rectMaxGui.Width()},
                      {IDC_VGD_GUI_HEIGHT, height, m_rectMaxGui.Height()}};
    for (Field& f : fields) {
        CString text;
        GetDlgItemText(f.id, text);
        f.value = stringToInt(text);
        if (f.value > f.largest) {
            f.value = f.largest;
            SetDlgItemText(f.id, intToString(f.value));
        }
    }
}

void CVSTGUIDesignerView::applyTypedGuiSize()
{
    if (IsDlgButtonChecked(IDC_VGD_AUTO) != BST_CHECKED) {
        int width = 0, height = 0;
        readClampedGuiSize(width, height);
        m_Editor.saveSnapshot(true);
        m_Editor.setAutosize(false);
        m_Editor.saveDocument(nullptr, width, height, false, 0, 0);
    }
    // Seating the host window gives it the focus; a field or button of the
    // panel the user just moved to keeps it.
    CWnd* focus = GetFocus();
    placeGuiWindow();
    if (focus && focus->GetParent() == this && focus != m_pGUIWnd.get())
        focus->SetFocus();
}

void CVSTGUIDesignerView::OnEnKillfocusGuiSize() { applyTypedGuiSize(); }

void CVSTGUIDesignerView::OnBnClickedAuto()
{
    m_Editor.saveSnapshot(true);
    const int largestWidth = m_rectMaxGui.Width();
    const int largestHeight = m_rectMaxGui.Height();
    m_Editor.saveDocument(nullptr, largestWidth, largestHeight, true, kAutoMargin, kAutoMargin);
    int width = 0, height = 0;
    m_Editor.getEditorSize(&width, &height);
    SetDlgItemText(IDC_VGD_GUI_WIDTH, intToString(width));
    SetDlgItemText(IDC_VGD_GUI_HEIGHT, intToString(height));

    const bool autosize = IsDlgButtonChecked(IDC_VGD_AUTO) == BST_CHECKED;
    for (int id : {IDC_VGD_GUI_WIDTH, IDC_VGD_GUI_HEIGHT})
        if (CWnd* field = GetDlgItem(id))
            field->EnableWindow(!autosize);
    if (autosize) {
        m_Editor.setAutosize(true);
        m_Editor.saveDocument(nullptr, largestWidth, largestHeight, true, kAutoMargin, kAutoMargin);
    } else {
        readClampedGuiSize(width, height);
        m_Editor.setAutosize(false);
        m_Editor.saveDocument(nullptr, width, height, false, 0, 0);
    }
    // Seated first: seating gives the host window the focus, and the width
    // field, once it had the focus, would apply its size again on losing it.
    placeGuiWindow();
    if (!autosize)
        if (CWnd* field = GetDlgItem(IDC_VGD_GUI_WIDTH)) {
            field->SetFocus();
            field->SendMessage(EM_SETSEL, 0, -1);
        }
}

// ---------------------------------------------------------------------------
// Grid, knobs, coordinates

void CVSTGUIDesignerView::OnBnClickedAutosizeKnobs()
{
    m_Editor.setAutosizeKnobs(IsDlgButtonChecked(IDC_VGD_AUTOSIZE_KNOBS) == BST_CHECKED);
    OnBnClickedAuto();
}

void CVSTGUIDesignerView::OnBnClickedShowGrid()
{
    m_Editor.setShowGrid(IsDlgButtonChecked(IDC_VGD_SHOW_GRID) == BST_CHECKED);
}

void CVSTGUIDesignerView::OnBnClickedShowEscCoords()
{
    m_Editor.setShowEscCoordinates(IsDlgButtonChecked(IDC_VGD_SHOW_ESC_COORDS) == BST_CHECKED);
}

void CVSTGUIDesignerView::OnEnKillfocusGridSize()
{
    CString text;
    GetDlgItemText(IDC_VGD_GRID_SIZE, text);
    int size = stringToInt(text);
    if (size > kLargestUnaskedGridSize) {
        const CString question = "The gridsize you entered: " + text +
                                 " appears to be very large - are you sure you want the gridsize this large?";
        if (AfxMessageBox(question, MB_YESNO) != IDYES) {
            SetDlgItemText(IDC_VGD_GRID_SIZE, intToString(m_Editor.getGridSize()));
            return;
        }
    }
    if (size < 1) {
        SetDlgItemText(IDC_VGD_GRID_SIZE, "1");
        size = 1;
    }
    m_Editor.saveSnapshot(true);
    m_Editor.setGridSize(size);
    m_Editor.invalidateFrame();
}

void CVSTGUIDesignerView::OnCbnSelchangeGridColor()
{
    auto* gridColors = dynamic_cast<CComboBox*>(GetDlgItem(IDC_VGD_GRID_COLOR));
    if (!gridColors || gridColors->GetCurSel() < 0)
        return;
    CString color;
    gridColors->GetLBText(gridColors->GetCurSel(), color);
    m_Editor.setGridColor(color.str());
}

void CVSTGUIDesignerView::OnCbnSelchangeKnobMode()
{
    auto* knobModes = dynamic_cast<CComboBox*>(GetDlgItem(IDC_VGD_KNOB_MODE));
    if (!knobModes || knobModes->GetCurSel() < 0)
        return;
    m_Editor.saveSnapshot(true);
    m_Editor.setKnobAction(knobModes->GetCurSel());
}

// ---------------------------------------------------------------------------
// The frame's picture and colours

void CVSTGUIDesignerView::OnCbnSelchangeBackgroundImage()
{
    auto* images = dynamic_cast<CComboBox*>(GetDlgItem(IDC_VGD_BACKGROUND_IMAGE));
    if (!images || images->GetCurSel() < 0)
        return;
    CString name;
    images->GetLBText(images->GetCurSel(), name);
    m_Editor.saveSnapshot(true);
    m_Editor.setBackgroundBitmap(name);
}

void CVSTGUIDesignerView::onColorChosen(CColorPickerCB& combo, int& remembered, bool background)
{
    if (!descgui::takeColorChoice(this, combo, remembered))
        return;
    const CString name = combo.GetSelectedColorName();
    const COLORREF value = combo.GetSelectedColorValue();
    m_Editor.saveSnapshot(true);
    if (background)
        m_Editor.setBackgroundColor(name, value);
    else
        m_Editor.setDefaultLabelColor(name, value);
}

void CVSTGUIDesignerView::OnCbnSelchangeBackgroundColor()
{
    onColorChosen(m_BackgroundColorCombo, m_nBackgroundColorSel, true);
}

void CVSTGUIDesignerView::OnCbnSelchangeLabelColor() { onColorChosen(m_LabelColorCombo, m_nLabelColorSel, false); }

// ---------------------------------------------------------------------------
// Clear All, the edited template, the drop lock

void CVSTGUIDesignerView::OnBnClickedClearAll()
{
    if (AfxMessageBox("Are you sure?", MB_YESNO) != IDYES)
        return;
    m_Editor.saveSnapshot(true);
    m_Editor.removeAllViews();
}

void CVSTGUIDesignerView::OnDeltaposTemplateSpin(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* change = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_VGD_TEMPLATE_SPIN));
    if (!change || !spin)
        return;
    int position = change->iPos + change->iDelta;
    int lower = 0, upper = 0;
    spin->GetRange(lower, upper);
    if (position >= upper) {
        // One template further is always in reach.
        spin->SetRange(static_cast<short>(lower), static_cast<short>(upper + 1));
    } else if (position < lower) {
        position = lower;
        spin->SetPos(position);
    }

    if (position == 1) {
        m_sTemplateName = "Editor";
        m_TemplateLabel.SetWindowText("Main View");
    } else {
        m_sTemplateName = "Off Screen View " + intToString(position - 1);
        m_TemplateLabel.SetWindowText(m_sTemplateName);
    }
    if (m_Editor.getTemplateName() == m_sTemplateName.str())
        return;
    m_Editor.saveSnapshot(true);
    int width = 0, height = 0;
    m_Editor.getEditorSize(&width, &height);
    m_Editor.saveDocument(nullptr, width, height, false, kSwitchMargin, kSwitchMargin);
    m_Editor.close();
    openDesigner();
    m_Editor.setCacheFolder(m_sCacheFolder.str());
}

void CVSTGUIDesignerView::OnBnClickedLockVCs()
{
    CString caption;
    GetDlgItemText(IDC_VGD_LOCK_VCS, caption);
    const bool lock = caption != "Unlock VCs";
    SetDlgItemText(IDC_VGD_LOCK_VCS, lock ? "Unlock VCs" : "Lock VCs");
    m_Editor.saveSnapshot(true);
    m_Editor.setLockViewContainerDrop(lock);
}

void CVSTGUIDesignerView::OnBnClickedLockViewContainers()
{
    m_Editor.setLockViewContainerDrop(IsDlgButtonChecked(IDC_VGD_LOCK_VCS_CHECK) == BST_CHECKED);
}

// The property dialog's layout per kind: which groups and rows it shows,
// their captions, and the stacking of the shown rows into columns. Every
// opening starts from the template's places, so no kind's layout depends on
// the kinds opened before it.
#include "descgui/designer/vst_knob_group_editor.h"

#include "resources/dialogs/vst_knob_group_editor_dialog.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <initializer_list>
#include <vector>

using namespace descgui;

namespace {

using Row = std::vector<int>;

// The rows of each group, top to bottom, as the template has them.
const std::vector<Row> kLabelRows = {
    {IDC_KGE_LABEL_TEXT_CAPTION, IDC_KGE_LABEL_TEXT},     {IDC_KGE_LABEL_FONT_CAPTION, IDC_KGE_LABEL_FONT},
    {IDC_KGE_LABEL_COLOR_CAPTION, IDC_KGE_LABEL_COLOR},   {IDC_KGE_LABEL_ORIGIN_CAPTION, IDC_KGE_LABEL_ORIGIN},
    {IDC_KGE_LABEL_SIZE_CAPTION, IDC_KGE_LABEL_SIZE},     {IDC_KGE_LABEL_LINK_CAPTION, IDC_KGE_LABEL_LINK},
};

// The graphic group. A UI switch view takes the set-up button in place of
// its first graphic; a view container and a UI switch view take the label's
// colour row as their back colour.
const Row kSetupRow = {IDC_KGE_SETUP};
const Row kBackColorRow = {IDC_KGE_LABEL_COLOR_CAPTION, IDC_KGE_LABEL_COLOR};

std::vector<Row> graphicRows(int kind)
{
    const bool container = kind == kEditViewContainer || kind == kEditSwitchView;
    std::vector<Row> rows = {{IDC_KGE_LINK_CAPTION, IDC_KGE_LINK}};
    if (kind == kEditSwitchView)
        rows.push_back(kSetupRow);
    rows.insert(rows.end(), {{IDC_KGE_GRAPHIC1_CAPTION, IDC_KGE_GRAPHIC1},
                             {IDC_KGE_GRAPHIC2_CAPTION, IDC_KGE_GRAPHIC2},
                             {IDC_KGE_EXTRA_CAPTION, IDC_KGE_EXTRA},
                             {IDC_KGE_ORIGIN_CAPTION, IDC_KGE_ORIGIN},
                             {IDC_KGE_SIZE_CAPTION, IDC_KGE_SIZE},
                             {IDC_KGE_IMAGE_HEIGHT_CAPTION, IDC_KGE_IMAGE_HEIGHT},
                             {IDC_KGE_IMAGES_CAPTION, IDC_KGE_IMAGES}});
    if (container)
        rows.push_back(kBackColorRow);
    rows.insert(rows.end(), {{IDC_KGE_FRAME_TRANSPARENT}, {IDC_KGE_HORIZONTAL}});
    return rows;
}

const std::vector<Row> kEditRows = {
    {IDC_KGE_EDIT_LINK_CAPTION, IDC_KGE_EDIT_LINK},
    {IDC_KGE_EDIT_FONT_CAPTION, IDC_KGE_EDIT_FONT},
    {IDC_KGE_EDIT_TEXT_COLOR_CAPTION, IDC_KGE_EDIT_TEXT_COLOR},
    {IDC_KGE_EDIT_INSET_CAPTION, IDC_KGE_EDIT_INSET},
    {IDC_KGE_EDIT_BACK_COLOR_CAPTION, IDC_KGE_EDIT_BACK_COLOR},
    {IDC_KGE_EDIT_TRANSPARENT},
    {IDC_KGE_EDIT_FRAME_COLOR_CAPTION, IDC_KGE_EDIT_FRAME_COLOR},
    {IDC_KGE_EDIT_FRAME_WIDTH_CAPTION, IDC_KGE_EDIT_FRAME_WIDTH},
    {IDC_KGE_EDIT_SHOW_FRAME},
    {IDC_KGE_EDIT_RADIUS_CAPTION, IDC_KGE_EDIT_RADIUS},
    {IDC_KGE_EDIT_ROUNDED},
    {IDC_KGE_EDIT_ORIGIN_CAPTION, IDC_KGE_EDIT_ORIGIN},
    {IDC_KGE_EDIT_SIZE_CAPTION, IDC_KGE_EDIT_SIZE},
};

// The frame fields of the edit group that an XY pad shows in its own group.
const std::vector<Row> kFrameFieldRows = {
    {IDC_KGE_EDIT_FRAME_COLOR_CAPTION, IDC_KGE_EDIT_FRAME_COLOR},
    {IDC_KGE_EDIT_FRAME_WIDTH_CAPTION, IDC_KGE_EDIT_FRAME_WIDTH},
    {IDC_KGE_EDIT_SHOW_FRAME},
    {IDC_KGE_EDIT_RADIUS_CAPTION, IDC_KGE_EDIT_RADIUS},
    {IDC_KGE_EDIT_ROUNDED},
};

const std::vector<Row> kPadRows = {
    {IDC_KGE_PAD_BACK_COLOR_CAPTION, IDC_KGE_PAD_BACK_COLOR},
    {IDC_KGE_PAD_PUCK_COLOR_CAPTION, IDC_KGE_PAD_PUCK_COLOR},
    {IDC_KGE_PAD_X_TAG_CAPTION, IDC_KGE_PAD_X_TAG},
    {IDC_KGE_PAD_Y_TAG_CAPTION, IDC_KGE_PAD_Y_TAG},
};

constexpr int kRadioTextIds[8] = {IDC_KGE_RADIO_TEXT1, IDC_KGE_RADIO_TEXT2, IDC_KGE_RADIO_TEXT3, IDC_KGE_RADIO_TEXT4,
                                  IDC_KGE_RADIO_TEXT5, IDC_KGE_RADIO_TEXT6, IDC_KGE_RADIO_TEXT7, IDC_KGE_RADIO_TEXT8};
constexpr int kRadioOriginIds[8] = {IDC_KGE_RADIO_ORIGIN1, IDC_KGE_RADIO_ORIGIN2, IDC_KGE_RADIO_ORIGIN3,
                                    IDC_KGE_RADIO_ORIGIN4, IDC_KGE_RADIO_ORIGIN5, IDC_KGE_RADIO_ORIGIN6,
                                    IDC_KGE_RADIO_ORIGIN7, IDC_KGE_RADIO_ORIGIN8};

std::vector<Row> radioRows()
{
    std::vector<Row> rows = {{IDC_KGE_RADIO_FONT_CAPTION, IDC_KGE_RADIO_FONT},
                             {IDC_KGE_RADIO_COLOR_CAPTION, IDC_KGE_RADIO_COLOR}};
    for (int i = 0; i < 8; ++i)
        rows.push_back({IDC_KGE_RADIO_TEXT_CAPTION1 + i, kRadioTextIds[i], IDC_KGE_RADIO_ORIGIN_CAPTION1 + i,
                        kRadioOriginIds[i]});
    return rows;
}

const std::vector<Row> kBottomRows = {
    {IDC_KGE_CUSTOM_VIEW_CAPTION, IDC_KGE_CUSTOM_VIEW},
    {IDC_KGE_VC_NAME_CAPTION, IDC_KGE_VC_NAME},
    {IDOK, IDC_KGE_REMOVE, IDC_KGE_SAVE_AS},
};

// A group box (whose text or separate caption names it) and its rows.
struct Group {
    int frame;
    int caption;  // 0 when the frame's own text is the caption
    std::vector<Row> rows;
};

std::vector<int> allIds(const std::vector<Row>& rows)
{
    std::vector<int> ids;
    for (const Row& row : rows)
        ids.insert(ids.end(), row.begin(), row.end());
    return ids;
}

bool isGroupKind(int kind) { return kind >= kEditKnobGroup && kind <= kEditTextLabel; }

// Pixel spacing of the stacked layout.
constexpr int kRowGap = 5;
constexpr int kGroupGap = 8;
constexpr int kBoxPadding = 7;
constexpr int kMargin = 9;

}  // namespace

// ---------------------------------------------------------------------------
// Remembered places

void CVSTKnobGroupEditor::rememberLayout()
{
    m_Remembered.clear();
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect rc;
        child->GetWindowRect(&rc);
        ScreenToClient(&rc);
        m_Remembered.emplace_back(child->GetDlgCtrlID(), rc);
        if (child->IsWindowVisible() || (child->GetStyle() & WS_VISIBLE))
            m_Shown.push_back(child->GetDlgCtrlID());
    }
    GetWindowRect(&m_rectWindow);
    CRect client;
    GetClientRect(&client);
    m_FrameExtra = CSize(m_rectWindow.Width() - client.Width(), m_rectWindow.Height() - client.Height());
}

CRect CVSTKnobGroupEditor::rememberedRect(int id) const
{
    for (const auto& [rememberedId, rc] : m_Remembered)
        if (rememberedId == id)
            return rc;
    return CRect();
}

void CVSTKnobGroupEditor::restoreLayout()
{
    if (!m_bInitialised)
        return;
    for (const auto& [id, rc] : m_Remembered)
        if (CWnd* control = GetDlgItem(id))
            control->SetWindowPos(nullptr, rc.left, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The group boxes take back their template heights too.
    for (int frame : {IDC_KGE_LABEL_FRAME, IDC_KGE_GRAPHIC_FRAME, IDC_KGE_EDIT_FRAME, IDC_KGE_PAD_FRAME,
                      IDC_KGE_RADIO_FRAME})
        if (CWnd* control = GetDlgItem(frame))
            control->MoveWindow(rememberedRect(frame), FALSE);
}

void CVSTKnobGroupEditor::showControl(int id, bool show)
{
    auto at = std::find(m_Shown.begin(), m_Shown.end(), id);
    if (show && at == m_Shown.end())
        m_Shown.push_back(id);
    else if (!show && at != m_Shown.end())
        m_Shown.erase(at);
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CVSTKnobGroupEditor::showControls(std::initializer_list<int> ids, bool show)
{
    for (int id : ids)
        showControl(id, show);
}

bool CVSTKnobGroupEditor::isShown(int id) const
{
    return std::find(m_Shown.begin(), m_Shown.end(), id) != m_Shown.end();
}

// ---------------------------------------------------------------------------
// The kind's layout

void CVSTKnobGroupEditor::adjustForKind()
{
    if (!m_bInitialised)
        return;
    SetWindowPos(nullptr, m_rectWindow.left, m_rectWindow.top, m_rectWindow.Width(), m_rectWindow.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    layoutForKind();
    placeBottomRows();
}

void CVSTKnobGroupEditor::layoutForKind()
{
    if (!m_bInitialised)
        return;
    restoreLayout();
    const int kind = m_nKind;
    SetDlgItemText(IDC_KGE_FONT_FACE_HOLDER, "");

    // Everything any kind may change, back to the common state.
    for (const auto& [id, rc] : m_Remembered)
        showControl(id, false);
    for (const Group& g : {Group{IDC_KGE_LABEL_FRAME, IDC_KGE_LABEL_CAPTION, kLabelRows},
                           Group{IDC_KGE_GRAPHIC_FRAME, IDC_KGE_MAIN_CAPTION, graphicRows(kEditKnobGroup)}}) {
        showControl(g.frame, true);
        showControl(g.caption, true);
        for (int id : allIds(g.rows))
            showControl(id, true);
    }
    showControls({IDC_KGE_SETUP, IDC_KGE_EXTRA_CAPTION, IDC_KGE_EXTRA, IDC_KGE_FRAME_TRANSPARENT,
                  IDC_KGE_HORIZONTAL},
                 false);
    for (int id : allIds(kBottomRows))
        showControl(id, true);
    showControl(IDC_KGE_SAVE_AS, false);

    SetDlgItemText(IDC_KGE_LABEL_COLOR_CAPTION, "Text Color:");
    SetDlgItemText(IDC_KGE_SETUP, "Setup LCD Control List");
    SetDlgItemText(IDC_KGE_EXTRA_CAPTION, "Origin");
    SetDlgItemText(IDC_KGE_ORIGIN_CAPTION, "Origin:");
    SetDlgItemText(IDC_KGE_SIZE_CAPTION, "Size:");
    SetDlgItemText(IDC_KGE_IMAGE_HEIGHT_CAPTION, "Image Ht:");
    SetDlgItemText(IDC_KGE_IMAGES_CAPTION, "Images:");
    SetDlgItemText(IDC_KGE_EDIT_FRAME, "Edit Control Attributes");
    SetDlgItemText(IDC_KGE_LABEL_TEXT, "");
    if (CWnd* text = GetDlgItem(IDC_KGE_LABEL_TEXT))
        text->EnableWindow(TRUE);

    // Title and main caption.
    if (const PropertyDialogKind* k = findPropertyDialogKind(kind)) {
        char title[96];
        char caption[96];
        const int button = std::clamp(m_Record.assignButtonIndex, 0, 2) + 1;
        std::snprintf(title, sizeof title, k->title, button);
        std::snprintf(caption, sizeof caption, k->caption, button);
        SetWindowText(title);
        SetDlgItemText(IDC_KGE_MAIN_CAPTION, caption);
        if (kind == kEditTextEdit || kind == kEditOptionMenu)
            SetDlgItemText(IDC_KGE_EDIT_FRAME, caption);
    }

    auto setLabel = [this](int id, const char* text) { SetDlgItemText(id, text); };
    auto hideLabelGroup = [this] {
        showControls({IDC_KGE_LABEL_FRAME, IDC_KGE_LABEL_CAPTION}, false);
        for (int id : allIds(kLabelRows))
            showControl(id, false);
    };
    auto hideGraphicGroup = [this] {
        showControls({IDC_KGE_GRAPHIC_FRAME, IDC_KGE_MAIN_CAPTION}, false);
        for (int id : allIds(graphicRows(kEditKnobGroup)))
            showControl(id, false);
    };
    auto showSecondGraphic = [this](bool show) { showControls({IDC_KGE_GRAPHIC2_CAPTION, IDC_KGE_GRAPHIC2}, show); };
    auto showImageRows = [this](bool height, bool images) {
        showControls({IDC_KGE_IMAGE_HEIGHT_CAPTION, IDC_KGE_IMAGE_HEIGHT}, height);
        showControls({IDC_KGE_IMAGES_CAPTION, IDC_KGE_IMAGES}, images);
    };
    auto showEditGroup = [this](bool show, bool originAndSize) {
        showControl(IDC_KGE_EDIT_FRAME, show);
        for (int id : allIds(kEditRows))
            showControl(id, show);
        showControls({IDC_KGE_EDIT_ORIGIN_CAPTION, IDC_KGE_EDIT_ORIGIN, IDC_KGE_EDIT_SIZE_CAPTION, IDC_KGE_EDIT_SIZE},
                     show && originAndSize);
    };
    auto showPadGroup = [this] {
        showControl(IDC_KGE_PAD_FRAME, true);
        for (int id : allIds(kPadRows))
            showControl(id, true);
    };
    auto hideLabelPlaceRows = [this] {
        showControls({IDC_KGE_LABEL_ORIGIN_CAPTION, IDC_KGE_LABEL_ORIGIN, IDC_KGE_LABEL_SIZE_CAPTION,
                      IDC_KGE_LABEL_SIZE, IDC_KGE_LABEL_LINK_CAPTION, IDC_KGE_LABEL_LINK},
                     false);
    };

    const bool knobOrSliderGroupWithEdit = (kind == kEditKnobGroup && m_Record.knob.valueEditMissing != 1) ||
                                           (kind == kEditSliderGroup && m_Record.slider.orientation != 1);
    showSecondGraphic(false);
    showImageRows(false, false);
    switch (kind) {
    case kEditKnobGroup:
    case kEditKnob:
        setLabel(IDC_KGE_GRAPHIC1_CAPTION, "Knob Graphic:");
        showImageRows(true, true);
        break;
    case kEditSliderGroup:
    case kEditSlider:
        setLabel(IDC_KGE_GRAPHIC1_CAPTION, "Groove Graphic:");
        setLabel(IDC_KGE_GRAPHIC2_CAPTION, "Handle Graphic:");
        showSecondGraphic(true);
        setLabel(IDC_KGE_IMAGE_HEIGHT_CAPTION, "Handle Offset:");
        showImageRows(true, false);
        break;
    case kEditTwoStateSwitchGroup:
        setLabel(IDC_KGE_GRAPHIC1_CAPTION, "Switch Graphic:");
        break;
    case kEditRadioButtonGroup:
        setLabel(IDC_KGE_GRAPHIC1_CAPTION, "Button Strip Graphic:");
        showImageRows(true, true);
        showControl(IDC_KGE_RADIO_FRAME, true);
        for (int id : allIds(radioRows()))
            showControl(id, true);
        break;
    case kEditAssignButtonGroup:
    case kEditOnOffButton:
        setLabel(IDC_KGE_GRAPHIC1_CAPTION, "Button Graphic:");
        break;
    case kEditMeterGroup:
    case kEditLedMeter:
        setLabel(IDC_KGE_GRAPHIC1_CAPTION, "Meter ON Graphic:");
        setLabel(IDC_KGE_GRAPHIC2_CAPTION, "Meter OFF Graphic:");
        showSecondGraphic(true);
        if (kind == kEditLedMeter) {
            setLabel(IDC_KGE_IMAGE_HEIGHT_CAPTION, "LED Count:");
            showImageRows(true, false);
            showControl(IDC_KGE_HORIZONTAL, true);
        }
        break;
    case kEditLcdControl:
        setLabel(IDC_KGE_GRAPHIC1_CAPTION, "Alpha Wheel:");
        setLabel(IDC_KGE_GRAPHIC2_CAPTION, "Value Knob:");
        showSecondGraphic(true);
        setLabel(IDC_KGE_ORIGIN_CAPTION, "Alpha Origin:");
        setLabel(IDC_KGE_SIZE_CAPTION, "Size:");
        setLabel(IDC_KGE_IMAGE_HEIGHT_CAPTION, "Value Origin:");
        setLabel(IDC_KGE_IMAGES_CAPTION, "Size:");
        showImageRows(true, true);
        setLabel(IDC_KGE_SETUP, "Setup LCD Control List");
        showControl(IDC_KGE_SETUP, true);
        hideLabelPlaceRows();
        SetDlgItemText(IDC_KGE_LABEL_TEXT, "LCD_CONTROL");
        if (CWnd* text = GetDlgItem(IDC_KGE_LABEL_TEXT))
            text->EnableWindow(FALSE);
        break;
    case kEditJoystick: {
        hideGraphicGroup();
        hideLabelPlaceRows();
        if (CWnd* text = GetDlgItem(IDC_KGE_LABEL_TEXT))
            text->EnableWindow(FALSE);
        showPadGroup();
        // Option menus only when the joystick has them.
        showEditGroup(!m_Record.joystick.dropLists[0].size.empty(), false);
        SetDlgItemText(IDC_KGE_EDIT_FRAME, "Option Menu Attributes");
        break;
    }
    case kEditTextLabel:
        hideGraphicGroup();
        break;
    case kEditTextEdit:
    case kEditOptionMenu:
        hideGraphicGroup();
        hideLabelGroup();
        showEditGroup(true, true);
        break;
    case kEditKickButton:
        setLabel(IDC_KGE_GRAPHIC1_CAPTION, "Button Graphic:");
        setLabel(IDC_KGE_GRAPHIC2_CAPTION, "Notification:");
        showSecondGraphic(true);
        break;
    case kEditViewContainer:
        setLabel(IDC_KGE_GRAPHIC1_CAPTION, "Back Image:");
        showControl(IDC_KGE_FRAME_TRANSPARENT, true);
        showControl(IDC_KGE_SAVE_AS, true);
        break;
    case kEditXYPad:
        hideGraphicGroup();
        showPadGroup();
        for (int id : allIds(kFrameFieldRows))
            showControl(id, true);
        break;
    case kEditAnalogMeter:
        setLabel(IDC_KGE_GRAPHIC1_CAPTION, "VU Meter Graphic:");
        setLabel(IDC_KGE_EXTRA_CAPTION, "0dB Frame:");
        showControls({IDC_KGE_EXTRA_CAPTION, IDC_KGE_EXTRA}, true);
        setLabel(IDC_KGE_IMAGE_HEIGHT_CAPTION, "Ht One Image:");
        showImageRows(true, true);
        break;
    case kEditUserView:
        setLabel(IDC_KGE_GRAPHIC1_CAPTION, "Background:");
        break;
    case kEditSwitchView:
        showControls({IDC_KGE_GRAPHIC1_CAPTION, IDC_KGE_GRAPHIC1}, false);
        setLabel(IDC_KGE_SETUP, "Setup Views To Switch");
        showControl(IDC_KGE_SETUP, true);
        showControl(IDC_KGE_FRAME_TRANSPARENT, true);
        break;
    case kEditVerticalSwitch:
    case kEditHorizontalSwitch:
        setLabel(IDC_KGE_GRAPHIC1_CAPTION, "Switch Graphic:");
        showImageRows(true, true);
        break;
    default:
        break;
    }
    if (knobOrSliderGroupWithEdit)
        showEditGroup(true, true);
    // Single objects have no text label; a view container and a UI switch
    // view keep its colour row as their back colour.
    if (!isGroupKind(kind) && kind != kEditTextEdit && kind != kEditOptionMenu) {
        hideLabelGroup();
        if (kind == kEditViewContainer || kind == kEditSwitchView) {
            setLabel(IDC_KGE_LABEL_COLOR_CAPTION, "Back Color:");
            showControls({IDC_KGE_LABEL_COLOR_CAPTION, IDC_KGE_LABEL_COLOR}, true);
        }
    }
    // The LCD knobs cannot be removed on their own.
    if (kind == kEditKnob && (m_Record.knob.controlTag == "ALPHA_WHEEL" || m_Record.knob.controlTag == "LCD_KNOB"))
        showControl(IDC_KGE_REMOVE, false);
}

// ---------------------------------------------------------------------------
// Stacking

void CVSTKnobGroupEditor::placeBottomRows()
{
    if (!m_bInitialised)
        return;
    showControls({IDC_KGE_VC_NAME_CAPTION, IDC_KGE_VC_NAME, IDC_KGE_CUSTOM_VIEW_CAPTION, IDC_KGE_CUSTOM_VIEW}, true);
    stackColumns();
}

void CVSTKnobGroupEditor::stackColumns()
{
    const int kind = m_nKind;
    const CRect leftColumn = rememberedRect(IDC_KGE_LEFT_COLUMN);
    const CRect middleColumn = rememberedRect(IDC_KGE_MIDDLE_COLUMN);
    const CRect rightColumn = rememberedRect(IDC_KGE_RIGHT_COLUMN);

    // Places one row with its top at y, shifted sideways by dx; answers the
    // row's bottom (y when nothing of it is shown).
    auto placeRow = [&](const Row& row, int dx, int y) {
        int rowTop = INT_MAX;
        for (int id : row)
            if (isShown(id))
                rowTop = std::min<int>(rowTop, rememberedRect(id).top);
        if (rowTop == INT_MAX)
            return y;
        int bottom = y;
        for (int id : row) {
            if (!isShown(id))
                continue;
            CWnd* control = GetDlgItem(id);
            if (!control)
                continue;
            CRect now;
            control->GetWindowRect(&now);
            const CRect home = rememberedRect(id);
            const int top = y + (home.top - rowTop);
            control->SetWindowPos(nullptr, home.left + dx, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            bottom = std::max(bottom, top + static_cast<int>(now.Height()));
        }
        return bottom;
    };
    auto placeRows = [&](const std::vector<Row>& rows, int dx, int y) {
        for (const Row& row : rows) {
            const int bottom = placeRow(row, dx, y);
            if (bottom != y)
                y = bottom + kRowGap;
        }
        return y;
    };
    // A group box with its caption and rows at y; answers the y below it.
    auto placeGroup = [&](const Group& g, int dx, int y) {
        if (!isShown(g.frame))
            return y;
        const CRect frame = rememberedRect(g.frame);
        int inner = y;
        if (g.caption && isShown(g.caption)) {
            const CRect caption = rememberedRect(g.caption);
            inner = placeRow({g.caption}, dx, y + (caption.top - frame.top)) + kRowGap;
        } else {
            const CRect first = rememberedRect(g.rows.front().front());
            inner = y + std::max<int>(first.top - frame.top, 0);
        }
        const int end = placeRows(g.rows, dx, inner);
        const int bottom = end - kRowGap + kBoxPadding;
        if (CWnd* box = GetDlgItem(g.frame))
            box->MoveWindow(frame.left + dx, y, frame.Width(), bottom - y, FALSE);
        return bottom + kGroupGap;
    };

    const int top = leftColumn.top;
    const int toLeft = leftColumn.left - middleColumn.left;
    const int rightToMiddle = middleColumn.left - rightColumn.left;

    // The left column: label group, set-up button, graphic group (or the
    // group that a kind moves in), then the bottom rows.
    int y = top;
    y = placeGroup({IDC_KGE_LABEL_FRAME, IDC_KGE_LABEL_CAPTION, kLabelRows}, 0, y);
    if (kind == kEditLcdControl)
        y = placeRow(kSetupRow, 0, y) + kGroupGap;
    y = placeGroup({IDC_KGE_GRAPHIC_FRAME, IDC_KGE_MAIN_CAPTION, graphicRows(kind)}, 0, y);
    if (kind == kEditTextEdit || kind == kEditOptionMenu)
        y = placeGroup({IDC_KGE_EDIT_FRAME, 0, kEditRows}, toLeft, y);
    if (kind == kEditJoystick)
        y = placeGroup({IDC_KGE_PAD_FRAME, 0, kPadRows}, toLeft, y);
    if (kind == kEditXYPad) {
        std::vector<Row> rows = kPadRows;
        rows.insert(rows.end(), kFrameFieldRows.begin(), kFrameFieldRows.end());
        y = placeGroup({IDC_KGE_PAD_FRAME, 0, rows}, toLeft, y);
    }
    y = placeRows(kBottomRows, 0, y + kRowGap);
    int contentBottom = y - kRowGap;

    // The middle column: the edit group of a group with an edit box or of the
    // joystick's option menus, or the radio button labels.
    if (kind != kEditTextEdit && kind != kEditOptionMenu && kind != kEditXYPad) {
        const int middle = placeGroup({IDC_KGE_EDIT_FRAME, 0, kEditRows}, 0, top);
        contentBottom = std::max(contentBottom, middle - kGroupGap);
    }
    if (kind == kEditRadioButtonGroup) {
        const int middle = placeGroup({IDC_KGE_RADIO_FRAME, 0, radioRows()}, rightToMiddle, top);
        contentBottom = std::max(contentBottom, middle - kGroupGap);
    }

    // The window around what is shown.
    int contentRight = 0;
    for (int id : m_Shown) {
        CWnd* control = GetDlgItem(id);
        if (!control)
            continue;
        CRect rc;
        control->GetWindowRect(&rc);
        ScreenToClient(&rc);
        contentRight = std::max<int>(contentRight, rc.right);
        contentBottom = std::max<int>(contentBottom, rc.bottom);
    }
    SetWindowPos(nullptr, 0, 0, contentRight + kMargin + m_FrameExtra.cx, contentBottom + kMargin + m_FrameExtra.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

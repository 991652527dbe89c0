#include "prototype/dialogs/customize_skin_dialog.h"

#include "platform/number_text.h"

#include "app/version_info.h"
#include "controls/control_bitmap_ids.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/win_app.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "prototype/view/lcd_texts.h"
#include "resources/dialogs/customize_skin_dialog.h"

#include <cstdio>
#include <iterator>

namespace {

constexpr float kGrooveWidths[] = {0.6f, 0.8f, 1.0f, 1.5f, 2.0f};
constexpr const char* kGrooveWidthNames[] = {"Very Thin", "Thin", "Normal", "Wide", "Double Wide"};
constexpr const char* kSlotFrameNames[] = {"black", "grey", "white", "none"};
constexpr const char* kDefaultBackgroundEntry = "Use Default Velkari Background";
constexpr const char* kBrowseEntry = "Browse for a Custom BMP File";
constexpr const char* kBadBitmapMessage =
    "This bitmap file has invalid content and can not be loaded. Please check formatting.";
constexpr const char* kCopyFailedMessage = "The bitmap file could not be copied into the skin folder:\n";

// The labels that take the label colour, in m_Labels' order.
constexpr int kLabelIds[] = {1477, 1478, 1464, 1465, 1512, 1219, 1220, 1221, 1514, 1222, 1739, 1740,
                             1741, 1742, 1070, 1744, 1745, 1746, 1223, 1747, 1748, 1750, 1224};

// The frame style of a slot frame colour, and whether the frame shows.
DWORD frameStyle(const CString& sColour)
{
    if (sColour == "black")
        return SS_BLACKFRAME;
    if (sColour == "grey")
        return SS_GRAYFRAME;
    return SS_WHITEFRAME;
}

}  // namespace

BEGIN_MESSAGE_MAP(CCustomizeZuvovuDialog, CDialog)
    ON_CBN_SELCHANGE(IDC_SKIN_BACKGROUND_LIST, &CCustomizeZuvovuDialog::OnBackgroundChoice)
    ON_CBN_SELCHANGE(IDC_SKIN_SLOT_FRAME_LIST, &CCustomizeZuvovuDialog::OnSlotLabelFrameChoice)
    ON_CBN_SELCHANGE(IDC_SKIN_GROOVE_WIDTH_LIST, &CCustomizeZuvovuDialog::OnGrooveWidthChoice)
    ON_CBN_SELCHANGE(IDC_SKIN_HIDDEN_LIST, &CCustomizeZuvovuDialog::OnHiddenListChoice)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_SKIN_ALPHA_FACE_PICKER, IDC_SKIN_ALPHA_FACE_PICKER,
                     &CCustomizeZuvovuDialog::OnImagePickerChoice)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_SKIN_ALPHA_DOT_PICKER, IDC_SKIN_LCD_FACE_PICKER,
                     &CCustomizeZuvovuDialog::OnImagePickerChoice)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_SKIN_LCD_DOT_PICKER, IDC_SKIN_LCD_DOT_PICKER,
                     &CCustomizeZuvovuDialog::OnImagePickerChoice)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_SKIN_RADIO_IN_PICKER, IDC_SKIN_RADIO_IN_PICKER,
                     &CCustomizeZuvovuDialog::OnImagePickerChoice)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_SKIN_RADIO_OUT_PICKER, IDC_SKIN_RADIO_OUT_PICKER,
                     &CCustomizeZuvovuDialog::OnImagePickerChoice)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_SKIN_ASSIGN_IN_PICKER, IDC_SKIN_ASSIGN_IN_PICKER,
                     &CCustomizeZuvovuDialog::OnImagePickerChoice)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_SKIN_ASSIGN_OUT_PICKER, IDC_SKIN_ASSIGN_OUT_PICKER,
                     &CCustomizeZuvovuDialog::OnImagePickerChoice)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SKIN_FILLED_GROOVE, IDC_SKIN_TRANSPARENT_GROOVE,
                     &CCustomizeZuvovuDialog::OnGrooveTypeChoice)
    ON_BN_CLICKED(IDC_SKIN_GROOVE_OUTLINE, &CCustomizeZuvovuDialog::OnPaintGrooveOutline)
    ON_BN_CLICKED(IDC_SKIN_HANDLE_OUTLINE, &CCustomizeZuvovuDialog::OnPaintHandleOutline)
    ON_BN_CLICKED(IDC_SKIN_RESET, &CCustomizeZuvovuDialog::OnResetToDefault)
    ON_BN_CLICKED(IDC_SKIN_LABEL_COLOR, &CCustomizeZuvovuDialog::OnEmptyHandler)
    ON_BN_CLICKED(IDC_SKIN_ASSIGN_1, &CCustomizeZuvovuDialog::OnEmptyHandler)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CCustomizeZuvovuDialog::CCustomizeZuvovuDialog(CWnd* pParent) : CDialog(kCustomizeSkinDialog, pParent) {}

CCustomizeZuvovuDialog::~CCustomizeZuvovuDialog()
{
    if (m_OffscreenDC.GetSafeHdc()) {
        m_OffscreenDC.SelectObject(m_pOffscreenOld);
        m_OffscreenDC.DeleteDC();
    }
    m_pBackgroundImage.reset();
    m_pBackgroundImage2.reset();
}

// ---- helpers --------------------------------------------------------------------------

CString CCustomizeZuvovuDialog::makePreviewTitle(const CString& productVersion)
{
    CString version = productVersion;
    version.Replace(",", ".");
    const int lastPoint = version.ReverseFind('.');
    const int keep = version.GetLength() - lastPoint + 1;
    if (lastPoint >= 0 && keep < version.GetLength())
        version = version.Left(keep);
    return CString("Velkari(tm) ") + version;
}

float CCustomizeZuvovuDialog::grooveWidthAt(int nEntry)
{
    return nEntry >= 0 && nEntry < static_cast<int>(std::size(kGrooveWidths)) ? kGrooveWidths[nEntry] : -1.0f;
}

int CCustomizeZuvovuDialog::grooveWidthEntry(float fWidth)
{
    for (int i = 0; i < static_cast<int>(std::size(kGrooveWidths)); ++i)
        if (kGrooveWidths[i] == fWidth)
            return i;
    return -1;
}

CString CCustomizeZuvovuDialog::backgroundCopyPath(const CString& sChosenFile) const
{
    return joinPath(m_SkinSettings.m_sSkinFolder, pathFileName(sChosenFile));
}

void CCustomizeZuvovuDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SKIN_SLOT_LABEL, m_ControlLabel);
    DDX_Control(pDX, IDC_SKIN_SLOT_EDIT, m_ValueEdit);
    DDX_Control(pDX, IDC_SKIN_LCD, m_LCD);
    DDX_Control(pDX, IDC_SKIN_ALPHA_WHEEL, m_AlphaWheelKnob);
    DDX_Control(pDX, IDC_SKIN_LCD_KNOB, m_LCDKnob);
    for (size_t i = 0; i < std::size(kLabelIds); ++i)
        DDX_Control(pDX, kLabelIds[i], m_Labels[i]);
    DDX_Control(pDX, IDC_SKIN_RADIO_1, m_RadioButton1);
    DDX_Control(pDX, IDC_SKIN_RADIO_2, m_RadioButton2);
    DDX_Control(pDX, IDC_SKIN_ASSIGN_1, m_AssignButton1);
    DDX_Control(pDX, IDC_SKIN_ASSIGN_2, m_AssignButton2);
    DDX_Control(pDX, IDC_SKIN_ASSIGN_3, m_AssignButton3);
    const std::pair<int, CColourPicker*> pickers[] = {
        {IDC_SKIN_LABEL_COLOR, &m_LabelColour},
        {IDC_SKIN_EDIT_TEXT_COLOR, &m_EditTextColour},
        {IDC_SKIN_EDIT_BACK_COLOR, &m_EditBackColour},
        {IDC_SKIN_GROOVE_COLOR, &m_GrooveColour},
        {IDC_SKIN_GROOVE_OUTLINE_COLOR, &m_GrooveOutlineColour},
        {IDC_SKIN_HANDLE_INACTIVE_COLOR, &m_HandleInactiveColour},
        {IDC_SKIN_HANDLE_ACTIVE_COLOR, &m_HandleActiveColour},
        {IDC_SKIN_HANDLE_INACTIVE_OUTLINE_COLOR, &m_HandleInactiveOutlineColour},
        {IDC_SKIN_HANDLE_ACTIVE_OUTLINE_COLOR, &m_HandleActiveOutlineColour},
        {IDC_SKIN_LCD_BACK_COLOR, &m_LCDBackColour},
        {IDC_SKIN_LCD_ON_COLOR, &m_LCDOnColour},
        {IDC_SKIN_LCD_OFF_COLOR, &m_LCDOffColour},
        {IDC_SKIN_JOYSTICK_BACK_COLOR, &m_JoystickBackColour},
        {IDC_SKIN_JOYSTICK_PUCK_COLOR, &m_JoystickPuckColour},
        {IDC_SKIN_JOYSTICK_BORDER_COLOR, &m_JoystickBorderColour},
        {IDC_SKIN_RADIO_IN_TEXT, &m_RadioInText},
        {IDC_SKIN_RADIO_OUT_TEXT, &m_RadioOutText},
        {IDC_SKIN_ASSIGN_IN_TEXT, &m_AssignInText},
        {IDC_SKIN_ASSIGN_OUT_TEXT, &m_AssignOutText},
    };
    for (const auto& [id, pPicker] : pickers)
        DDX_Control(pDX, id, *pPicker);
    const std::pair<int, CBitmapPickerCombo*> bitmapPickers[] = {
        {IDC_SKIN_ALPHA_FACE_PICKER, &m_AlphaFacePicker}, {IDC_SKIN_ALPHA_DOT_PICKER, &m_AlphaDotPicker},
        {IDC_SKIN_LCD_FACE_PICKER, &m_LCDFacePicker},     {IDC_SKIN_LCD_DOT_PICKER, &m_LCDDotPicker},
        {IDC_SKIN_RADIO_IN_PICKER, &m_RadioInPicker},     {IDC_SKIN_RADIO_OUT_PICKER, &m_RadioOutPicker},
        {IDC_SKIN_ASSIGN_IN_PICKER, &m_AssignInPicker},   {IDC_SKIN_ASSIGN_OUT_PICKER, &m_AssignOutPicker},
    };
    for (const auto& [id, pPicker] : bitmapPickers)
        DDX_Control(pDX, id, *pPicker);
}

// ---- set-up ---------------------------------------------------------------------------

void CCustomizeZuvovuDialog::loadBitmapLists()
{
    auto load = [](SkinImageList list, std::vector<std::unique_ptr<CBitmap>>& bitmaps, std::vector<HBITMAP>* pHandles,
                   std::vector<int>* pRadii, std::vector<UINT>* pIds, CBitmapPickerCombo& picker) {
        bitmaps.clear();
        picker.ResetContent();
        const int count = skinImageListLength(list);
        for (int i = 0; i < count; ++i) {
            const UINT id = skinImageId(list, i);
            auto pBitmap = std::make_unique<CBitmap>();
            pBitmap->LoadBitmap(id);
            if (pHandles)
                pHandles->push_back(*pBitmap);
            if (pRadii)
                pRadii->push_back(skinKnobDotRadius(id));
            if (pIds)
                pIds->push_back(id);
            picker.AddBitmap(pBitmap.get(), "");
            bitmaps.push_back(std::move(pBitmap));
        }
    };
    load(SkinImageList::RackKnobFace, m_RackKnobFaces, &m_phRackKnobFaces, &m_RackKnobDotRadii, nullptr,
         m_AlphaFacePicker);
    load(SkinImageList::RackKnobDot, m_RackKnobDots, &m_phRackKnobDots, nullptr, nullptr, m_AlphaDotPicker);
    load(SkinImageList::MediumKnobFace, m_MediumKnobFaces, &m_phMediumKnobFaces, &m_MediumKnobDotRadii, nullptr,
         m_LCDFacePicker);
    load(SkinImageList::MediumKnobDot, m_MediumKnobDots, &m_phMediumKnobDots, nullptr, nullptr, m_LCDDotPicker);
    load(SkinImageList::RadioButtonOn, m_RadioOnBitmaps, nullptr, nullptr, &m_pRadioOnBitmapIds, m_RadioInPicker);
    load(SkinImageList::RadioButtonOff, m_RadioOffBitmaps, nullptr, nullptr, &m_pRadioOffBitmapIds,
         m_RadioOutPicker);
    load(SkinImageList::AssignButtonIn, m_AssignInBitmaps, nullptr, nullptr, &m_pAssignInBitmapIds,
         m_AssignInPicker);
    load(SkinImageList::AssignButtonOut, m_AssignOutBitmaps, nullptr, nullptr, &m_pAssignOutBitmapIds,
         m_AssignOutPicker);
}

BOOL CCustomizeZuvovuDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_SkinSettings.clampImageIndexes();
    loadBitmapLists();
    m_AlphaFacePicker.SetCurSel(m_SkinSettings.m_nAlphaWheelFace);
    m_AlphaDotPicker.SetCurSel(m_SkinSettings.m_nAlphaWheelDot);
    m_LCDFacePicker.SetCurSel(m_SkinSettings.m_nLCDKnobFace);
    m_LCDDotPicker.SetCurSel(m_SkinSettings.m_nLCDKnobDot);
    m_RadioInPicker.SetCurSel(m_SkinSettings.m_nRadioInImage);
    m_RadioOutPicker.SetCurSel(m_SkinSettings.m_nRadioOutImage);
    m_AssignInPicker.SetCurSel(m_SkinSettings.m_nAssignInImage);
    m_AssignOutPicker.SetCurSel(m_SkinSettings.m_nAssignOutImage);

    // The radio and assignable previews.
    m_RadioButton1.SetWindowText("SEL 1");
    m_RadioButton2.SetWindowText("SEL 2");
    m_RadioButton1.SendMessage(BM_SETCHECK, BST_CHECKED, 0);
    applyButtonPreviews();

    // The vector joystick over its place.
    if (!m_VectorJoystick.GetSafeHwnd()) {
        CRect place;
        if (CWnd* pPlace = GetDlgItem(IDC_SKIN_JOYSTICK_PLACE)) {
            pPlace->GetWindowRect(&place);
            ScreenToClient(&place);
            pPlace->ShowWindow(SW_HIDE);
        }
        m_VectorJoystick.Create("STATIC", "", WS_CHILD | WS_VISIBLE, place, this, IDC_SKIN_JOYSTICK);
    }

    // The knobs: body 361, face and dot from the lists.
    m_KnobBitmaps[0].LoadBitmap(IDB_LCD_KNOB_BODY);
    m_KnobBitmaps[3].LoadBitmap(IDB_LCD_KNOB_BODY);
    m_AlphaWheelKnob.setPartBitmap(m_KnobBitmaps[0], 0);
    m_LCDKnob.setPartBitmap(m_KnobBitmaps[3], 0);
    m_AlphaWheelKnob.setSweepMode(true, 0, 10);
    m_AlphaWheelKnob.setRadius(16);
    m_LCDKnob.setRadius(12);
    m_AlphaWheelKnob.SetPos(0);
    applyKnobPreviews();

    // The LCD.
    velkari::prototype::setUpLCD(m_LCD);
    CVersionInfo version;
    m_LCD.SetLineText(0, makePreviewTitle(version.getValue("ProductVersion")));
    m_LCD.SetLineText(1, "");
    m_LCD.SetLineText(2, "Customize Me!");
    m_LCD.SetLineText(3, "");

    // The slot.
    m_Slider.loadSkinBitmaps(IDB_TRANS_SLIDER_CHANNEL, IDB_TRANS_SLIDER_THUMB);
    m_Slider.SubclassDlgItem(IDC_SKIN_SLOT_SLIDER, this);
    m_Slider.SetRange(0, 256);
    m_Slider.SetPos(96);
    if (CWnd* pEdit = GetDlgItem(IDC_SKIN_SLOT_EDIT)) {
        CRect rc;
        pEdit->GetWindowRect(&rc);
        ScreenToClient(&rc);
        m_ValueEdit.placeScaled(1.0f, rc);
    }
    m_ValueEdit.SetWindowText("123.45");
    m_ControlLabel.setFontHeight(14);

    // The background.
    setBackgroundPreview(m_SkinSettings.m_hBackground ? m_SkinSettings.m_hBackground
                                                      : m_SkinSettings.m_hDefaultBackground);

    // The lists.
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(IDC_SKIN_BACKGROUND_LIST))) {
        pList->ResetContent();
        pList->AddString(kDefaultBackgroundEntry);
        if (!m_SkinSettings.m_sBackgroundName.IsEmpty())
            pList->AddString(m_SkinSettings.m_sBackgroundName);
        pList->AddString(kBrowseEntry);
    }
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(IDC_SKIN_SLOT_FRAME_LIST)))
        for (const char* name : kSlotFrameNames)
            pList->AddString(name);
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(IDC_SKIN_HIDDEN_LIST)))
        pList->AddString(kBrowseEntry);
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(IDC_SKIN_GROOVE_WIDTH_LIST)))
        for (const char* name : kGrooveWidthNames)
            pList->AddString(name);

    applySkinToPreview();
    return TRUE;
}

// ---- previews -------------------------------------------------------------------------

void CCustomizeZuvovuDialog::setBackgroundPreview(HBITMAP hBitmap)
{
    m_pBackgroundImage = std::make_unique<CVMBitmap>();
    m_pBackgroundImage2 = std::make_unique<CVMBitmap>();
    m_pBackgroundImage->Attach(hBitmap);
    m_pBackgroundImage2->Attach(hBitmap);
    if (GetSafeHwnd())
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CCustomizeZuvovuDialog::applySlotFrame()
{
    CWnd* pFrame = GetDlgItem(IDC_SKIN_SLOT_FRAME);
    if (!pFrame)
        return;
    pFrame->ModifyStyle(SS_BLACKFRAME | SS_GRAYFRAME | SS_WHITEFRAME, frameStyle(m_SkinSettings.m_sSlotFrameColor), 0);
    pFrame->ShowWindow(m_SkinSettings.m_sSlotFrameColor == "none" ? SW_HIDE : SW_SHOW);
    pFrame->Invalidate();
}

void CCustomizeZuvovuDialog::applyKnobPreviews()
{
    auto at = [](const std::vector<HBITMAP>& v, int n) {
        return n >= 0 && n < static_cast<int>(v.size()) ? v[static_cast<size_t>(n)] : nullptr;
    };
    auto radius = [](const std::vector<int>& v, int n, int fallback) {
        return n >= 0 && n < static_cast<int>(v.size()) ? v[static_cast<size_t>(n)] : fallback;
    };
    const CSkinSettings& s = m_SkinSettings;
    m_AlphaWheelKnob.setPartBitmap(at(m_phRackKnobFaces, s.m_nAlphaWheelFace), 1);
    m_AlphaWheelKnob.setPartBitmap(at(m_phRackKnobDots, s.m_nAlphaWheelDot), 2);
    m_AlphaWheelKnob.setRadius(radius(m_RackKnobDotRadii, s.m_nAlphaWheelFace, 16));
    m_LCDKnob.setPartBitmap(at(m_phMediumKnobFaces, s.m_nLCDKnobFace), 1);
    m_LCDKnob.setPartBitmap(at(m_phMediumKnobDots, s.m_nLCDKnobDot), 2);
    m_LCDKnob.setRadius(radius(m_MediumKnobDotRadii, s.m_nLCDKnobFace, 12));
    m_AlphaWheelKnob.Invalidate();
    m_LCDKnob.Invalidate();
}

void CCustomizeZuvovuDialog::applyButtonPreviews()
{
    auto idAt = [](const std::vector<UINT>& v, int n) {
        return n >= 0 && n < static_cast<int>(v.size()) ? v[static_cast<size_t>(n)] : 0u;
    };
    const CSkinSettings& s = m_SkinSettings;
    for (CxSkinButton* pButton : {&m_RadioButton1, &m_RadioButton2}) {
        pButton->setPressedTextColor(s.m_crRadioInText);
        pButton->setTextColor(s.m_crRadioOutText);
        pButton->setSkinBitmaps(idAt(m_pRadioOffBitmapIds, s.m_nRadioOutImage),
                                idAt(m_pRadioOnBitmapIds, s.m_nRadioInImage), 0, 0, 0, 0, 0, 1, 0);
        pButton->Invalidate();
    }
    for (CxSkinButton* pButton : {&m_AssignButton1, &m_AssignButton2, &m_AssignButton3}) {
        pButton->setPressedTextColor(s.m_crAssignInText);
        pButton->setTextColor(s.m_crAssignOutText);
        pButton->setSkinBitmaps(idAt(m_pAssignOutBitmapIds, s.m_nAssignOutImage),
                                idAt(m_pAssignInBitmapIds, s.m_nAssignInImage), 0, 0, 0, 0, 0, 1, 0);
        pButton->Invalidate();
    }
}

void CCustomizeZuvovuDialog::applyLabelColour()
{
    m_ControlLabel.setTextColor(m_SkinSettings.m_crLabelTextColor);
    for (CTransparentStatic& label : m_Labels)
        label.setFontHeight(14).setTextColor(m_SkinSettings.m_crLabelTextColor);
}

void CCustomizeZuvovuDialog::applyColoursToPreviews()
{
    const CSkinSettings& s = m_SkinSettings;
    applyLabelColour();
    m_ValueEdit.setTextColor(s.m_crEditTextColor);
    m_ValueEdit.setBackColor(s.m_crEditBackColor);
    m_ValueEdit.setAltBackColor(s.m_crEditHighlightColor);
    m_Slider.m_crThumb = s.m_crHandleInactiveColor;
    m_Slider.m_crThumbDrag = s.m_crHandleActiveColor;
    m_Slider.m_crThumbFrame = s.m_crHandleInactiveOutlineColor;
    m_Slider.m_crThumbFrameDrag = s.m_crHandleActiveOutlineColor;
    m_Slider.m_crBack = s.m_crGrooveColor;
    m_Slider.m_crBackFrame = s.m_crGrooveOutlineColor;
    m_Slider.m_nBackStyle = s.getGrooveStyleCode();
    m_Slider.m_bPaintGrooveOutline = s.m_bPaintGrooveOutline;
    m_Slider.m_bPaintHandleOutline = s.m_bPaintHandleOutline;
    m_Slider.setHandleHeightFactor(s.m_fHandleHeightFactor);
    m_LCD.SetColours(s.m_crLCDBackgroundColor, s.m_crLCDOnColor, s.m_crLCDOffColor);
    m_VectorJoystick.m_crBackground = s.m_crJoystickBackground;
    m_VectorJoystick.m_crPuck = s.m_crJoystickPuck;
    m_VectorJoystick.m_crLines = s.m_crJoystickBorder;
    if (m_VectorJoystick.GetSafeHwnd()) {
        m_VectorJoystick.recalcCenter();
        m_VectorJoystick.Invalidate(FALSE);
    }
    const std::pair<CColourPicker*, COLORREF> shown[] = {
        {&m_LabelColour, s.m_crLabelTextColor},
        {&m_EditBackColour, s.m_crEditBackColor},
        {&m_EditTextColour, s.m_crEditTextColor},
        {&m_HandleActiveColour, s.m_crHandleActiveColor},
        {&m_HandleInactiveColour, s.m_crHandleInactiveColor},
        {&m_HandleActiveOutlineColour, s.m_crHandleActiveOutlineColor},
        {&m_HandleInactiveOutlineColour, s.m_crHandleInactiveOutlineColor},
        {&m_GrooveColour, s.m_crGrooveColor},
        {&m_GrooveOutlineColour, s.m_crGrooveOutlineColor},
        {&m_LCDOnColour, s.m_crLCDOnColor},
        {&m_LCDOffColour, s.m_crLCDOffColor},
        {&m_LCDBackColour, s.m_crLCDBackgroundColor},
        {&m_JoystickBackColour, s.m_crJoystickBackground},
        {&m_JoystickPuckColour, s.m_crJoystickPuck},
        {&m_JoystickBorderColour, s.m_crJoystickBorder},
        {&m_RadioInText, s.m_crRadioInText},
        {&m_RadioOutText, s.m_crRadioOutText},
        {&m_AssignInText, s.m_crAssignInText},
        {&m_AssignOutText, s.m_crAssignOutText},
    };
    for (const auto& [pPicker, colour] : shown)
        pPicker->SetColour(colour);
    applyButtonPreviews();
}

void CCustomizeZuvovuDialog::readColoursFromPickers()
{
    CSkinSettings& s = m_SkinSettings;
    s.m_crLabelTextColor = m_LabelColour.GetColour();
    s.m_crEditBackColor = m_EditBackColour.GetColour();
    s.m_crEditTextColor = m_EditTextColour.GetColour();
    // The highlight follows the box's colour.
    s.m_crEditHighlightColor = s.m_crEditBackColor;
    s.m_crGrooveColor = m_GrooveColour.GetColour();
    s.m_crGrooveOutlineColor = m_GrooveOutlineColour.GetColour();
    s.m_crHandleActiveColor = m_HandleActiveColour.GetColour();
    s.m_crHandleInactiveColor = m_HandleInactiveColour.GetColour();
    s.m_crHandleActiveOutlineColor = m_HandleActiveOutlineColour.GetColour();
    s.m_crHandleInactiveOutlineColor = m_HandleInactiveOutlineColour.GetColour();
    s.m_crLCDBackgroundColor = m_LCDBackColour.GetColour();
    s.m_crLCDOnColor = m_LCDOnColour.GetColour();
    s.m_crLCDOffColor = m_LCDOffColour.GetColour();
    s.m_crJoystickBackground = m_JoystickBackColour.GetColour();
    s.m_crJoystickPuck = m_JoystickPuckColour.GetColour();
    s.m_crJoystickBorder = m_JoystickBorderColour.GetColour();
    s.m_crRadioInText = m_RadioInText.GetColour();
    s.m_crRadioOutText = m_RadioOutText.GetColour();
    s.m_crAssignInText = m_AssignInText.GetColour();
    s.m_crAssignOutText = m_AssignOutText.GetColour();
}

void CCustomizeZuvovuDialog::redrawPreviews()
{
    if (GetSafeHwnd())
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CCustomizeZuvovuDialog::applySkinToPreview()
{
    const CSkinSettings& s = m_SkinSettings;
    applyColoursToPreviews();
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(IDC_SKIN_BACKGROUND_LIST)))
        pList->SetCurSel(s.m_bCustomBackground && pList->GetCount() > 2 ? 1 : 0);
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(IDC_SKIN_SLOT_FRAME_LIST)))
        pList->SetCurSel(pList->FindStringExact(-1, s.m_sSlotFrameColor));
    applySlotFrame();
    CheckDlgButton(IDC_SKIN_TRANSPARENT_GROOVE, !s.m_bFilledGroove && !s.m_bSlottedGroove);
    CheckDlgButton(IDC_SKIN_FILLED_GROOVE, s.m_bFilledGroove && !s.m_bSlottedGroove);
    CheckDlgButton(IDC_SKIN_SLOTTED_GROOVE, s.m_bSlottedGroove);
    CheckDlgButton(IDC_SKIN_GROOVE_OUTLINE, s.m_bPaintGrooveOutline);
    CheckDlgButton(IDC_SKIN_HANDLE_OUTLINE, s.m_bPaintHandleOutline);
    // C-locale digits whatever the user's locale.
    SetDlgItemText(IDC_SKIN_HANDLE_HEIGHT, formatFixed(s.m_fHandleHeightFactor, 6));
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(IDC_SKIN_GROOVE_WIDTH_LIST)))
        pList->SetCurSel(grooveWidthEntry(s.m_fGrooveWidth));
    redrawPreviews();
}

// ---- handlers -------------------------------------------------------------------------

void CCustomizeZuvovuDialog::OnBackgroundChoice()
{
    auto* pList = static_cast<CComboBox*>(GetDlgItem(IDC_SKIN_BACKGROUND_LIST));
    if (!pList)
        return;
    CString choice;
    const int sel = pList->GetCurSel();
    if (sel >= 0)
        pList->GetLBText(sel, choice);
    if (choice == kDefaultBackgroundEntry) {
        m_SkinSettings.m_bCustomBackground = false;
        setBackgroundPreview(m_SkinSettings.m_hDefaultBackground);
        return;
    }
    if (choice != kBrowseEntry)
        return;  // the file-name entry changes nothing

    CFileDialog prompt(TRUE, "*.bmp", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Bitmap Files (*.bmp)|*.bmp||",
                       AfxGetMainWnd());
    prompt.m_ofn.lpstrInitialDir = m_SkinSettings.m_sSkinFolder;
    if (prompt.DoModal() != IDOK) {
        applySkinToPreview();
        return;
    }
    const CString chosen = prompt.GetPathName();
    const CString copy = backgroundCopyPath(chosen);
    CreateDirectory(m_SkinSettings.m_sSkinFolder, nullptr);
    if (copy != chosen && !CopyFile(chosen, copy, FALSE)) {
        AfxMessageBox(CString(kCopyFailedMessage) + copy, MB_OK | MB_ICONEXCLAMATION);
        applySkinToPreview();
        return;
    }
    // The settings name the copy in the skin folder, which stays when the
    // original moves.
    CBitmap loaded;
    if (!loaded.LoadFromFile(copy)) {
        AfxMessageBox(kBadBitmapMessage);
        // No custom background: the preview keeps what it shows and OK
        // gives the panel its built-in background.
        m_SkinSettings.m_bCustomBackground = false;
        applySkinToPreview();
        return;
    }
    m_SkinSettings.m_sBackgroundName = pathFileName(copy);
    m_SkinSettings.m_sBackgroundFile = copy;
    m_SkinSettings.m_bCustomBackground = true;
    m_LoadedBackground.DeleteObject();
    m_LoadedBackground.Attach(loaded.Detach());
    m_SkinSettings.m_hBackground = m_LoadedBackground;
    setBackgroundPreview(m_SkinSettings.m_hBackground);
}

void CCustomizeZuvovuDialog::OnSlotLabelFrameChoice()
{
    auto* pList = static_cast<CComboBox*>(GetDlgItem(IDC_SKIN_SLOT_FRAME_LIST));
    const int sel = pList ? pList->GetCurSel() : -1;
    if (sel < 0)
        return;
    pList->GetLBText(sel, m_SkinSettings.m_sSlotFrameColor);
    applySlotFrame();
    redrawPreviews();
}

void CCustomizeZuvovuDialog::OnGrooveWidthChoice()
{
    auto* pList = static_cast<CComboBox*>(GetDlgItem(IDC_SKIN_GROOVE_WIDTH_LIST));
    const float width = grooveWidthAt(pList ? pList->GetCurSel() : -1);
    if (width > 0.0f)
        m_SkinSettings.m_fGrooveWidth = width;
    m_Slider.Invalidate();
}

void CCustomizeZuvovuDialog::OnHiddenListChoice()
{
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(IDC_SKIN_HIDDEN_LIST)))
        (void)pList->GetCurSel();
}

void CCustomizeZuvovuDialog::OnImagePickerChoice(UINT nID)
{
    struct Picker {
        UINT id;
        int CSkinSettings::*image;
        bool knob;
    };
    static constexpr Picker kPickers[] = {
        {IDC_SKIN_ALPHA_FACE_PICKER, &CSkinSettings::m_nAlphaWheelFace, true},
        {IDC_SKIN_ALPHA_DOT_PICKER, &CSkinSettings::m_nAlphaWheelDot, true},
        {IDC_SKIN_LCD_FACE_PICKER, &CSkinSettings::m_nLCDKnobFace, true},
        {IDC_SKIN_LCD_DOT_PICKER, &CSkinSettings::m_nLCDKnobDot, true},
        {IDC_SKIN_RADIO_IN_PICKER, &CSkinSettings::m_nRadioInImage, false},
        {IDC_SKIN_RADIO_OUT_PICKER, &CSkinSettings::m_nRadioOutImage, false},
        {IDC_SKIN_ASSIGN_IN_PICKER, &CSkinSettings::m_nAssignInImage, false},
        {IDC_SKIN_ASSIGN_OUT_PICKER, &CSkinSettings::m_nAssignOutImage, false},
    };
    auto* pPicker = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(nID)));
    const int sel = pPicker ? pPicker->GetCurSel() : -1;
    if (sel < 0)
        return;
    for (const Picker& p : kPickers) {
        if (p.id != nID)
            continue;
        m_SkinSettings.*p.image = sel;
        if (p.knob) {
            applyKnobPreviews();
            redrawPreviews();
        } else {
            applyButtonPreviews();
        }
        return;
    }
}

void CCustomizeZuvovuDialog::OnGrooveTypeChoice(UINT nID)
{
    CSkinSettings& s = m_SkinSettings;
    switch (nID) {
    case IDC_SKIN_FILLED_GROOVE: s.m_bFilledGroove = true; s.m_bSlottedGroove = false; break;
    case IDC_SKIN_TRANSPARENT_GROOVE: s.m_bFilledGroove = false; s.m_bSlottedGroove = false; break;
    case IDC_SKIN_SLOTTED_GROOVE: s.m_bSlottedGroove = true; s.m_bFilledGroove = false; break;
    default: return;
    }
    m_Slider.m_nBackStyle = s.getGrooveStyleCode();
    m_Slider.Invalidate();
}

void CCustomizeZuvovuDialog::OnPaintGrooveOutline()
{
    m_SkinSettings.m_bPaintGrooveOutline = IsDlgButtonChecked(IDC_SKIN_GROOVE_OUTLINE) == BST_CHECKED;
    m_Slider.m_bPaintGrooveOutline = m_SkinSettings.m_bPaintGrooveOutline;
    m_Slider.m_nBackStyle = m_SkinSettings.getGrooveStyleCode();
    m_Slider.Invalidate();
}

void CCustomizeZuvovuDialog::OnPaintHandleOutline()
{
    m_SkinSettings.m_bPaintHandleOutline = IsDlgButtonChecked(IDC_SKIN_HANDLE_OUTLINE) == BST_CHECKED;
    m_Slider.m_bPaintHandleOutline = m_SkinSettings.m_bPaintHandleOutline;
    m_Slider.Invalidate();
}

void CCustomizeZuvovuDialog::OnResetToDefault()
{
    if (!m_pDefaultSkinSettings)
        return;
    const CString folder = m_SkinSettings.m_sSkinFolder;
    m_SkinSettings = *m_pDefaultSkinSettings;
    m_SkinSettings.m_sSkinFolder = folder;
    m_SkinSettings.m_bCustomBackground = false;
    m_SkinSettings.clampImageIndexes();
    applySkinToPreview();
    OnBackgroundChoice();
    m_AlphaFacePicker.SetCurSel(m_SkinSettings.m_nAlphaWheelFace);
    m_AlphaDotPicker.SetCurSel(m_SkinSettings.m_nAlphaWheelDot);
    m_LCDFacePicker.SetCurSel(m_SkinSettings.m_nLCDKnobFace);
    m_LCDDotPicker.SetCurSel(m_SkinSettings.m_nLCDKnobDot);
    m_RadioInPicker.SetCurSel(m_SkinSettings.m_nRadioInImage);
    m_RadioOutPicker.SetCurSel(m_SkinSettings.m_nRadioOutImage);
    m_AssignInPicker.SetCurSel(m_SkinSettings.m_nAssignInImage);
    m_AssignOutPicker.SetCurSel(m_SkinSettings.m_nAssignOutImage);
    applyKnobPreviews();
    applyButtonPreviews();
    redrawPreviews();
}

LRESULT CCustomizeZuvovuDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == CColourPicker::kMsgColourChosen) {
        readColoursFromPickers();
        applyColoursToPreviews();
        redrawPreviews();
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

// ---- painting -------------------------------------------------------------------------

void CCustomizeZuvovuDialog::OnPaint()
{
    CPaintDC dc(this);
    if (!m_pBackgroundImage)
        return;
    CRect client;
    GetClientRect(&client);
    CRect group;
    if (CWnd* pGroup = GetDlgItem(IDC_SKIN_SLIDER_GROUP)) {
        pGroup->GetWindowRect(&group);
        ScreenToClient(&group);
    }
    m_pBackgroundImage->DrawTiled(&dc, CRect(group.right + 5, client.top, client.right, client.bottom));

    // The transparent previews take their pixels from an off-screen copy.
    if (m_OffscreenDC.GetSafeHdc()) {
        m_OffscreenDC.SelectObject(m_pOffscreenOld);
        m_OffscreenDC.DeleteDC();
    }
    m_OffscreenBitmap.DeleteObject();
    if (!m_OffscreenDC.CreateCompatibleDC(&dc) ||
        !m_OffscreenBitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height()))
        return;
    m_pOffscreenOld = m_OffscreenDC.SelectObject(&m_OffscreenBitmap);
    m_pBackgroundImage2->DrawTiled(&m_OffscreenDC, CRect(group.right + 5, client.top, client.right, client.bottom));
    m_Slider.captureParentBackground(&m_OffscreenDC, 0, 0);
    m_ControlLabel.captureParentBackground(&m_OffscreenDC, 0, 0);
    for (CTransparentStatic& label : m_Labels)
        if (label.GetSafeHwnd())
            label.captureParentBackground(&m_OffscreenDC, 0, 0);
    m_AlphaWheelKnob.captureParentBackground(&m_OffscreenDC, 0, 0);
    m_LCDKnob.captureParentBackground(&m_OffscreenDC, 0, 0);
    m_Slider.Invalidate(FALSE);
}

#include "descgui/designer/vst_png_viewer_dlg.h"

#include "app/utilities.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "resources/dialogs/vst_png_viewer_dialog.h"

#include <cstring>
#include <iterator>

namespace {

const CVstPngViewerDlg::TypeEntry kTypes[] = {
    {"not set", "n/a"},
    {"background", "backgnd"},
    {"knob", "knob"},
    {"other knob", "otherknob"},
    {"onoff button", "onoffbtn"},
    {"onoff switch", "onoffbtn"},
    {"assign button", "assignbtn"},
    {"vertical switch", "vertswitch"},
    {"horizontal switch", "horizswitch"},
    {"radio button", "radiobtn"},
    {"hslider back", "hsliderback"},
    {"hslider handle", "hsliderhand"},
    {"vslider back", "vsliderback"},
    {"vslider handle", "vsliderhand"},
    {"analog vu", "analogvu"},
    {"vuoff", "vuoff"},
    {"vuon", "vuon"},
    {"vuoff invert", "vuoffinv"},
    {"vuon invert", "vuoninv"},
    {"alphaknob 270", "alphaknob270"},
    {"alphaknob 360", "alphaknob360"},
    {"user image", "userimage"},
};

// Group frames share the background entry; they are stored as backgrounds
// once the dialog is confirmed.
constexpr const char* kGroupFrameType = "groupframe";
constexpr const char* kBackgroundType = "backgnd";

const int kOffsetBoxes[] = {IDC_PNG_LEFT, IDC_PNG_TOP, IDC_PNG_RIGHT, IDC_PNG_BOTTOM};

}  // namespace

BEGIN_MESSAGE_MAP(CVstPngViewerDlg, CDialog)
    ON_BN_CLICKED(IDC_PNG_TILED, &CVstPngViewerDlg::OnTiledClicked)
END_MESSAGE_MAP()

CVstPngViewerDlg::CVstPngViewerDlg(CWnd* pParent) : CDialog(IDD_VST_PNG_VIEWER, pParent) {}

CVstPngViewerDlg::~CVstPngViewerDlg() = default;

const CVstPngViewerDlg::TypeEntry* CVstPngViewerDlg::typeEntries(std::size_t* count)
{
    if (count)
        *count = std::size(kTypes);
    return kTypes;
}

const CVstPngViewerDlg::TypeEntry* CVstPngViewerDlg::entryForStoredType(const char* type)
{
    if (!type || !*type)
        return nullptr;
    if (std::strcmp(type, kGroupFrameType) == 0)
        type = kBackgroundType;
    // The first entry storing the type: "onoffbtn" opens as "onoff button".
    for (const TypeEntry& entry : kTypes)
        if (std::strcmp(entry.stored, type) == 0)
            return &entry;
    return nullptr;
}

const CVstPngViewerDlg::TypeEntry* CVstPngViewerDlg::entryForDisplayText(const char* text)
{
    if (!text)
        return nullptr;
    for (const TypeEntry& entry : kTypes)
        if (std::strcmp(entry.display, text) == 0)
            return &entry;
    return nullptr;
}

BOOL CVstPngViewerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckDlgButton(IDC_PNG_TILED, m_bTiled ? BST_CHECKED : BST_UNCHECKED);
    enableOffsets(m_bTiled);
    SetDlgItemText(IDC_PNG_LEFT, intToString(m_nLeft));
    SetDlgItemText(IDC_PNG_RIGHT, intToString(m_nRight));
    SetDlgItemText(IDC_PNG_TOP, intToString(m_nTop));
    SetDlgItemText(IDC_PNG_BOTTOM, intToString(m_nBottom));
    SetDlgItemText(IDC_PNG_NAME, m_sPngName);

    if (auto* types = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PNG_TYPE))) {
        types->ResetContent();
        for (const TypeEntry& entry : kTypes)
            types->AddString(entry.display);
        const TypeEntry* shown = entryForStoredType(m_sBitmapType);
        types->SetCurSel(shown ? static_cast<int>(shown - kTypes) : -1);
    }
    return TRUE;
}

void CVstPngViewerDlg::enableOffsets(bool enable)
{
    for (int id : kOffsetBoxes)
        if (CWnd* box = GetDlgItem(id))
            box->EnableWindow(enable ? TRUE : FALSE);
}

void CVstPngViewerDlg::OnTiledClicked()
{
    m_bTiled = IsDlgButtonChecked(IDC_PNG_TILED) != 0;
    enableOffsets(m_bTiled);
}

int CVstPngViewerDlg::readOffset(int id) const
{
    CString text;
    GetDlgItemText(id, text);
    return stringToInt(text);
}

void CVstPngViewerDlg::OnOK()
{
    m_bTiled = IsDlgButtonChecked(IDC_PNG_TILED) != 0;
    m_nLeft = readOffset(IDC_PNG_LEFT);
    m_nRight = readOffset(IDC_PNG_RIGHT);
    m_nTop = readOffset(IDC_PNG_TOP);
    m_nBottom = readOffset(IDC_PNG_BOTTOM);
    if (auto* types = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PNG_TYPE))) {
        const int item = types->GetCurSel();
        if (item >= 0) {
            CString text;
            types->GetLBText(item, text);
            if (const TypeEntry* entry = entryForDisplayText(text))
                m_sBitmapType = entry->stored;
        }
    }
    CDialog::OnOK();
}

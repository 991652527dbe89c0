#include "audio/dialogs/sidechain_input_dlg.h"

#include "app/quovin_doc.h"
#include "controls/control_messages.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/win_app.h"
#include "resources/dialogs/sidechain_input_dialog.h"

namespace {

constexpr int kTop = 0;
constexpr int kBottom = 256;

}  // namespace

BEGIN_MESSAGE_MAP(SidechainInputDlg, CDialog)
    ON_BN_CLICKED(IDC_SIDECHAIN_OPEN, &SidechainInputDlg::onOpen)
    ON_BN_CLICKED(IDC_SIDECHAIN_MONITOR, &SidechainInputDlg::onMonitor)
    ON_BN_CLICKED(IDC_SIDECHAIN_ENABLE, &SidechainInputDlg::onEnable)
    ON_WM_SHOWWINDOW()
    ON_WM_VSCROLL()
    ON_WM_PAINT()
END_MESSAGE_MAP()

SidechainInputDlg::SidechainInputDlg(CWnd* pParent) : CDialog(IDD_SIDECHAIN_INPUT, pParent) {}

SidechainInputDlg::~SidechainInputDlg() = default;

float SidechainInputDlg::gainFromPosition(int nPos)
{
    if (nPos < kTop)
        nPos = kTop;
    if (nPos > kBottom)
        nPos = kBottom;
    // (256 - p) x 72 / 256 is exact in float for every position.
    return static_cast<float>(kBottom - nPos) * 72.0f / 256.0f - 60.0f;
}

int SidechainInputDlg::positionFromGain(float fGain_dB)
{
    // Multiplied before divided, so that the gain of a position maps back
    // to that position exactly.
    const double steps = (static_cast<double>(fGain_dB) + 60.0) * 256.0 / 72.0;
    if (!(steps > 0.0))  // also NaN
        return kBottom;
    if (steps >= 256.0)
        return kTop;
    return kBottom - static_cast<int>(steps);
}

void SidechainInputDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SIDECHAIN_ENABLE, m_btnEnable);
    DDX_Control(pDX, IDC_SIDECHAIN_MONITOR, m_btnMonitor);
    DDX_Control(pDX, IDC_SIDECHAIN_ONCE, m_btnOnce);
    DDX_Control(pDX, IDC_SIDECHAIN_LOOP, m_btnLoop);
}

void SidechainInputDlg::createMeter(CLEDMeter& meter, int nPlaceholder)
{
    CRect rc;
    if (CWnd* placeholder = GetDlgItem(nPlaceholder)) {
        placeholder->GetWindowRect(&rc);
        ScreenToClient(&rc);
    }
    meter.setNumLEDs(20);
    meter.setStandardColors(true);
    meter.setInverted(false);
    meter.setHorizontal(false);
    meter.setOnColor(0x90EE90);
    meter.setOffColor(0x006400);
    meter.setLevel(0.0f);
    meter.Create("STATIC", "", WS_CHILD | WS_VISIBLE, rc, this, IDC_SIDECHAIN_METER_WINDOW);
    meter.requestRedraw(true, false);
}

BOOL SidechainInputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_SIDECHAIN_FILE, m_sSidechainFileName);
    CheckDlgButton(m_nLoopMode == 0 ? IDC_SIDECHAIN_ONCE : IDC_SIDECHAIN_LOOP, BST_CHECKED);
    // Monitor and Enable show their state as toggles.
    m_btnMonitor.m_bToggle = true;
    m_btnEnable.m_bToggle = true;
    m_btnMonitor.m_bToggleOn = m_bMonitor;
    m_btnEnable.m_bToggleOn = m_bEnable;

    if (m_nSliderBackBitmap && m_nSliderThumbBitmap) {
        m_GainSlider.m_nBackStyle = 5;
        m_GainSlider.m_nThumbStyle = 3;
        m_GainSlider.loadSkinBitmaps(m_nSliderBackBitmap, m_nSliderThumbBitmap);
        m_GainSlider.SubclassDlgItem(IDC_SIDECHAIN_GAIN, this);
    }
    createMeter(m_MeterL, IDC_SIDECHAIN_METER_L);
    createMeter(m_MeterR, IDC_SIDECHAIN_METER_R);
    return TRUE;
}

void SidechainInputDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
    if (!bShow || !m_pDoc)
        return;
    if (auto* slider = static_cast<CSliderCtrl*>(GetDlgItem(IDC_SIDECHAIN_GAIN))) {
        slider->SetRange(kTop, kBottom, TRUE);
        slider->SetPos(positionFromGain(m_fGain_dB));
        slider->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    }
    m_MeterL.requestRedraw(true, false);
    m_MeterR.requestRedraw(true, false);

    const CSkinSettings& skin = m_pDoc->m_SkinSettings;
    for (CxSkinButton* button : {&m_btnEnable, &m_btnMonitor, &m_btnOnce, &m_btnLoop}) {
        button->setTextColor(skin.m_crAssignOutText);
        button->setPressedTextColor(skin.m_crAssignInText);
        if (m_nButtonBitmap || m_nButtonDownBitmap)
            button->setSkinBitmaps(m_nButtonBitmap, m_nButtonDownBitmap, 0, 0, 0, m_nButtonMaskBitmap, 1, 0, 0);
    }
    m_btnMonitor.m_bToggle = true;
    m_btnEnable.m_bToggle = true;
    syncFromDocument();
}

void SidechainInputDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    auto* slider = static_cast<CSliderCtrl*>(GetDlgItem(IDC_SIDECHAIN_GAIN));
    // Only the gain fader scrolls here; a notification from a fader that is
    // gone names no window any more.
    if (!slider || (pScrollBar && reinterpret_cast<CWnd*>(pScrollBar)->GetSafeHwnd() != slider->GetSafeHwnd())) {
        Default();
        return;
    }
    int p = 0;
    switch (nSBCode) {
    case SB_LINEUP:
    case SB_LINEDOWN:
    case SB_PAGEUP:
    case SB_PAGEDOWN: p = slider->GetPos(); break;
    case SB_TOP: p = kTop; break;
    case SB_BOTTOM: p = kBottom; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: p = static_cast<int>(nPos); break;
    default:
        Default();
        return;
    }
    m_fGain_dB = gainFromPosition(p);
    if (m_pDoc)
        m_pDoc->m_Engine.m_fSidechainGain_dB.store(m_fGain_dB, std::memory_order_release);
    Default();
}

void SidechainInputDlg::OnPaint()
{
    CPaintDC dc(this);
}

void SidechainInputDlg::onOpen()
{
    if (!m_pDoc)
        return;
    // No stream may run while the file changes (idle: none is open).
    const int mode = m_pDoc->m_nTransportMode.load();
    if (mode != CQuovinDoc::kModeStopped && mode != CQuovinDoc::kModeIdle) {
        AfxMessageBox(kStopFirstMessage, MB_OK);
        return;
    }
    // The default extension without "*.": a name typed without one gets ".wav".
    CFileDialog dialog(TRUE, "wav", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "WAVE Files (*.wav)|*.wav||",
                       AfxGetMainWnd());
    dialog.m_ofn.lpstrInitialDir = m_sInitialFolder.GetString();
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    if (!hasFileSuffix(path, ".wav")) {
        AfxMessageBox(kNotWaveMessage);
        return;
    }
    m_sSidechainPath = path;
    m_sSidechainFileName = dialog.GetFileName();
    SetDlgItemText(IDC_SIDECHAIN_FILE, m_sSidechainFileName);
    m_pDoc->openSidechainFile(path);
}

void SidechainInputDlg::onMonitor()
{
    if (!m_pDoc)
        return;
    m_bMonitor = m_btnMonitor.m_bToggleOn;
    m_pDoc->m_Engine.m_bSidechainListen.store(m_bMonitor, std::memory_order_release);
}

void SidechainInputDlg::onEnable()
{
    if (!m_pDoc)
        return;
    m_pDoc->m_bSidechainEnabled.store(m_btnEnable.m_bToggleOn, std::memory_order_release);
    m_bEnable = m_btnEnable.m_bToggleOn;
    if (!m_bEnable)
        m_pDoc->resetMeterLevels();
}

LRESULT SidechainInputDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The radio buttons name themselves by window handle: a notice from a
    // button that is gone matches neither.
    if (message == WM_SKIN_RADIO_CLICKED && m_pDoc && wParam) {
        const HWND from = reinterpret_cast<HWND>(wParam);
        if (from == m_btnOnce.GetSafeHwnd())
            m_nLoopMode = m_pDoc->m_Engine.m_nSidechainLoop = 0;
        else if (from == m_btnLoop.GetSafeHwnd())
            m_nLoopMode = m_pDoc->m_Engine.m_nSidechainLoop = 1;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void SidechainInputDlg::syncFromDocument()
{
    if (!GetSafeHwnd())
        return;
    SetDlgItemText(IDC_SIDECHAIN_FILE, m_sSidechainFileName);
    CheckDlgButton(IDC_SIDECHAIN_LOOP, m_nLoopMode == 0 ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_SIDECHAIN_ONCE, m_nLoopMode == 0 ? BST_CHECKED : BST_UNCHECKED);
    if (m_pDoc) {
        m_btnEnable.m_bToggleOn = m_pDoc->m_bSidechainEnabled.load();
        m_btnEnable.Invalidate(TRUE);
    }
}

void SidechainInputDlg::updateMeters()
{
    if (!m_pDoc || !GetSafeHwnd())
        return;
    m_MeterL.setLevel(m_pDoc->m_fSidechainLevelL.load(std::memory_order_relaxed));
    m_MeterR.setLevel(m_pDoc->m_fSidechainLevelR.load(std::memory_order_relaxed));
    m_MeterL.Invalidate(FALSE);
    m_MeterR.Invalidate(FALSE);
    m_btnEnable.m_bToggleOn = m_pDoc->m_bSidechainEnabled.load();
    m_btnEnable.Invalidate(TRUE);
}

bool SidechainInputDlg::metersShowDocument() const
{
    if (!m_pDoc || !GetSafeHwnd())
        return true;
    return m_MeterL.showsLevel(m_pDoc->m_fSidechainLevelL.load(std::memory_order_relaxed)) &&
           m_MeterR.showsLevel(m_pDoc->m_fSidechainLevelR.load(std::memory_order_relaxed)) &&
           m_btnEnable.m_bToggleOn == m_pDoc->m_bSidechainEnabled.load();
}

void SidechainInputDlg::resetMeters()
{
    if (!GetSafeHwnd())
        return;
    m_MeterL.setLevel(0.0f);
    m_MeterR.setLevel(0.0f);
    redrawMeters();
}

void SidechainInputDlg::redrawMeters()
{
    if (!GetSafeHwnd())
        return;
    m_MeterL.requestRedraw(true, false);
    m_MeterR.requestRedraw(true, false);
    m_MeterL.UpdateWindow();
    m_MeterR.UpdateWindow();
}

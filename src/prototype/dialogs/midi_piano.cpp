#include "prototype/dialogs/midi_piano.h"

#include "platform/debug_output.h"
#include "platform/midi/short_msg.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/slider_ctrl.h"
#include "platform/ui/data_exchange.h"
#include "resources/dialogs/midi_piano_dialog.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CZuvovuMIDIPiano, CDialog)

BEGIN_MESSAGE_MAP(CZuvovuMIDIPiano, CDialog)
    ON_BN_CLICKED(IDC_PIANO_HOLD, &CZuvovuMIDIPiano::OnHold)
    ON_BN_CLICKED(IDC_PIANO_PANIC, &CZuvovuMIDIPiano::OnPanic)
    ON_CBN_SELCHANGE(IDC_PIANO_CHANNEL, &CZuvovuMIDIPiano::OnSelchangeChannel)
    ON_CBN_SELCHANGE(IDC_PIANO_LOWEST_NOTE, &CZuvovuMIDIPiano::OnSelchangeLowestNote)
    ON_EN_KILLFOCUS(IDC_PIANO_VELOCITY, &CZuvovuMIDIPiano::OnKillfocusVelocity)
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

namespace {

constexpr int kLowestNote = 36;
constexpr int kHighestNote = 100;
// The keyboard's lowest notes by MIDI octave.
constexpr struct {
    const char* name;
    int note;
} kLowestNotes[] = {{"C-5", 0}, {"C-4", 12}, {"C-3", 24}, {"C-2", 36}, {"C-1", 48}, {"C0", 60}};
constexpr int kDefaultLowestNoteItem = 3;  // "C-2"

CString number(int n)
{
    CString text;
    text.Format("%d", n);
    return text;
}

}  // namespace

CZuvovuMIDIPiano::CZuvovuMIDIPiano() : CDialog(IDD_MIDI_PIANO, nullptr) {}

CZuvovuMIDIPiano::~CZuvovuMIDIPiano() = default;

void CZuvovuMIDIPiano::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PIANO_KEYBOARD, m_Piano);
}

BOOL CZuvovuMIDIPiano::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckDlgButton(IDC_PIANO_HOLD, m_bHold ? BST_CHECKED : BST_UNCHECKED);

    m_pPitchSlider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_PIANO_PITCH));
    m_pModSlider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_PIANO_MOD));
    if (m_pPitchSlider) {
        m_pPitchSlider->SetRange(0, 16383);
        m_pPitchSlider->SetPos(8192);
    }
    m_nPitchBend = 8192;
    SetDlgItemText(IDC_PIANO_PITCH_BEND, "0");
    if (m_pModSlider) {
        m_pModSlider->SetRange(0, 127);
        m_pModSlider->SetPos(0);
    }
    SetDlgItemText(IDC_PIANO_MOD_VALUE, "0");

    m_Piano.Initialize(kLowestNote, kHighestNote, kNoteOnColour);
    m_Piano.AttachListener(this);

    if (auto* pLowest = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PIANO_LOWEST_NOTE))) {
        pLowest->ResetContent();
        for (const auto& item : kLowestNotes)
            pLowest->SetItemData(pLowest->AddString(item.name), static_cast<DWORD_PTR>(item.note));
        pLowest->SetCurSel(kDefaultLowestNoteItem);
    }
    if (auto* pChannel = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PIANO_CHANNEL))) {
        pChannel->ResetContent();
        for (int n = 1; n <= 16; ++n)
            pChannel->AddString(number(n));
        pChannel->SetCurSel(0);
    }
    m_nVelocity = 127;
    SetDlgItemText(IDC_PIANO_VELOCITY, number(m_nVelocity));
    OnSelchangeChannel();
    return TRUE;
}

void CZuvovuMIDIPiano::send(BYTE status, BYTE data1, BYTE data2)
{
    const DWORD message = CShortMsg::pack(status, data1, data2);
    if (m_pReceiver)
        m_pReceiver->onMIDIShortMessage(message, 0);
    showLastMessage(message);
}

void CZuvovuMIDIPiano::showLastMessage(DWORD dwMessage)
{
    const CShortMsg msg(dwMessage);
    SetDlgItemText(IDC_PIANO_LAST_COMMAND, number(msg.GetCommand()));
    SetDlgItemText(IDC_PIANO_LAST_CHANNEL, number(msg.GetChannel()));
    SetDlgItemText(IDC_PIANO_LAST_DATA1, number(msg.GetData1()));
    SetDlgItemText(IDC_PIANO_LAST_DATA2, number(msg.GetData2()));
}

void CZuvovuMIDIPiano::onPianoNoteOn(CPianoCtrl*, int nNote)
{
    send(static_cast<BYTE>(0x90 + m_nChannel), static_cast<BYTE>(nNote), static_cast<BYTE>(m_nVelocity));
}

void CZuvovuMIDIPiano::onPianoNoteOff(CPianoCtrl*, int nNote)
{
    send(static_cast<BYTE>(0x80 + m_nChannel), static_cast<BYTE>(nNote), static_cast<BYTE>(m_nVelocity));
}

void CZuvovuMIDIPiano::OnHold()
{
    m_bHold = IsDlgButtonChecked(IDC_PIANO_HOLD) == BST_CHECKED;
    m_Piano.SetHold(m_bHold);
    // Letting go of HOLD ends the held notes.
    if (!m_bHold)
        OnPanic();
}

void CZuvovuMIDIPiano::OnSelchangeChannel()
{
    OnPanic();
    auto* pChannel = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PIANO_CHANNEL));
    if (!pChannel || pChannel->GetCurSel() < 0)
        return;
    CString text;
    pChannel->GetLBText(pChannel->GetCurSel(), text);
    m_nChannel = std::atoi(text.GetString()) - 1;
}

void CZuvovuMIDIPiano::OnSelchangeLowestNote()
{
    OnPanic();
    auto* pLowest = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PIANO_LOWEST_NOTE));
    if (!pLowest || pLowest->GetCurSel() < 0)
        return;
    const int lowest = static_cast<int>(pLowest->GetItemData(pLowest->GetCurSel()));
    m_Piano.SetNoteRange(lowest, lowest + 64);
}

void CZuvovuMIDIPiano::OnKillfocusVelocity()
{
    CString text;
    GetDlgItemText(IDC_PIANO_VELOCITY, text);
    const int velocity = std::atoi(text.GetString());
    if (velocity < 0 || velocity > 127) {
        MessageBox("Must be between 0 and 127");
        return;
    }
    m_nVelocity = velocity;
}

void CZuvovuMIDIPiano::OnPanic()
{
    m_Piano.ReleaseAllKeys();
    if (m_pReceiver)
        send(static_cast<BYTE>(0xB0 + m_nChannel), 123, 0);
}

void CZuvovuMIDIPiano::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CString line;
    line.Format("HScroll::nSBCode = %u HScroll::nPos = %u\n", nSBCode, nPos);
    OutputDebugString(line);
    const CWnd* pFrom = reinterpret_cast<const CWnd*>(pScrollBar);
    if (m_pModSlider && pFrom == m_pModSlider) {
        const int value = m_pModSlider->GetPos();
        send(static_cast<BYTE>(0xB0 + m_nChannel), 1, static_cast<BYTE>(value));
        SetDlgItemText(IDC_PIANO_MOD_VALUE, number(value));
    } else if (m_pPitchSlider && pFrom == m_pPitchSlider) {
        if (nSBCode == TB_THUMBTRACK) {
            m_nPitchBend = static_cast<int>(nPos);
        } else if (nSBCode == TB_PAGEUP || nSBCode == TB_PAGEDOWN || nSBCode == TB_THUMBPOSITION) {
            // The pitch wheel springs back to the centre when let go.
            m_pPitchSlider->SetPos(8192);
            m_nPitchBend = 8192;
        }
        send(static_cast<BYTE>(0xE0 + m_nChannel), static_cast<BYTE>(m_nPitchBend & 0x7F),
             static_cast<BYTE>((m_nPitchBend >> 7) & 0x7F));
        SetDlgItemText(IDC_PIANO_PITCH_BEND, number(m_nPitchBend - 8192));
    }
    CDialog::OnHScroll(nSBCode, nPos, pScrollBar);
}

BOOL CZuvovuMIDIPiano::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg && pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

void CZuvovuMIDIPiano::OnCancel() { ShowWindow(SW_HIDE); }

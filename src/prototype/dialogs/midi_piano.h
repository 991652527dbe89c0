// CZuvovuMIDIPiano: "MIDI Piano" (dialog 102), a modeless window that plays a
// plug-in without a MIDI device: the on-screen keyboard (mouse or computer
// keys), the MIDI channel, the keyboard's lowest note, the note velocity,
// HOLD, PANIC! and the pitch-bend and modulation sliders. Every action
// becomes a short MIDI message handed to the receiver (the prototype view's,
// which takes it the road of device input); the last one is shown.
//
// Closing hides the window; the owner shows it again, with its settings.
#pragma once

#include "platform/kits/piano_ctrl.h"
#include "platform/midi/midi_receiver.h"
#include "platform/ui/dialog.h"
#include "prototype/dialogs/midi_keyboard.h"

class CSliderCtrl;

class CZuvovuMIDIPiano : public CDialog, public CPianoCtrlListener {
    DECLARE_DYNAMIC(CZuvovuMIDIPiano)
public:
    enum { IDD = 102 };
    static constexpr COLORREF kNoteOnColour = 0xFA9600;  // RGB(0, 150, 250)

    CZuvovuMIDIPiano();
    ~CZuvovuMIDIPiano() override;

    CMIDIKeyboard m_Piano;
    CMIDIReceiver* m_pReceiver = nullptr;
    int m_nChannel = 0;
    int m_nVelocity = 127;
    bool m_bHold = false;
    int m_nPitchBend = 8192;
    CSliderCtrl* m_pPitchSlider = nullptr;
    CSliderCtrl* m_pModSlider = nullptr;

    BOOL OnInitDialog() override;
    // The keyboard's notes: note-on and note-off (with the same velocity)
    // on the channel.
    void onPianoNoteOn(CPianoCtrl* pPiano, int nNote) override;
    void onPianoNoteOff(CPianoCtrl* pPiano, int nNote) override;
    // Command, channel and data bytes of the last message into the display.
    void showLastMessage(DWORD dwMessage);

    void OnHold();
    void OnSelchangeChannel();
    void OnSelchangeLowestNote();
    void OnKillfocusVelocity();
    // The keys shown silent; all notes off (control change 123) on the channel.
    void OnPanic();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    // Escape and Enter do nothing here.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override {}
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void send(BYTE status, BYTE data1, BYTE data2);
};

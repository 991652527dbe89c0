// SidechainInputDlg: the modeless "Sidechain Input" dialog (template 595)
// with which the user feeds a side-chain signal to the plug-in under test:
// the side-chain WAV file, played once or looped, switched on, monitored,
// its gain (a fader from +12 dB at the top to -60 dB at the bottom) and its
// left and right levels. The dialog keeps no audio state of its own: every
// setting goes straight into the document's engine, whose processing loop
// reads it; the meters show the levels the engine publishes, read on the
// owner's timer (updateMeters).
//
// The owner (the prototype view) fills the public members before it shows
// the dialog and sets the bitmap ids of the fader and the buttons.
#pragma once

#include "controls/bitmap_slider.h"
#include "controls/led_meter.h"
#include "controls/skin_button.h"
#include "platform/cstring.h"
#include "platform/ui/dialog.h"

class CQuovinDoc;
class CScrollBar;

class SidechainInputDlg : public CDialog {
public:
    enum { IDD = 595 };

    explicit SidechainInputDlg(CWnd* pParent = nullptr);
    ~SidechainInputDlg() override;

    // The gain of fader position p (0 at the top ... 256 at the bottom):
    // (256 - p) / 256 x 72 - 60 dB. Positions outside 0..256 are taken at
    // the nearer end.
    static float gainFromPosition(int nPos);
    // The fader position of a gain: 256 - the integer part of
    // ((gain + 60) / 72 x 256), kept within 0..256.
    static int positionFromGain(float fGain_dB);

    // Called by the owner.
    void syncFromDocument();
    void updateMeters();
    // True when updateMeters would change nothing on the screen.
    bool metersShowDocument() const;
    void resetMeters();
    void redrawMeters();

    CString m_sSidechainPath;
    CString m_sSidechainFileName;
    CString m_sInitialFolder;
    CQuovinDoc* m_pDoc = nullptr;
    int m_nLoopMode = 0;
    bool m_bMonitor = false;
    bool m_bEnable = false;
    cqzSliderCtrl m_GainSlider;
    UINT m_nSliderBackBitmap = 0;
    UINT m_nSliderThumbBitmap = 0;
    float m_fGain_dB = 0.0f;
    CLEDMeter m_MeterL;
    CLEDMeter m_MeterR;
    CxSkinButton m_btnEnable;
    CxSkinButton m_btnMonitor;
    CxSkinButton m_btnOnce;
    CxSkinButton m_btnLoop;
    UINT m_nButtonBitmap = 0;
    UINT m_nButtonDownBitmap = 0;
    // A mask for the two button bitmaps (white: transparent), so that their
    // rounded corners show the dialog behind them; 0: none.
    UINT m_nButtonMaskBitmap = 0;

    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void onOpen();
    void onMonitor();
    void onEnable();
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnPaint();

    static constexpr const char* kStopFirstMessage =
        "You must stop audio streaming before loading the sidechain audio file.";
    static constexpr const char* kNotWaveMessage = "Not a .WAV file.";
    static constexpr const char* kOpenFailedMessage =
        "Failed to open Sidechain WAV file - Possible invalid file: Velkari does not support compressed WAV Files.";

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void createMeter(CLEDMeter& meter, int nPlaceholder);
};

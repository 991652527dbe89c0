// CFlashingButton: a push button whose caption blinks (blank, shown, blank,
// ...) while the program waits for the user to do something.
#pragma once

#include "platform/ui/controls/button.h"

class CFlashingButton : public CButton {
public:
    CFlashingButton() = default;
    ~CFlashingButton() override;

    // Saves the caption and starts the blinking; nothing when already flashing.
    void startFlashing();
    // Stops the blinking and restores the saved caption; nothing when no
    // timer runs.
    void stopFlashing();
    bool isFlashing() const { return m_bFlashing; }

    int m_nPeriod = 500;  // milliseconds per phase
    bool m_bFlashing = false;
    bool m_bBlankNext = true;
    CString m_sCaption;  // the caption to restore

    // The flash timer's id (window timer 0).
    static constexpr UINT_PTR kFlashTimer = 0;

protected:
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnEnable(WPARAM wParam, LPARAM lParam);

    UINT_PTR m_nTimer = 0;  // what starting the timer returned; 0: none runs

    DECLARE_MESSAGE_MAP()
};

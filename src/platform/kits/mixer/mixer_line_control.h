// CMixerLineControl: one control of one mixer line. It opens the first mixer,
// finds the destination line of a component type, optionally a source line
// of a component type mixed into it, and that line's control of a control
// type; then it sets the control's value on every channel, or mutes and
// unmutes it, and tells whether it was found. On a system without a mixer
// nothing is found and result() is MMSYSERR_NODRIVER ("not available").
#pragma once

#include "platform/cstring.h"
#include "platform/kits/mixer/mixer.h"

class CMixerLineControl {
public:
    // srcType 0: the destination line's own control. hCallbackWnd is told of
    // changes to the mixer (CALLBACK_WINDOW); NULL for none.
    CMixerLineControl(DWORD dwDstType, DWORD dwSrcType, DWORD dwControlType, HWND hCallbackWnd = nullptr);
    ~CMixerLineControl();
    CMixerLineControl(const CMixerLineControl&) = delete;
    CMixerLineControl& operator=(const CMixerLineControl&) = delete;

    bool isFound() const { return m_bFound; }
    // Why nothing was found (MMSYSERR_NOERROR once found).
    MMRESULT result() const { return m_result; }
    const CString& lineName() const { return m_sLineName; }
    const CString& controlName() const { return m_sControlName; }

    // The value on every channel (volume: 0 to 0xFFFF).
    bool setValue(DWORD dwValue);
    bool mute() { return setMuted(true); }
    bool unmute() { return setMuted(false); }

private:
    bool setMuted(bool bMuted);
    bool find(DWORD dwDstType, DWORD dwSrcType, DWORD dwControlType, HWND hCallbackWnd);
    HMIXEROBJ object() const { return reinterpret_cast<HMIXEROBJ>(m_hMixer); }

    HMIXER m_hMixer = nullptr;
    bool m_bFound = false;
    MMRESULT m_result = MMSYSERR_NODRIVER;
    DWORD m_dwControlID = 0;
    DWORD m_dwChannels = 0;
    CString m_sLineName;
    CString m_sControlName;
};

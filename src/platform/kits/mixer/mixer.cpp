#include "platform/kits/mixer/mixer.h"

UINT mixerGetNumDevs() { return 0; }

MMRESULT mixerOpen(LPHMIXER phmx, UINT, DWORD_PTR, DWORD_PTR, DWORD)
{
    if (phmx)
        *phmx = nullptr;
    return MMSYSERR_NODRIVER;
}

MMRESULT mixerClose(HMIXER) { return MMSYSERR_NODRIVER; }

MMRESULT mixerGetDevCaps(UINT_PTR, MIXERCAPS* pmxcaps, UINT)
{
    if (pmxcaps)
        *pmxcaps = MIXERCAPS{};
    return MMSYSERR_NODRIVER;
}

MMRESULT mixerGetLineInfo(HMIXEROBJ, MIXERLINE*, DWORD) { return MMSYSERR_NODRIVER; }
MMRESULT mixerGetLineControls(HMIXEROBJ, MIXERLINECONTROLS*, DWORD) { return MMSYSERR_NODRIVER; }
MMRESULT mixerGetControlDetails(HMIXEROBJ, MIXERCONTROLDETAILS*, DWORD) { return MMSYSERR_NODRIVER; }
MMRESULT mixerSetControlDetails(HMIXEROBJ, MIXERCONTROLDETAILS*, DWORD) { return MMSYSERR_NODRIVER; }

CString mixerResultText(MMRESULT result)
{
    switch (result) {
    case MMSYSERR_NOERROR: return "no error";
    case MMSYSERR_BADDEVICEID: return "no such mixer";
    case MMSYSERR_INVALHANDLE: return "the mixer is not open";
    case MMSYSERR_NODRIVER: return "not available";
    case MMSYSERR_INVALPARAM: return "invalid parameter";
    case MIXERR_INVALLINE: return "no such mixer line";
    case MIXERR_INVALCONTROL: return "no such mixer control";
    default: return "mixer error";
    }
}

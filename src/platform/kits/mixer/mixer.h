// The sound system's mixer in the shape of the Windows multimedia mixer
// calls: open a mixer, read its lines (destinations such as the speakers or
// the recording input, and the sources mixed into them) and their controls
// (volume, mute, the recording-source selector), and read or set the
// controls' values.
//
// Linux has no such mixer that a program can rely on: PipeWire, PulseAudio
// and JACK route and level recording sources in the sound server, and a
// hardware card's ALSA mixer is not the one the recording goes through. So
// this system has no mixer: mixerGetNumDevs answers 0 and every other call
// answers MMSYSERR_NODRIVER, "not available" (mixerResultText gives the
// words). Recording itself does not need a mixer.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

using MMRESULT = UINT;

struct HMIXER__;
using HMIXER = HMIXER__*;
using LPHMIXER = HMIXER*;
struct HMIXEROBJ__;
using HMIXEROBJ = HMIXEROBJ__*;

// Results
#define MMSYSERR_NOERROR 0u
#define MMSYSERR_ERROR 1u
#define MMSYSERR_BADDEVICEID 2u
#define MMSYSERR_INVALHANDLE 5u
#define MMSYSERR_NODRIVER 6u
#define MMSYSERR_INVALPARAM 11u
#define MIXERR_INVALLINE 1024u
#define MIXERR_INVALCONTROL 1025u

// mixerOpen
#define CALLBACK_WINDOW 0x00010000u
#define MIXER_OBJECTF_MIXER 0x00000000u
#define MIXER_OBJECTF_HMIXER 0x80000000u

// mixerGetLineInfo
#define MIXER_GETLINEINFOF_DESTINATION 0x00000000u
#define MIXER_GETLINEINFOF_SOURCE 0x00000001u
#define MIXER_GETLINEINFOF_LINEID 0x00000002u
#define MIXER_GETLINEINFOF_COMPONENTTYPE 0x00000003u

// mixerGetLineControls
#define MIXER_GETLINECONTROLSF_ALL 0x00000000u
#define MIXER_GETLINECONTROLSF_ONEBYID 0x00000001u
#define MIXER_GETLINECONTROLSF_ONEBYTYPE 0x00000002u

// mixerGetControlDetails / mixerSetControlDetails
#define MIXER_GETCONTROLDETAILSF_VALUE 0x00000000u
#define MIXER_GETCONTROLDETAILSF_LISTTEXT 0x00000001u
#define MIXER_SETCONTROLDETAILSF_VALUE 0x00000000u

// Line component types
#define MIXERLINE_COMPONENTTYPE_DST_FIRST 0x00000000u
#define MIXERLINE_COMPONENTTYPE_DST_SPEAKERS (MIXERLINE_COMPONENTTYPE_DST_FIRST + 4)
#define MIXERLINE_COMPONENTTYPE_DST_WAVEIN (MIXERLINE_COMPONENTTYPE_DST_FIRST + 7)
#define MIXERLINE_COMPONENTTYPE_SRC_FIRST 0x00001000u
#define MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE (MIXERLINE_COMPONENTTYPE_SRC_FIRST + 3)
#define MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT (MIXERLINE_COMPONENTTYPE_SRC_FIRST + 8)

// Control types
#define MIXERCONTROL_CONTROLTYPE_MUTE 0x20010002u
#define MIXERCONTROL_CONTROLTYPE_VOLUME 0x50030001u
#define MIXERCONTROL_CONTROLTYPE_MUX 0x70010001u
#define MIXERCONTROL_CONTROLTYPE_MIXER 0x71010001u

#define MIXER_SHORT_NAME_CHARS 16
#define MIXER_LONG_NAME_CHARS 64
#define MAXPNAMELEN 32

struct MIXERCAPS {
    WORD wMid = 0;
    WORD wPid = 0;
    DWORD vDriverVersion = 0;
    char szPname[MAXPNAMELEN] = {};
    DWORD fdwSupport = 0;
    DWORD cDestinations = 0;
};

struct MIXERLINE {
    DWORD cbStruct = sizeof(MIXERLINE);
    DWORD dwDestination = 0;
    DWORD dwSource = 0;
    DWORD dwLineID = 0;
    DWORD fdwLine = 0;
    DWORD dwComponentType = 0;
    DWORD cChannels = 0;
    DWORD cConnections = 0;
    DWORD cControls = 0;
    char szShortName[MIXER_SHORT_NAME_CHARS] = {};
    char szName[MIXER_LONG_NAME_CHARS] = {};
};

struct MIXERCONTROL {
    DWORD cbStruct = sizeof(MIXERCONTROL);
    DWORD dwControlID = 0;
    DWORD dwControlType = 0;
    DWORD fdwControl = 0;
    DWORD cMultipleItems = 0;
    char szShortName[MIXER_SHORT_NAME_CHARS] = {};
    char szName[MIXER_LONG_NAME_CHARS] = {};
    LONG lMinimum = 0;  // bounds of the control's values
    LONG lMaximum = 0;
};

struct MIXERLINECONTROLS {
    DWORD cbStruct = sizeof(MIXERLINECONTROLS);
    DWORD dwLineID = 0;
    DWORD dwControlID = 0;    // with MIXER_GETLINECONTROLSF_ONEBYID
    DWORD dwControlType = 0;  // with MIXER_GETLINECONTROLSF_ONEBYTYPE
    DWORD cControls = 0;
    DWORD cbmxctrl = sizeof(MIXERCONTROL);
    MIXERCONTROL* pamxctrl = nullptr;
};

struct MIXERCONTROLDETAILS {
    DWORD cbStruct = sizeof(MIXERCONTROLDETAILS);
    DWORD dwControlID = 0;
    DWORD cChannels = 0;
    DWORD cMultipleItems = 0;
    DWORD cbDetails = 0;
    void* paDetails = nullptr;
};

struct MIXERCONTROLDETAILS_LISTTEXT {
    DWORD dwParam1 = 0;  // a source line's id, for the recording-source selector
    DWORD dwParam2 = 0;
    char szName[MIXER_LONG_NAME_CHARS] = {};
};

struct MIXERCONTROLDETAILS_BOOLEAN {
    LONG fValue = 0;
};

struct MIXERCONTROLDETAILS_UNSIGNED {
    DWORD dwValue = 0;
};

// The number of mixers of the system: 0 on this system.
UINT mixerGetNumDevs();
MMRESULT mixerOpen(LPHMIXER phmx, UINT uMxId, DWORD_PTR dwCallback, DWORD_PTR dwInstance, DWORD fdwOpen);
MMRESULT mixerClose(HMIXER hmx);
MMRESULT mixerGetDevCaps(UINT_PTR uMxId, MIXERCAPS* pmxcaps, UINT cbmxcaps);
MMRESULT mixerGetLineInfo(HMIXEROBJ hmxobj, MIXERLINE* pmxl, DWORD fdwInfo);
MMRESULT mixerGetLineControls(HMIXEROBJ hmxobj, MIXERLINECONTROLS* pmxlc, DWORD fdwControls);
MMRESULT mixerGetControlDetails(HMIXEROBJ hmxobj, MIXERCONTROLDETAILS* pmxcd, DWORD fdwDetails);
MMRESULT mixerSetControlDetails(HMIXEROBJ hmxobj, MIXERCONTROLDETAILS* pmxcd, DWORD fdwDetails);

// What a result means, for a message: MMSYSERR_NODRIVER gives "not available".
CString mixerResultText(MMRESULT result);

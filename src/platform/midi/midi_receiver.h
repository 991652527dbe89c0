// CMIDIReceiver: what a MIDI input device hands its messages to. The device
// calls these operations on the driver's own thread, in arrival order; an
// implementation must not block and must not touch window state (post to a
// window instead).
#pragma once

#include "platform/types.h"

class CMIDIReceiver {
public:
    virtual ~CMIDIReceiver() = default;

    // A complete short message, packed as status | data1 << 8 | data2 << 16
    // (unused data bytes are 0); the time stamp counts milliseconds from the
    // start of receiving.
    virtual void onMIDIShortMessage(DWORD dwMessage, DWORD dwTimeStamp) = 0;
    // A complete system-exclusive message, F0 … F7 included. The bytes are
    // valid for the call only.
    virtual void onMIDILongMessage(const BYTE* pData, DWORD dwLength, DWORD dwTimeStamp) = 0;
    // Bytes that form no valid short message (a stray data byte, a wrong
    // length, an undefined status), packed like a short message from the
    // first three bytes.
    virtual void onMIDIError(DWORD dwMessage, DWORD dwTimeStamp) = 0;
    // A system-exclusive message that does not end with F7.
    virtual void onMIDILongError(const BYTE* pData, DWORD dwLength, DWORD dwTimeStamp) = 0;
};

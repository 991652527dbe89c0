// CShortMsg: one short MIDI message (channel voice or system common /
// real-time), in the packed form MIDI input hands over: status byte in bits
// 0-7, first data byte in bits 8-15, second data byte in bits 16-23.
#pragma once

#include "platform/types.h"

#include <cstddef>

class CShortMsg {
public:
    CShortMsg() = default;
    explicit CShortMsg(DWORD dwPacked, DWORD dwTimeStamp = 0);
    CShortMsg(BYTE status, BYTE data1, BYTE data2, DWORD dwTimeStamp = 0);

    DWORD GetMsg() const { return pack(m_status, m_data1, m_data2); }
    DWORD GetTimeStamp() const { return m_dwTimeStamp; }
    BYTE GetStatus() const { return m_status; }
    // The status without its channel (0x80 … 0xE0; 0xF0 for every system status).
    BYTE GetCommand() const { return static_cast<BYTE>(m_status & 0xF0); }
    // The 0-based channel (0 … 15) of a channel message.
    BYTE GetChannel() const { return static_cast<BYTE>(m_status & 0x0F); }
    BYTE GetData1() const { return m_data1; }
    BYTE GetData2() const { return m_data2; }

    static DWORD pack(BYTE status, BYTE data1, BYTE data2)
    {
        return DWORD(status) | (DWORD(data1) << 8) | (DWORD(data2) << 16);
    }
    // Bytes a complete message with this status has (status included); 0 for
    // a byte that is no status or a status that starts no short message
    // (system exclusive, its end, the undefined F4, F5, F9 and FD are 0 too).
    static int messageLength(BYTE status);
    // True when the bytes are exactly one complete short message.
    static bool isShortMessage(const BYTE* pData, size_t nLength);
    // The first three bytes packed (missing ones 0).
    static DWORD packBytes(const BYTE* pData, size_t nLength);

private:
    BYTE m_status = 0;
    BYTE m_data1 = 0;
    BYTE m_data2 = 0;
    DWORD m_dwTimeStamp = 0;
};

#include "platform/midi/short_msg.h"

CShortMsg::CShortMsg(DWORD dwPacked, DWORD dwTimeStamp)
    : m_status(static_cast<BYTE>(dwPacked & 0xFF)),
      m_data1(static_cast<BYTE>((dwPacked >> 8) & 0xFF)),
      m_data2(static_cast<BYTE>((dwPacked >> 16) & 0xFF)),
      m_dwTimeStamp(dwTimeStamp)
{
}

CShortMsg::CShortMsg(BYTE status, BYTE data1, BYTE data2, DWORD dwTimeStamp)
    : m_status(status), m_data1(data1), m_data2(data2), m_dwTimeStamp(dwTimeStamp)
{
}

int CShortMsg::messageLength(BYTE status)
{
    if (status < 0x80)
        return 0;
    if (status < 0xF0) {
        const BYTE command = status & 0xF0;
        return command == 0xC0 || command == 0xD0 ? 2 : 3;
    }
    switch (status) {
    case 0xF1:  // time code quarter frame
    case 0xF3:  // song select
        return 2;
    case 0xF2:  // song position
        return 3;
    case 0xF6:  // tune request
    case 0xF8:  // timing clock
    case 0xFA:  // start
    case 0xFB:  // continue
    case 0xFC:  // stop
    case 0xFE:  // active sensing
    case 0xFF:  // reset
        return 1;
    default:
        return 0;
    }
}

bool CShortMsg::isShortMessage(const BYTE* pData, size_t nLength)
{
    if (!pData || nLength == 0)
        return false;
    const int expected = messageLength(pData[0]);
    if (expected == 0 || static_cast<size_t>(expected) != nLength)
        return false;
    for (size_t i = 1; i < nLength; ++i)
        if (pData[i] & 0x80)
            return false;
    return true;
}

DWORD CShortMsg::packBytes(const BYTE* pData, size_t nLength)
{
    if (!pData)
        return 0;
    return pack(nLength > 0 ? pData[0] : 0, nLength > 1 ? pData[1] : 0, nLength > 2 ? pData[2] : 0);
}

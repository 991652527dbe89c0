#include "prototype/dialogs/midi_keyboard.h"

#include "platform/ui/win_messages.h"
#include "platform/virtual_keys.h"

BEGIN_MESSAGE_MAP(CMIDIKeyboard, CPianoCtrl)
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CMIDIKeyboard::CMIDIKeyboard() : m_KeyMap(17)
{
    static constexpr struct {
        UINT key;
        int offset;
    } kMap[] = {
        {'Z', 0},  {'S', 1},  {'X', 2},  {'D', 3},  {'C', 4},  {'V', 5},           {'G', 6},  {'B', 7},
        {'H', 8},  {'N', 9},  {'J', 10}, {'M', 11}, {VK_OEM_COMMA, 12}, {'L', 13}, {VK_OEM_PERIOD, 14},
        {VK_OEM_1, 15}, {VK_OEM_2, 16},
    };
    for (const auto& k : kMap)
        m_KeyMap[k.key] = k.offset;
    SetNoteRange(36, 100);
}

bool CMIDIKeyboard::lookupNote(UINT nVirtualKey, int& nNote) const
{
    const auto found = m_KeyMap.find(nVirtualKey);
    if (found == m_KeyMap.end())
        return false;
    nNote = found->second + 12 * m_nOctave + GetLowNote();
    return true;
}

void CMIDIKeyboard::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar >= '1' && nChar <= '5') {
        m_nOctave = static_cast<int>(nChar - '1');
        return;
    }
    // A held key repeats its key-down with the previous-key-state flag set.
    if ((nFlags & KF_REPEAT) == 0) {
        int note = 0;
        if (lookupNote(nChar, note))
            NoteOn(note);
    }
    CPianoCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CMIDIKeyboard::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    int note = 0;
    if (lookupNote(nChar, note))
        NoteOff(note);
    CPianoCtrl::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CMIDIKeyboard::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    CPianoCtrl::OnLButtonDown(nFlags, point);
}

// CMIDIKeyboard: the MIDI piano's keyboard, a piano-keyboard control that the
// computer keyboard plays while it has the focus. The bottom letter row
// gives the white keys and the row above it the black keys, from C (Z) to
// the E an octave and a third higher (/); the digit keys 1-5 choose the
// octave above the lowest note (0-4). Keys follow their Windows virtual-key
// codes, that is the key's label on the user's layout (the layer maps a key
// to the code of the character it is labelled with).
#pragma once

#include "platform/kits/piano_ctrl.h"

#include <unordered_map>

class CMIDIKeyboard : public CPianoCtrl {
public:
    CMIDIKeyboard();

    // The note a key plays with the current octave; false for a key that
    // plays none.
    bool lookupNote(UINT nVirtualKey, int& nNote) const;
    int getOctave() const { return m_nOctave; }

    // Key down: a digit 1-5 sets the octave; another key of the map plays
    // its note unless the key is repeating. Key up ends the key's note.
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    // A press on the keyboard gives it the keys too.
    void OnLButtonDown(UINT nFlags, CPoint point);

    // Virtual-key code to note offset.
    std::unordered_map<UINT, int> m_KeyMap;
    int m_nOctave = 0;

protected:
    DECLARE_MESSAGE_MAP()
};

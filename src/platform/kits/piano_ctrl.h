// CPianoCtrl: an on-screen piano keyboard over a range of MIDI notes, played
// with the mouse or from code. A key that sounds is drawn in the note-on
// colour; every note that starts or ends is told to the attached listeners
// (on the thread that handles the input). The window class "PianoCtrl" is
// registered for dialog templates.
//
// Mouse play: a press on a key starts its note (a press on a key that
// already sounds ends it). Without the hold flag, releasing the button ends
// the note and dragging across the keys moves the note from key to key; with
// it, releasing ends nothing and dragging plays nothing.
#pragma once

#include "platform/ui/wnd.h"

#include <vector>

class CPianoCtrl;

class CPianoCtrlListener {
public:
    virtual ~CPianoCtrlListener() = default;
    virtual void onPianoNoteOn(CPianoCtrl* pPiano, int nNote) = 0;
    virtual void onPianoNoteOff(CPianoCtrl* pPiano, int nNote) = 0;
};

class CPianoCtrl : public CWnd {
    DECLARE_DYNAMIC(CPianoCtrl)
public:
    static constexpr int kLowestPossibleNote = 0;
    static constexpr int kHighestPossibleNote = 127;

    CPianoCtrl();
    ~CPianoCtrl() override;

    // The range (clamped to 0..127, low not above high) and the colour of a
    // sounding key; the keys sound no more.
    void Initialize(int nLowNote, int nHighNote, COLORREF crNoteOn);
    void SetNoteRange(int nLowNote, int nHighNote);
    int GetLowNote() const { return m_nLowNote; }
    int GetHighNote() const { return m_nHighNote; }
    void SetNoteOnColor(COLORREF cr) { m_crNoteOn = cr; }
    COLORREF GetNoteOnColor() const { return m_crNoteOn; }
    void SetHold(bool bHold) { m_bHold = bHold; }
    bool GetHold() const { return m_bHold; }

    void AttachListener(CPianoCtrlListener* pListener);
    void DetachListener(CPianoCtrlListener* pListener);

    // A note outside the range shows "Note out of range." (caption "Error")
    // and tells nobody; a note that already sounds (or is silent, for off)
    // changes nothing.
    void NoteOn(int nNote);
    void NoteOff(int nNote);
    bool IsNoteOn(int nNote) const;
    // The keys shown silent again; nobody is told.
    void ReleaseAllKeys();

    // The note of the key under a client point, -1 when none.
    int NoteFromPoint(CPoint point) const;
    // A key's rectangle in client coordinates (empty outside the range).
    CRect KeyRect(int nNote) const;
    static bool IsBlackKey(int nNote);

    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnEraseBkgnd(CDC* pDC);

protected:
    DECLARE_MESSAGE_MAP()

private:
    bool inRange(int nNote) const { return nNote >= m_nLowNote && nNote <= m_nHighNote; }
    int whiteKeyCount() const;
    // The white keys below a note within the range.
    int whiteIndex(int nNote) const;
    void notify(bool bOn, int nNote);

    int m_nLowNote = 36;
    int m_nHighNote = 100;
    COLORREF m_crNoteOn = RGB(0, 150, 250);
    bool m_bHold = false;
    std::vector<bool> m_bOn = std::vector<bool>(128, false);
    std::vector<CPianoCtrlListener*> m_listeners;
    int m_nMouseNote = -1;  // the note the mouse plays, -1 when none
    bool m_bMouseDown = false;
};

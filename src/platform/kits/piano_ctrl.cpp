#include "platform/kits/piano_ctrl.h"

#include "platform/ui/control_registry.h"
#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/gdi_objects.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPianoCtrl, CWnd)

BEGIN_MESSAGE_MAP(CPianoCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

namespace {

const ControlClassRegistrar s_register("PianoCtrl", []() -> CWnd* { return new CPianoCtrl; });

constexpr bool kBlack[12] = {false, true, false, true, false, false, true, false, true, false, true, false};
// Black keys: 60 % of a white key's width and height.
constexpr int kBlackWidthPercent = 60;
constexpr int kBlackHeightPercent = 60;

}  // namespace

CPianoCtrl::CPianoCtrl() = default;
CPianoCtrl::~CPianoCtrl() = default;

bool CPianoCtrl::IsBlackKey(int nNote) { return nNote >= 0 && kBlack[nNote % 12]; }

void CPianoCtrl::Initialize(int nLowNote, int nHighNote, COLORREF crNoteOn)
{
    m_crNoteOn = crNoteOn;
    SetNoteRange(nLowNote, nHighNote);
}

void CPianoCtrl::SetNoteRange(int nLowNote, int nHighNote)
{
    m_nLowNote = std::clamp(nLowNote, kLowestPossibleNote, kHighestPossibleNote);
    m_nHighNote = std::clamp(nHighNote, m_nLowNote, kHighestPossibleNote);
    std::fill(m_bOn.begin(), m_bOn.end(), false);
    m_nMouseNote = -1;
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CPianoCtrl::AttachListener(CPianoCtrlListener* pListener)
{
    if (pListener && std::find(m_listeners.begin(), m_listeners.end(), pListener) == m_listeners.end())
        m_listeners.push_back(pListener);
}

void CPianoCtrl::DetachListener(CPianoCtrlListener* pListener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), pListener), m_listeners.end());
}

void CPianoCtrl::notify(bool bOn, int nNote)
{
    // A listener may attach or detach others while it is told.
    const std::vector<CPianoCtrlListener*> listeners = m_listeners;
    for (CPianoCtrlListener* p : listeners) {
        if (bOn)
            p->onPianoNoteOn(this, nNote);
        else
            p->onPianoNoteOff(this, nNote);
    }
}

void CPianoCtrl::NoteOn(int nNote)
{
    if (!inRange(nNote)) {
        MessageBox("Note out of range.", "Error", MB_OK | MB_ICONERROR);
        return;
    }
    if (m_bOn[nNote])
        return;
    m_bOn[nNote] = true;
    if (GetSafeHwnd())
        Invalidate(FALSE);
    notify(true, nNote);
}

void CPianoCtrl::NoteOff(int nNote)
{
    if (!inRange(nNote)) {
        MessageBox("Note out of range.", "Error", MB_OK | MB_ICONERROR);
        return;
    }
    if (!m_bOn[nNote])
        return;
    m_bOn[nNote] = false;
    if (GetSafeHwnd())
        Invalidate(FALSE);
    notify(false, nNote);
}

bool CPianoCtrl::IsNoteOn(int nNote) const { return nNote >= 0 && nNote < 128 && m_bOn[nNote]; }

void CPianoCtrl::ReleaseAllKeys()
{
    std::fill(m_bOn.begin(), m_bOn.end(), false);
    m_nMouseNote = -1;
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

int CPianoCtrl::whiteKeyCount() const
{
    int n = 0;
    for (int note = m_nLowNote; note <= m_nHighNote; ++note)
        n += IsBlackKey(note) ? 0 : 1;
    return std::max(n, 1);
}

int CPianoCtrl::whiteIndex(int nNote) const
{
    int n = 0;
    for (int note = m_nLowNote; note < nNote; ++note)
        n += IsBlackKey(note) ? 0 : 1;
    return n;
}

CRect CPianoCtrl::KeyRect(int nNote) const
{
    if (!inRange(nNote))
        return CRect();
    CRect client;
    if (GetSafeHwnd())
        GetClientRect(&client);
    const int whites = whiteKeyCount();
    const int w = client.Width();
    auto edge = [&](int index) { return index * w / whites; };
    const int index = whiteIndex(nNote);
    if (!IsBlackKey(nNote))
        return CRect(edge(index), 0, edge(index + 1), client.Height());
    // A black key straddles the edge between the white keys beside it.
    const int whiteWidth = std::max(w / whites, 1);
    const int width = std::max(whiteWidth * kBlackWidthPercent / 100, 1);
    const int centre = edge(index);
    return CRect(centre - width / 2, 0, centre - width / 2 + width, client.Height() * kBlackHeightPercent / 100);
}

int CPianoCtrl::NoteFromPoint(CPoint point) const
{
    // Black keys lie over the white ones.
    for (int note = m_nLowNote; note <= m_nHighNote; ++note)
        if (IsBlackKey(note) && KeyRect(note).PtInRect(point))
            return note;
    for (int note = m_nLowNote; note <= m_nHighNote; ++note)
        if (!IsBlackKey(note) && KeyRect(note).PtInRect(point))
            return note;
    return -1;
}

BOOL CPianoCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CPianoCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(64, 64, 64));
    CPen outline(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&outline);
    for (int pass = 0; pass < 2; ++pass) {
        const bool black = pass == 1;
        for (int note = m_nLowNote; note <= m_nHighNote; ++note) {
            if (IsBlackKey(note) != black)
                continue;
            const COLORREF face = m_bOn[note] ? m_crNoteOn : (black ? RGB(0, 0, 0) : RGB(255, 255, 255));
            CBrush brush(face);
            CBrush* oldBrush = dc.SelectObject(&brush);
            const CRect r = KeyRect(note);
            dc.Rectangle(r.left, r.top, r.right + (black ? 0 : 1), r.bottom);
            dc.SelectObject(oldBrush);
        }
    }
    dc.SelectObject(oldPen);
}

void CPianoCtrl::OnLButtonDown(UINT, CPoint point)
{
    const int note = NoteFromPoint(point);
    m_bMouseDown = true;
    SetCapture();
    if (note < 0)
        return;
    if (m_bOn[note]) {
        NoteOff(note);
        m_nMouseNote = -1;
        return;
    }
    NoteOn(note);
    m_nMouseNote = note;
}

void CPianoCtrl::OnLButtonUp(UINT, CPoint)
{
    m_bMouseDown = false;
    if (GetCapture() == this)
        ::ReleaseCapture();
    if (!m_bHold && m_nMouseNote >= 0)
        NoteOff(m_nMouseNote);
    m_nMouseNote = -1;
}

void CPianoCtrl::OnMouseMove(UINT, CPoint point)
{
    if (!m_bMouseDown || m_bHold)
        return;
    const int note = NoteFromPoint(point);
    if (note == m_nMouseNote)
        return;
    if (m_nMouseNote >= 0)
        NoteOff(m_nMouseNote);
    m_nMouseNote = -1;
    if (note >= 0 && !m_bOn[note]) {
        NoteOn(note);
        m_nMouseNote = note;
    }
}
